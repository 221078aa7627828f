// The base of every gadget: a name, a rectangle relative to its parent, the tree links, colours,
// alphas and a font, the hidden flag, the mouse state, the collected events of its children and
// the clip flag. Render clips to the gadget and draws its children; Update runs the mouse state
// machine and updates the children. Kinds override these and call the base from their override.
//
// Positions and sizes are floats relative to the parent; wherever they meet an int (clip
// rectangles, hit tests, the update origin) they are truncated toward zero, so update positions
// are truncated at every level of the tree while render positions are not.
//
// Every gadget belongs to the GUI (qel_Context) from its creation until the GUI is reset; the
// tree links only refer to gadgets.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "gui/core/event.h"
#include "gui/core/object.h"
#include "platform/graphics.h"

class qel_TPanel;

class qel_TGadget : public qel_TObject {
 public:
  static constexpr int IDLE_STATE = 0;
  static constexpr int MOUSEOVER_STATE = 1;
  static constexpr int MOUSEDOWN_STATE = 2;
  static constexpr int MOUSERELEASE_STATE = 3;
  static constexpr int BOUNDARY = 2;
  static constexpr int DOUBLEBOUNDARY = 4;

  std::string gName;
  float gX = 0;
  float gY = 0;
  float gW = 0;
  float gH = 0;
  qel_TGadget* gParent = nullptr;
  std::vector<qel_TGadget*> gChildren;
  std::array<int, 3> gColour{255, 255, 255};
  std::array<int, 3> gTextColour{0, 0, 0};
  float gAlpha = 1.0f;
  float gTextAlpha = 1.0f;
  TImageFont gFont;
  int gHidden = 0;
  int gState = IDLE_STATE;
  std::vector<qel_TEventRef> gChildEvents;
  int gHasChildEvents = 0;
  int gRenderBoundaries = 1;

  ~qel_TGadget() override = default;

  // Sets the name, position and size, takes the font "default" and joins the parent's children
  // (when there is a parent).
  virtual void PopulateGadget(const std::string& name, int x, int y, int w, int h,
                              qel_TGadget* parent);
  // Clips to the gadget (inset by BOUNDARY when gRenderBoundaries is 1) and draws the children;
  // x, y is the parent's absolute position.
  virtual void Render(float x, float y);
  // The mouse state machine and the children; x, y is the parent's absolute position.
  virtual void Update(int x, int y);
  virtual void UpdateMouseOver(int x, int y);
  virtual void UpdateMouseDown(int x, int y);
  virtual void UpdateMouseRelease(int x, int y);
  // What the kinds that react to the mouse do first: the pointing cursor over the gadget (1) or
  // the pressed one (2) when hand is true, then the base behaviour.
  void PointOver(int x, int y, bool hand = true);
  void PointDown(int x, int y, bool hand = true);
  // The position relative to the root of the tree (0 for the root).
  virtual int AbsoluteX();
  virtual int AbsoluteY();
  virtual void PositionGadget(int x, int y);
  virtual void SetTopLeft(int x, int y);
  virtual void MoveGadget(int dx, int dy);
  virtual void SetDimensions(int w, int h);
  virtual void ChangeDimensions(int dw, int dh);
  // Colours and alphas are stored unchanged; kind and column matter to some kinds only.
  virtual void SetColour(int r, int g, int b, int kind, int column);
  // A colour text of six hexadecimal digits; any other text gives black.
  virtual void HexColour(const std::string& text, int kind, int column);
  virtual void SetTextColour(int r, int g, int b, int kind, int column);
  virtual void HexTextColour(const std::string& text, int kind, int column);
  virtual void SetAlpha(float alpha, int kind, int column);
  virtual void SetTextAlpha(float alpha, int kind, int column);
  // The registered font of that name (any letter case), or none (the built-in font).
  virtual void SetFont(const std::string& name);
  // Hide and Show post their event every time, changed or not.
  virtual void Hide();
  virtual void Show();
  virtual void ToggleDisplay();
  // The nearest enclosing panel (never the gadget itself), or nullptr.
  virtual qel_TPanel* GetPanel();
  virtual void AddChild(qel_TGadget* child);
  // The first direct child of that name (any letter case), or nullptr (also for "").
  virtual qel_TGadget* GetChild(const std::string& name);
  // Lays the gadget out again after a change of position, size, font or content.
  virtual void Refresh();
  virtual void AddChildEvent(const qel_TEventRef& event);
  virtual void SetChildEvents(int on);
  // The GUI takes the mouse back from a gadget that can no longer be reached by the mouse (its
  // panel is not shown); no event. Kinds with a mode of their own end it here.
  virtual void LetGo();

 protected:
  // While the gadget is pressed: UpdateMouseDown as long as the button is held, else
  // UpdateMouseRelease. True when it was pressed; nothing else of it is updated in that frame.
  bool UpdatePressed(int x, int y);
};

// The gadget named by a path of panel name and child names joined by "/" (any letter case), or
// nullptr when any part is empty or names nothing. With a start gadget the first part is looked
// up among its children instead of the panels.
qel_TGadget* qel_GetGadget(const std::string& path, qel_TGadget* start = nullptr);
