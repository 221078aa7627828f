/*
 * Implements the push button on top of qel_TGadget. Render draws the shared skin (rectangular
 * buttons with a background only), then the image, then the children. Update runs the hit test and
 * sends hover and press to UpdateMouseOver and UpdateMouseDown. Release posts the selection and
 * can switch screens through qel_GUI. The skin and the tool-tip switch live in the shared
 * qel_Context. Refresh places the image from gX, gY, gW and gH, so it runs after each change of
 * image or text.
 */
#include "gui/widgets/button.h"

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/screen.h"
#include "gui/widgets/label.h"
#include "platform/graphics.h"
#include "platform/input.h"

// A reference into qel_Context, so one RefreshSkin cut changes every text button at once.
qel_TNineSlice& qel_TButton::gImage() {
  return qel_Context().button_image;
}

int& qel_TButton::gButtonTips() {
  return qel_Context().button_tips;
}

void qel_TButton::Render(float x, float y) {
  if (gHidden) return;
  SetColor(gColour[0], gColour[1], gColour[2]);
  ::SetAlpha(gAlpha);
  SetImageFont(gFont);
  // The skin is drawn at whole pixels, while the image uses the float offset x plus gImgX, which
  // Refresh has already derived from gX.
  int ix = qel_Trunc(gX + x), iy = qel_Trunc(gY + y);
  if (gBackground != 0 && gCircle == 0) gImage().Draw(ix, iy, gW, gH);
  if (gButtonImage) DrawImage(gButtonImage, x + gImgX, y + gImgY, 0);
  qel_TGadget::Render(x, y);
}

void qel_TButton::Update(int x, int y) {
  // When UpdatePressed reports true, nothing else runs for this button this frame.
  if (UpdatePressed(x, y)) return;
  if (gHidden) return;
  int cx = qel_Trunc(gX + x), cy = qel_Trunc(gY + y);
  // Children are updated in reverse index order, with the button's absolute corner as their
  // origin.
  for (size_t i = gChildren.size(); i-- > 0;) gChildren[i]->Update(cx, cy);
  // Reset every frame before the hit test, so the button stays idle unless a later call in this
  // frame changes the state.
  gState = IDLE_STATE;
  if (!qel_GUI::ActiveGadget(this)) return;
  // For a circle button gX, gY is the centre, so the hit test uses the radius around (cx, cy).
  bool hit = gCircle ? qel_MouseInCircle(cx, cy, gRadius)
                     : qel_MouseIn(cx, cy, qel_Trunc(gW), qel_Trunc(gH));
  if (!hit) return;
  UpdateMouseOver(x, y);
  if (MouseDown(1)) UpdateMouseDown(x, y);
}

void qel_TButton::UpdateMouseOver(int x, int y) {
  PointOver(x, y);
  if (gHidden || gButtonTips() == 0 || gTip.empty()) return;
  // The tip is drawn during the update, after the frame's gadgets, so it lies above them.
  SetImageFont(gFont);
  int tw = TextWidth(gTip), th = TextHeight(gTip);
  // The tip sits 22 pixels right of and 12 below the pointer. Within 100 pixels of the right
  // screen edge it flips to end 10 pixels left of the pointer: with a screen of 800, the pointer
  // at x 750 and a tip 60 wide, tx = 680.
  int tx = MouseX() + 22, ty = MouseY() + 12;
  if (MouseX() > qel_GUI::ScreenWidth() - 100) tx = MouseX() - 10 - tw;
  SetColor(255, 255, 255);
  // A white frame 2 pixels wider on each side, then a grey fill inset by 1, then the black text.
  DrawRect(static_cast<float>(tx - 2), static_cast<float>(ty - 1), static_cast<float>(tw + 4),
           static_cast<float>(th + 3));
  SetColor(198, 198, 198);
  DrawRect(static_cast<float>(tx - 1), static_cast<float>(ty), static_cast<float>(tw + 2),
           static_cast<float>(th + 1));
  SetColor(0, 0, 0);
  DrawText(gTip, static_cast<float>(tx), static_cast<float>(ty));
}

void qel_TButton::UpdateMouseDown(int x, int y) {
  PointDown(x, y);
  qel_CreateEvent(qel_TEvent::GADGETACTION, this, 0, 0, 0, nullptr);
}

void qel_TButton::UpdateMouseRelease(int x, int y) {
  qel_TGadget::UpdateMouseRelease(x, y);
  qel_CreateEvent(qel_TEvent::GADGETSELECT, this, 0, 0, 0, nullptr);
  // The screen switches only after GadgetSelect is posted, and SetScreen carries the linked screen
  // as its extra data.
  if (gLink) {
    qel_GUI::SetScreen(gLink);
    qel_CreateEvent(qel_TEvent::SETSCREEN, this, 0, 0, 0, qel_Ref(gLink));
  }
}

void qel_TButton::SetTopLeft(int x, int y) {
  // PositionGadget takes the centre for circle buttons, so the corner is shifted by the radius: a
  // corner at (10, 10) with radius 20 puts the centre at (30, 30).
  if (gCircle == 0)
    PositionGadget(x, y);
  else
    PositionGadget(x + gRadius, y + gRadius);
}

void qel_TButton::SetTextColour(int r, int g, int b, int kind, int) {
  // The label always gets kind and column 0, whatever arguments were passed.
  if (gLabel) gLabel->SetTextColour(r, g, b, 0, 0);
  qel_TGadget::SetTextColour(r, g, b, kind, 0);
}

void qel_TButton::SetFont(const std::string& name) {
  if (gLabel) gLabel->SetFont(name);
}

void qel_TButton::Refresh() {
  if (!gButtonImage) return;
  // Integer division rounds the half-sizes down; a 31-pixel-wide image gives hw 15.
  int hw = ImageWidth(gButtonImage) / 2, hh = ImageHeight(gButtonImage) / 2;
  if (gCircle) {
    gImgX = qel_Trunc(gX - static_cast<float>(hw));
    gImgY = qel_Trunc(gY - static_cast<float>(hh));
  } else {
    gImgX = qel_Trunc(gX + gW / 2 - static_cast<float>(hw));
    gImgY = qel_Trunc(gY + gH / 2 - static_cast<float>(hh));
  }
}

void qel_TButton::SetText(const std::string& text) {
  if (gLabel) gLabel->SetText(text);
  Refresh();
}

void qel_TButton::SetImage(const TImage& image) {
  // An empty image is ignored, so a failed load keeps the previous one.
  if (!image) return;
  gButtonImage = image;
  Refresh();
}

void qel_TButton::LoadImage(const std::string& path) {
  TImage image = ::LoadImage(path);
  SetImage(image);
  if (!image) qel_Debug("Null image, matey!");
}

void qel_TButton::SetLink(qel_TScreen* screen) {
  gLink = screen;
}

void qel_TButton::SetNameLink(const std::string& name) {
  if (qel_TScreen* screen = qel_GUI::GetScreen(name)) SetLink(screen);
}

qel_TButton* qel_TButton::Create(const std::string& name, const std::string& text, int x, int y,
                                 int w, int h, qel_TGadget* parent) {
  qel_TButton* button = qel_NewGadget<qel_TButton>();
  button->PopulateGadget(name, x, y, w, h, parent);
  // The caption is a child label over the whole button. It is created empty and filled by SetText,
  // which also runs Refresh.
  button->gLabel = qel_TLabel::Create(name + ":Label", "", 0, 0, w, h, 1, 1, button);
  button->SetText(text);
  return button;
}

qel_TButton* qel_TButton::CreateImg(const std::string& name, const std::string& path, int x, int y,
                                    int w, int h, qel_TGadget* parent) {
  qel_TButton* button = qel_NewGadget<qel_TButton>();
  button->PopulateGadget(name, x, y, w, h, parent);
  button->LoadImage(path);
  button->SetBackground(0);
  if (button->gButtonImage) {
    // A w or h of 0 falls back to the image's size only when the image loaded; otherwise that side
    // stays 0.
    if (w == 0) button->gW = static_cast<float>(ImageWidth(button->gButtonImage));
    if (h == 0) button->gH = static_cast<float>(ImageHeight(button->gButtonImage));
  }
  button->Refresh();
  return button;
}

qel_TButton* qel_TButton::CreateCircle(const std::string& name, const std::string& path, int x,
                                       int y, int radius, qel_TGadget* parent) {
  qel_TButton* button = qel_NewGadget<qel_TButton>();
  // Doubled in 64 bits and saturated, so a huge radius cannot overflow the side.
  int side = qel_SaturateInt(int64_t{2} * radius);
  button->PopulateGadget(name, x, y, side, side, parent);
  button->gCircle = 1;
  button->gRadius = radius;
  // Loaded after gCircle is set, so the Refresh inside SetImage places the image on the centre.
  button->LoadImage(path);
  button->SetBackground(0);
  return button;
}

void qel_TButton::RefreshSkin() {
  gImage().Cut("button.png");
}

qel_TButton* qel_CreateButton(const std::string& name, const std::string& text, int x, int y, int w,
                              int h, qel_TGadget* parent) {
  // An empty name returns nullptr and creates no gadget.
  if (name.empty()) return nullptr;
  return qel_TButton::Create(name, text, x, y, w, h, parent);
}

qel_TButton* qel_CreateImageButton(const std::string& name, const std::string& path, int x, int y,
                                   int w, int h, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TButton::CreateImg(name, path, x, y, w, h, parent);
}

qel_TButton* qel_CreateCircleButton(const std::string& name, const std::string& path, int x, int y,
                                    int radius, qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TButton::CreateCircle(name, path, x, y, radius, parent);
}
