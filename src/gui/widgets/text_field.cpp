/*
 * Edits a single line of UTF-8 text with a caret counted in characters, a horizontal scroll and an
 * optional search icon. Insert and RemoveText decode the text to code points, edit it and encode
 * it again; the editing paths then call SetCursor or Refresh so that gCX and gTX match the new
 * text. Update reads the keyboard each frame while gMode is INPUT_MODE, and the mouse handlers
 * enter and leave that mode and set the active gadget. EndInput is the only place in this file
 * that reports the text, either to a qel_TSearchHolder parent or as GadgetAction. Render draws
 * with gCX and gTX as last computed.
 */
#include "gui/widgets/text_field.h"

#include <algorithm>

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/state.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/text.h"

namespace {

// Key codes passed to KeyHit.
constexpr int kLeft = 37, kRight = 39, kEnd = 35, kHome = 36, kBackspace = 8, kDelete = 46,
              kEnter = 13, kTab = 9;

// The first count characters of a UTF-8 text.
std::string Prefix(const std::string& text, int count) {
  std::u32string chars = Utf8Decode(text);
  // A negative count gives an empty text, and a count at or beyond the length gives the whole
  // text.
  if (count < 0) count = 0;
  if (count < static_cast<int>(chars.size())) chars.resize(static_cast<size_t>(count));
  return Utf8Encode(chars);
}

}  // namespace

qel_TNineSlice& qel_TTextField::gImage() {
  return qel_Context().text_field_image;
}

TImage& qel_TTextField::gSearchImage() {
  return qel_Context().text_field_search_image;
}

int qel_TTextField::Length() const {
  return Utf8Length(gText);
}

bool qel_TTextField::InIcon(int x, int y) const {
  // The icon's hit box is 12 by 17 pixels and starts 17 pixels in from the field's right edge.
  return qel_MouseIn(qel_Trunc(gX + x + gW - 17), qel_Trunc(gY + y), 12, 17) != 0;
}

void qel_TTextField::Render(float x, float y) {
  if (gHidden) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  int ix = qel_Trunc(gX + x), iy = qel_Trunc(gY + y);
  gImage().Draw(ix, iy, gW, gH);
  qel_State::Push();
  SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
  float fx = static_cast<float>(ix), fy = static_cast<float>(iy);
  if (gSearch != 0) {
    DrawImage(gSearchImage(), fx + gW - 16, fy + (gH - 2) / 2 - 4, 0);
    // Text is clipped 2 pixels inside the frame; a search field gives up a further 16 pixels on
    // the right for the magnifier.
    qel_SetViewport(qel_SaturateInt(int64_t{ix} + 2), qel_SaturateInt(int64_t{iy} + 2),
                    qel_Trunc(gW - 20), qel_Trunc(gH - 4));
  } else {
    qel_SetViewport(qel_SaturateInt(int64_t{ix} + 2), qel_SaturateInt(int64_t{iy} + 2),
                    qel_Trunc(gW - 4), qel_Trunc(gH - 4));
  }
  SetImageFont(gFont);
  DrawText(gText, static_cast<float>(int64_t{ix} + gTX + 2), static_cast<float>(int64_t{iy} + 3));
  // The difference is taken in unsigned 32 bits so it stays correct when the clock wraps. The
  // caret shows in the first half of each second; for example 1234 ms gives 234, so it shows.
  uint32_t since = static_cast<uint32_t>(MilliSecs()) - static_cast<uint32_t>(gMillisecs);
  if (gMode == INPUT_MODE && since % 1000 < 500) {
    // The caret sits at the width of the text before it, moved by the scroll, with the same
    // 2-pixel inset as the text.
    float cx = static_cast<float>(int64_t{ix} + gCX + gTX + 2);
    SetColor(0, 0, 0);
    DrawLine(cx, fy + 2, cx, fy + gH - 4);
  }
  qel_State::Pop();
  qel_TGadget::Render(x, y);
}

void qel_TTextField::Update(int x, int y) {
  qel_TGadget::Update(x, y);
  if (gMode != INPUT_MODE) return;
  // Holding the button in input mode keeps moving the caret to the pointer.
  if (MouseDown(1)) UpdateMouseDown(x, y);
  // The first queued character is read before any key is handled.
  uint32_t first = GetChar();
  bool edited = false;
  // How often the key was hit since the last frame: a slow frame may have counted several.
  auto key = [&](int code) {
    const int hits = KeyHit(code);
    if (hits == 0) return 0;
    gDiacritic = DIA_NONE;
    edited = true;
    return hits;
  };
  // Left and Right move once per hit; SetCursor keeps the caret within the text.
  for (int n = key(kLeft); n > 0; --n) SetCursor(gCursor - 1);
  for (int n = key(kRight); n > 0; --n) SetCursor(gCursor + 1);
  if (key(kEnd)) SetCursor(Length());
  if (key(kHome)) SetCursor(0);
  for (int n = key(kBackspace); n > 0; --n) TextBackspace();
  for (int n = key(kDelete); n > 0; --n) TextDelete();
  // Enter is checked first, so a frame with both Enter and Tab ends input with Enter.
  if (key(kEnter))
    EndInput(kEnter);
  else if (key(kTab))
    EndInput(kTab);
  // Characters typed in the frame that ended input still go in, after the report.
  for (uint32_t c = first; c != 0; c = GetChar()) {
    // Codes below 32 are dropped; the key checks above handle those actions.
    if (c < 32) continue;
    Insert(c);
    edited = true;
  }
  // An edit restarts the blink clock, so the caret shows right after typing.
  if (edited) gMillisecs = MilliSecs();
}

void qel_TTextField::Insert(uint32_t code_point) {
  std::u32string chars = Utf8Decode(gText);
  // A caret outside 0 to the length is brought inside that range before the insert.
  size_t at = std::min(static_cast<size_t>(gCursor < 0 ? 0 : gCursor), chars.size());
  chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), static_cast<char32_t>(code_point));
  gText = Utf8Encode(chars);
  // SetCursor also refreshes the scroll, so the new character stays in view.
  SetCursor(static_cast<int>(at) + 1);
  gDiacritic = DIA_NONE;
}

void qel_TTextField::UpdateMouseOver(int x, int y) {
  qel_GUI::SetCursor(3);
  if (gSearch != 0 && InIcon(x, y)) qel_GUI::SetCursor(1);
  qel_TGadget::UpdateMouseOver(x, y);
}

void qel_TTextField::UpdateMouseDown(int x, int y) {
  qel_TGadget::UpdateMouseDown(x, y);
  // Keys pressed while the field was idle are flushed only when input starts, not on later presses
  // during input.
  if (gMode == IDLE_MODE) FlushKeys();
  gMode = INPUT_MODE;
  gMillisecs = MilliSecs();
  int ax = qel_Trunc(gX + x), ay = qel_Trunc(gY + y);
  if (!qel_MouseIn(ax, ay, qel_Trunc(gW), qel_Trunc(gH))) return;
  // On a search field, a press on the right 20 pixels does not move the caret.
  if (gSearch == 0 || qel_MouseIn(ax, ay, qel_Trunc(gW - 20), qel_Trunc(gH)))
    SetMouseCursor(qel_SaturateInt(int64_t{MouseX()} - x));
  if (gSearch != 0 && InIcon(x, y)) qel_GUI::SetCursor(2);
}

void qel_TTextField::UpdateMouseRelease(int x, int y) {
  qel_TGadget::UpdateMouseRelease(x, y);
  // Letting go outside the field drops input mode and the active gadget without a report.
  if (!qel_MouseIn(qel_Trunc(gX + x), qel_Trunc(gY + y), qel_Trunc(gW), qel_Trunc(gH))) {
    gMode = IDLE_MODE;
    qel_GUI::ClearActiveGadget();
  }
  if (gMode == INPUT_MODE) qel_GUI::SetActiveGadget(this);
  if (gSearch != 0 && InIcon(x, y)) Deactivate();
}

void qel_TTextField::Refresh() {
  qel_State::Push();
  SetImageFont(gFont);
  gCX = TextWidth(Prefix(gText, gCursor));
  int64_t p = int64_t{gCX} + gTX;
  // For example, gW 100 with the caret at 120 pixels and gTX 0 gives p 120 > 95, so gTX becomes
  // -25 and the caret sits at 95; a caret scrolled off the left is brought to 0.
  if (static_cast<float>(p) > gW - 5)
    gTX = qel_Trunc(gW - 5 - static_cast<float>(gCX));
  else if (p < 0)
    gTX = -gCX;
  // A text that got shorter is scrolled back as far as its end allows: the field never shows room
  // after the text while some of it is hidden before its left edge, so it looks empty only when
  // it is.
  const int farthest = std::min(0, qel_Trunc(gW - 5 - static_cast<float>(TextWidth(gText))));
  if (gTX < farthest) gTX = farthest;
  qel_State::Pop();
}

void qel_TTextField::LetGo() {
  qel_TGadget::LetGo();
  gMode = IDLE_MODE;
}

void qel_TTextField::SetText(const std::string& text) {
  gText = text;
  // Only a caret beyond the new length is moved, which also refreshes the scroll; otherwise gCX
  // and gTX keep their old values.
  if (gCursor > Length()) SetCursor(gCursor);
}

void qel_TTextField::TextBackspace() {
  if (gCursor <= 0) return;
  // The text is removed before the caret moves, so SetCursor clamps against the shorter text and
  // refreshes the scroll.
  RemoveText(gCursor - 1, gCursor);
  SetCursor(gCursor - 1);
}

void qel_TTextField::TextDelete() {
  if (gCursor >= Length()) return;
  RemoveText(gCursor, gCursor + 1);
  // The caret stays but the text after it changes, so only the scroll is refreshed.
  Refresh();
}

void qel_TTextField::RemoveText(int from, int to) {
  std::u32string chars = Utf8Decode(gText);
  int length = static_cast<int>(chars.size());
  if (from < 0) from = 0;
  if (to > length) to = length;
  // If the range is empty or inverted after clamping, the text is left unchanged.
  if (from >= to) return;
  chars.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
  gText = Utf8Encode(chars);
}

void qel_TTextField::SetCursor(int position) {
  int length = Length();
  gCursor = position < 0 ? 0 : (position > length ? length : position);
  Refresh();
}

void qel_TTextField::SetMouseCursor(int px) {
  qel_State::Push();
  SetImageFont(gFont);
  // p is the pointer's offset into the text itself: the field's left edge, the 3-pixel text inset
  // and the scroll are all taken off.
  int64_t p = int64_t{qel_Trunc(px - (gX + 3))} - gTX;
  int length = Length();
  if (p >= TextWidth(gText)) {
    gCursor = length;
  } else {
    // i stops at the first prefix wider than p. With prefix widths 0, 8 and 16 and p 11 it stops
    // at 2; since 16 - 11 = 5 is more than 11 - 8 = 3, the caret goes to 1. With p 12 both
    // distances are 4 and the caret stays at 2.
    int i = 0;
    while (i < length && TextWidth(Prefix(gText, i)) <= p) ++i;
    if (i > 0) {
      int64_t after = TextWidth(Prefix(gText, i)), before = TextWidth(Prefix(gText, i - 1));
      if (after - p > p - before) --i;
    }
    gCursor = i;
  }
  Refresh();
  qel_State::Pop();
}

void qel_TTextField::Deactivate() {
  EndInput(0);
}

void qel_TTextField::EndInput(int key) {
  // gEndKey is set before the report so that a holder or an event handler can read it.
  gEndKey = key;
  qel_GUI::ClearActiveGadget();
  gState = IDLE_STATE;
  gMode = IDLE_MODE;
  // A qel_TSearchHolder parent receives the text instead of the event.
  if (auto* holder = dynamic_cast<qel_TSearchHolder*>(gParent)) {
    holder->Search(gText);
    return;
  }
  qel_CreateEvent(qel_TEvent::GADGETACTION, this, 0, 0, 0, qel_TextObject(gText));
}

qel_TTextField* qel_TTextField::Create(const std::string& name, const std::string& text, int x,
                                       int y, int w, int h, int search, qel_TGadget* parent) {
  qel_TTextField* field = qel_NewGadget<qel_TTextField>();
  field->PopulateGadget(name, x, y, w, h, parent);
  // SetText runs with the caret at 0, so nothing is clamped and the field starts at the beginning
  // of its text.
  field->SetText(text);
  field->gSearch = search;
  return field;
}

void qel_TTextField::RefreshSkin() {
  gImage().Cut("textfield.png");
  gSearchImage() = qel_LoadSkinImage("search.png");
}

qel_TTextField* qel_CreateTextField(const std::string& name, const std::string& text, int x, int y,
                                    int w, int h, int search, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TTextField::Create(name, text, x, y, w, h, search, parent);
}
