// A push button, in three kinds: a text button (the nine-slice skin "/graphics/button.png" and a
// caption held by a child label named after the button with ":Label" appended), an image button
// (one image centred in its rectangle) and a circle button (one image centred on a circle, which
// is its hit area). While pressed a button posts GadgetAction every frame; the first frame with
// the mouse button up it posts GadgetSelect, wherever the pointer then is, and a button linked to
// a screen then makes that screen current and posts SetScreen.
#pragma once

#include <string>

#include "gui/core/gadget.h"
#include "gui/core/nine_slice.h"

class qel_TLabel;
class qel_TScreen;

class qel_TButton : public qel_TGadget {
 public:
  qel_TLabel* gLabel = nullptr;
  int gImgX = 0;
  int gImgY = 0;
  int gCircle = 0;
  int gRadius = 0;
  TImage gButtonImage;
  int gBackground = 1;
  qel_TScreen* gLink = nullptr;
  std::string gTip;

  // The button skin's nine slices, shared by every text button.
  static qel_TNineSlice& gImage();
  // Non-zero shows the tool tips of buttons that have one (1).
  static int& gButtonTips();

  void Render(float x, float y) override;
  void Update(int x, int y) override;
  void UpdateMouseOver(int x, int y) override;
  void UpdateMouseDown(int x, int y) override;
  void UpdateMouseRelease(int x, int y) override;
  // A circle button gets its bounding square's top-left corner at (x, y).
  void SetTopLeft(int x, int y) override;
  void SetTextColour(int r, int g, int b, int kind, int column) override;
  // Changes the caption's font; the button's own font (the tool tip's) stays.
  void SetFont(const std::string& name) override;
  // Places the image: centred in the rectangle, or on a circle button's centre.
  void Refresh() override;

  void SetText(const std::string& text);
  // Takes the image (an empty one is ignored).
  void SetImage(const TImage& image);
  // Loads the image file; when nothing loads the old image stays.
  void LoadImage(const std::string& path);
  void SetLink(qel_TScreen* screen);
  // Links the screen of that name (any letter case); a name of no screen changes nothing.
  void SetNameLink(const std::string& name);
  void SetBackground(int flag) { gBackground = flag; }

  // A text button (any name).
  static qel_TButton* Create(const std::string& name, const std::string& text, int x, int y, int w,
                             int h, qel_TGadget* parent);
  // An image button (any name); a w or h of 0 takes the image's width or height.
  static qel_TButton* CreateImg(const std::string& name, const std::string& path, int x, int y,
                                int w, int h, qel_TGadget* parent);
  // A circle button (any name) centred on (x, y).
  static qel_TButton* CreateCircle(const std::string& name, const std::string& path, int x, int y,
                                   int radius, qel_TGadget* parent);
  // Cuts the button skin from the skin folder.
  static void RefreshSkin();
};

// The three kinds, or nullptr for an empty name.
qel_TButton* qel_CreateButton(const std::string& name, const std::string& text, int x, int y, int w,
                              int h, qel_TGadget* parent);
qel_TButton* qel_CreateImageButton(const std::string& name, const std::string& path, int x, int y,
                                   int w, int h, qel_TGadget* parent);
qel_TButton* qel_CreateCircleButton(const std::string& name, const std::string& path, int x, int y,
                                    int radius, qel_TGadget* parent);
