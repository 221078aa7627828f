/*
 * Keeps the on-screen messages in one list. Create appends a message timed from now. Each frame,
 * DrawAll walks the list in order, pushes a message back behind the one before it when both share
 * a point, draws it, and then erases the messages Draw marked gone. Draw derives each message's
 * fade and growth from its own span.
 */
#include "race/screen_message.h"

#include "common/draw_helpers.h"
#include "common/globals.h"
#include "platform/graphics.h"
#include "platform/log.h"

std::vector<TScreenMessage> TScreenMessage::list;
bool TScreenMessage::listexists = false;

namespace {
constexpr int32_t kQueueGapMs = 500;
}  // namespace

void TScreenMessage::Create(int32_t x, int32_t y, const std::string& text, int32_t duration,
                            float scale) {
  listexists = true;
  TScreenMessage m;
  m.x = x;
  m.y = y;
  m.message = text;
  m.starttime = gMillisecs;
  m.delaytime = duration;
  m.finishtime = gMillisecs + duration;
  m.alfa = 1.0f;
  m.scl = scale;
  list.push_back(std::move(m));
  AppLog("Create message: " + text);
}

void TScreenMessage::DrawAll() {
  if (!listexists) return;
  int32_t end = 0, at_x = 0, at_y = 0;
  for (TScreenMessage& m : list) {
    // A message at the same point as the one before it waits for that one.
    if (m.starttime < end && m.x == at_x && m.y == at_y) {
      m.starttime = end + kQueueGapMs;
      m.finishtime = m.starttime + m.delaytime;
    }
    m.Draw();
    end = m.finishtime;
    at_x = m.x;
    at_y = m.y;
  }
  std::erase_if(list, [](const TScreenMessage& m) { return m.gone; });
  SetScale(1, 1);
  SetAlpha(1);
}

void TScreenMessage::Draw() {
  const int32_t now = gMillisecs, s = starttime, f = finishtime;
  if (now < s) return;
  if (now > f) {
    gone = true;
    return;
  }
  // d is a hundredth of the span, by integer division; a span under 100 ms gives 1. For a 2000 ms
  // span, d is 20: alpha rises as since/500 over the first 500 ms and falls the same way over the
  // last 500 ms, and the size grows by about half the base scale's unit by the end.
  float d = static_cast<float>((f - s) / 100);
  if (d == 0) d = 1;
  const float since = static_cast<float>(now - s);
  if (since < 25 * d) alfa = since / d / 25;
  if (since > 75 * d) alfa = static_cast<float>(f - now) / d / 25;
  const float size = scl + since / d / 200;
  // An empty message still keeps its timing, so messages queued behind it wait for it.
  if (message.empty()) return;
  SetColor(255, 255, 255);
  DrawMyText(message, static_cast<float>(x), static_cast<float>(y), 1, 1, size, alfa);
}

void TScreenMessage::ClearAll() {
  if (!listexists) return;
  AppLog("TScreenMessage.ClearAll");
  // listexists stays set, so later frames still walk the empty list.
  list.clear();
}

const std::vector<TScreenMessage>& TScreenMessage::Messages() {
  return list;
}

void TScreenMessage::DropList() {
  list.clear();
  listexists = false;
}
