/*
 * Lays out a label's text once per change and draws the stored layout each frame. Refresh splits
 * the unwrapped text on spaces into lines that fit the wrap width and stores each line's offset
 * from the label's corner in gTX and gTY. Render only adds the truncated screen corner to those
 * offsets. Every setter stores its value and calls Refresh, so the layout is current after any of
 * them.
 */
#include "gui/widgets/label.h"

#include "gui/core/context.h"
#include "gui/core/helpers.h"
#include "gui/core/state.h"
#include "platform/graphics.h"

void qel_TLabel::Render(float x, float y) {
  if (gHidden) return;
  SetImageFont(gFont);
  int left = qel_Trunc(gX + x), top = qel_Trunc(gY + y);
  if (gBackground != 0) {
    SetColor(gColour[0], gColour[1], gColour[2]);
    ::SetAlpha(gAlpha);
    DrawRect(static_cast<float>(left), static_cast<float>(top), gW, gH);
  }
  SetColor(gTextColour[0], gTextColour[1], gTextColour[2]);
  ::SetAlpha(gTextAlpha);
  for (size_t i = 0; i < gText.size(); ++i)
    if (!gText[i].empty())
      DrawText(gText[i], static_cast<float>(left + gTX[i]), static_cast<float>(top + gTY[i]));
  qel_TGadget::Render(x, y);
}

void qel_TLabel::UpdateMouseDown(int, int) {
  gState = MOUSEDOWN_STATE;
}

void qel_TLabel::UpdateMouseRelease(int, int) {
  gState = MOUSERELEASE_STATE;
}

void qel_TLabel::Refresh() {
  qel_State::Push();
  SetImageFont(gFont);
  // With a background, lines wrap 4 pixels narrower and are inset 2, which keeps them 2 pixels
  // inside the fill on each side.
  int wrap = qel_Trunc(gW), inset = 0;
  if (gBackground != 0) {
    wrap -= 4;
    inset = 2;
  }
  gText.clear();
  // A width of 0 turns wrapping off, so the whole text becomes one line.
  if (gW == 0) {
    gText.push_back(gOrigText);
  } else {
    std::string line;
    for (const std::string& word : qel_SplitString(gOrigText, " ")) {
      // A word always starts an empty line, even one wider than wrap, so a single long word makes
      // a line wider than the label.
      if (line.empty()) {
        line = word;
      } else if (TextWidth(line + " " + word) <= wrap) {
        line += " " + word;
      } else {
        gText.push_back(line);
        line = word;
      }
    }
    gText.push_back(line);
  }
  // Lines are spaced by the height of "yY" plus 3, and the block leaves out the last gap: a pitch
  // of 15 and 3 lines give 42.
  int pitch = TextHeight("yY") + 3;
  int count = static_cast<int>(gText.size());
  int block = count * pitch - 3;
  int top = 0;
  switch (gYAlign) {
    case 0:
      top = inset;
      break;
    case 1:
      // For the middle, gH 60 and a block of 42 put the first line at 30 - 21 = 9, with no inset.
      top = qel_Trunc(gH / 2 - static_cast<float>(block / 2));
      break;
    case 2:
      top = qel_Trunc(gH - static_cast<float>(block + inset));
      break;
    default:
      top = 0;
      break;
  }
  gTX.assign(count, 0);
  gTY.assign(count, 0);
  for (int i = 0; i < count; ++i) {
    gTY[i] = top + i * pitch;
    int width = TextWidth(gText[i]);
    switch (gXAlign) {
      case 0:
        gTX[i] = inset;
        break;
      case 1:
        gTX[i] = qel_Trunc(gW / 2) - width / 2;
        break;
      case 2:
        gTX[i] = qel_Trunc(gW - static_cast<float>(width + inset));
        break;
      default:
        gTX[i] = 0;
        break;
    }
  }
  qel_State::Pop();
}

void qel_TLabel::SetText(const std::string& text) {
  gOrigText = text;
  Refresh();
}

void qel_TLabel::SetXAlign(int align) {
  gXAlign = align;
  Refresh();
}

void qel_TLabel::SetYAlign(int align) {
  gYAlign = align;
  Refresh();
}

void qel_TLabel::SetBackground(int flag) {
  gBackground = flag;
  Refresh();
}

qel_TLabel* qel_TLabel::Create(const std::string& name, const std::string& text, int x, int y,
                               int w, int h, int xalign, int yalign, qel_TGadget* parent) {
  qel_TLabel* label = qel_NewGadget<qel_TLabel>();
  label->PopulateGadget(name, x, y, w, h, parent);
  label->SetXAlign(xalign);
  label->SetYAlign(yalign);
  label->SetText(text);
  return label;
}

qel_TLabel* qel_CreateLabel(const std::string& name, const std::string& text, int x, int y, int w,
                            int h, int xalign, int yalign, qel_TGadget* parent) {
  return qel_TLabel::Create(name, text, x, y, w, h, xalign, yalign, parent);
}
