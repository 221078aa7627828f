#include "game/message_box.h"

#include "common/globals.h"
#include "game/dispatch.h"
#include "game/gadgets.h"
#include "game/menu_loop.h"
#include "gui/qel.h"
#include "platform/input.h"
#include "platform/locale.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr const char* kBack = "pan_messageboxback";
constexpr const char* kFore = "pan_messageboxfore";

// The backdrop covers the screen with 10 pixels to spare on every side.
constexpr int kBackMargin = 10;
// The first button's x within the box, for a question.
constexpr int kFirstButtonX = 10;

void SetUp(int32_t kind, const std::string& yes_label, const std::string& no_label,
           int32_t with_text_field) {
  if (pan_MessageBoxBack) {
    pan_MessageBoxBack->SetAlpha(0.5f, 0, 0);
    pan_MessageBoxBack->SetDimensions(screenW + 2 * kBackMargin, screenH + 2 * kBackMargin);
    pan_MessageBoxBack->PositionGadget(-kBackMargin, -kBackMargin);
  }
  float box_width = 0;
  if (pan_MessageBoxFore) {
    pan_MessageBoxFore->SetAlpha(1.0f, 0, 0);
    box_width = pan_MessageBoxFore->gW;
    pan_MessageBoxFore->PositionGadget(
        qel_Trunc(static_cast<float>(screenW / 2) - pan_MessageBoxFore->gW / 2),
        qel_Trunc(static_cast<float>(screenH / 2) - pan_MessageBoxFore->gH / 2));
  }
  if (txt_MessageBox_Txt) {
    txt_MessageBox_Txt->Hide();
    if (with_text_field != 0) {
      txt_MessageBox_Txt->gMode = qel_TTextField::INPUT_MODE;
      qel_GUI::SetActiveGadget(txt_MessageBox_Txt);
      txt_MessageBox_Txt->Show();
    }
  }
  if (btn_MessageBox_Yes) {
    btn_MessageBox_Yes->PositionGadget(kFirstButtonX, qel_Trunc(btn_MessageBox_Yes->gY));
    if (kind == kNotice) {
      btn_MessageBox_Yes->SetText(LocaleText("OK"));
      btn_MessageBox_Yes->PositionGadget(qel_Trunc(box_width / 2 - btn_MessageBox_Yes->gW / 2),
                                         qel_Trunc(btn_MessageBox_Yes->gY));
    } else {
      btn_MessageBox_Yes->SetText(yes_label.empty() ? LocaleText("Yes") : yes_label);
    }
    btn_MessageBox_Yes->Show();
  }
  if (btn_MessageBox_No) {
    if (kind == kNotice) {
      btn_MessageBox_No->Hide();
    } else {
      btn_MessageBox_No->SetText(no_label.empty() ? LocaleText("No") : no_label);
      btn_MessageBox_No->Show();
    }
  }
}

bool Typing() {
  return txt_MessageBox_Txt && txt_MessageBox_Txt->gMode != qel_TTextField::IDLE_MODE;
}

// A press that began on the box and still holds the mouse is let go with it.
void LetGoOfTheBox() {
  qel_TGadget* active = qel_Context().gActiveGadget;
  qel_TGadget* root = active;
  while (root && root->gParent) root = root->gParent;
  if (!active || !root || (root != pan_MessageBoxFore && root != pan_MessageBoxBack)) return;
  qel_GUI::ClearActiveGadget();
  active->LetGo();
}

}  // namespace

std::string ReplaceItem(const std::string& text, const std::string& item) {
  static const std::string kMark = "$item";
  std::string out;
  size_t from = 0;
  for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, from)) {
    out.append(text, from, at - from);
    out += item;
    from = at + kMark.size();
  }
  out.append(text, from, std::string::npos);
  return out;
}

int32_t DoMessage(const std::string& text_key, int32_t kind, const std::string& item,
                  const std::string& yes_label, const std::string& no_label,
                  int32_t with_text_field) {
  FlushKeys();
  SetUp(kind, yes_label, no_label, with_text_field);
  SetLabelText(lbl_MessageBox_Description, ReplaceItem(LocaleText(text_key), item));
  qel_OpenPopUp(kBack);
  qel_OpenPopUp(kFore);

  // Within a pass Escape outweighs Enter and a button outweighs both; a close request answers as
  // No or Escape would, over any answer of the same pass.
  int32_t answer = -1;
  while (answer < 0 && !QuitRequested()) {
    DoDisplay(0, 1, 0, "");
    // The text field reports its text when Enter or Tab ends the typing: the Enter answers, the
    // Tab only ends the typing.
    bool typed_enter = false;
    int32_t button = -1;
    while (int id = PollInterfaceEvent()) {
      if (id == qel_TEvent::GADGETACTION && IsSource(qel_EventSource(), txt_MessageBox_Txt) &&
          txt_MessageBox_Txt->gEndKey == kEnter)
        typed_enter = true;
      if (id != qel_TEvent::GADGETSELECT) continue;
      if (IsSource(qel_EventSource(), btn_MessageBox_Yes)) button = 1;
      if (IsSource(qel_EventSource(), btn_MessageBox_No)) button = 0;
    }
    if (!Typing()) {
      if (KeyHit(kEnter) > 0 || typed_enter) answer = 1;
      if (KeyHit(kEscape) > 0) answer = 0;
    }
    if (button >= 0) answer = button;
  }
  if (QuitRequested()) answer = 0;

  qel_ClosePopUp(kFore);
  qel_ClosePopUp(kBack);
  while (qel_PollEvent()) {
  }
  LetGoOfTheBox();
  return answer;
}
