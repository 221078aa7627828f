/*
 * Sets up the widget fixture and reads back what the GUI produced. SetUp loads the fixture skin
 * and makes the 800 x 600 panel the only panel of a new current screen. DrainPosted empties the
 * event queue into Posted values, and each DrawsOf filters the recorded draws, either by image or
 * by operation.
 */
#include "support/widget_support.h"

#include "gui/qel.h"

namespace vqtest {

void WidgetTest::SetUp() {
  GuiTest::SetUp();
  qel_LoadSkin(GuiSkinDir());
  panel = qel_CreatePanel("pan", 0, 0, 800, 600, nullptr);
  qel_TScreen* screen = qel_CreateScreen("screen", "");
  screen->AddPanel(panel);
  qel_SetScreen(screen, 0);
}

void PrintTo(const Posted& event, std::ostream* out) {
  *out << "event " << event.id << " " << event.source << " " << event.data << " (" << event.x
       << ", " << event.y << ") " << event.extra;
}

std::vector<Posted> DrainPosted() {
  std::vector<Posted> events;
  // The loop ends on the first id of 0.
  while (int id = qel_PollEvent()) {
    if (id == qel_TEvent::MOUSEOVER) continue;
    Posted e;
    e.id = id;
    e.source = qel_EventSourceName();
    e.data = qel_EventData();
    e.x = qel_EventX();
    e.y = qel_EventY();
    // A gadget extra is recorded by its name, any other object by its ToString text, and with no
    // extra the field stays "".
    if (auto* gadget = dynamic_cast<qel_TGadget*>(qel_EventExtra()))
      e.extra = gadget->gName;
    else if (qel_TObject* extra = qel_EventExtra())
      e.extra = extra->ToString();
    events.push_back(e);
  }
  return events;
}

std::vector<TDrawRecord> DrawsOf(const TImage& image) {
  std::vector<TDrawRecord> draws;
  for (const TDrawRecord& r : DrawRecords())
    if (image && r.image == image.get()) draws.push_back(r);
  return draws;
}

std::vector<TDrawRecord> DrawsOf(DrawOp op) {
  std::vector<TDrawRecord> draws;
  for (const TDrawRecord& r : DrawRecords())
    if (r.op == op) draws.push_back(r);
  return draws;
}

}  // namespace vqtest
