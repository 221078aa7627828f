/*
 * Base behaviour of GUI gadgets: placement relative to a parent, a tree of children drawn and
 * updated recursively, and a mouse state machine (idle, over, down, release) driven each frame by
 * Update. Float coordinates are truncated to whole pixels wherever they meet the viewport or the
 * mouse. Hide and Show queue events, and qel_GetGadget resolves slash-separated paths through the
 * tree.
 */
#include "gui/core/gadget.h"

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/panel.h"
#include "gui/core/state.h"
#include "platform/input.h"
#include "platform/text.h"

void qel_TGadget::PopulateGadget(const std::string& name, int x, int y, int w, int h,
                                 qel_TGadget* parent) {
  gName = name;
  gX = static_cast<float>(x);
  gY = static_cast<float>(y);
  gW = static_cast<float>(w);
  gH = static_cast<float>(h);
  gFont = qel_GUI::GetFont("default");
  if (parent) parent->AddChild(this);
}

void qel_TGadget::Render(float x, float y) {
  // Push and Pop bracket the viewport change so the parent's drawing state comes back afterwards.
  qel_State::Push();
  // With boundaries on, the clip is inset by BOUNDARY on the left and top, and width and height
  // shrink by DOUBLEBOUNDARY.
  if (gRenderBoundaries == 1)
    qel_SetViewport(qel_Trunc(x + gX + BOUNDARY), qel_Trunc(y + gY + BOUNDARY),
                    qel_Trunc(gW - DOUBLEBOUNDARY), qel_Trunc(gH - DOUBLEBOUNDARY));
  else
    qel_SetViewport(qel_Trunc(x + gX), qel_Trunc(y + gY), qel_Trunc(gW), qel_Trunc(gH));
  // Indexes, not iterators: drawing may let the program add gadgets.
  for (size_t i = 0; i < gChildren.size(); ++i) gChildren[i]->Render(x + gX, y + gY);
  qel_State::Pop();
}

bool qel_TGadget::UpdatePressed(int x, int y) {
  // A gadget held down keeps the mouse until release, even if the pointer has left it or it was
  // hidden in the meantime.
  if (gState != MOUSEDOWN_STATE) return false;
  if (MouseDown(1))
    UpdateMouseDown(x, y);
  else
    UpdateMouseRelease(x, y);
  return true;
}

void qel_TGadget::Update(int x, int y) {
  // Collected child events last one frame: they are cleared before the children update and post
  // new ones.
  gChildEvents.clear();
  if (UpdatePressed(x, y)) return;
  if (gHidden == 1) return;
  int cx = qel_Trunc(x + gX), cy = qel_Trunc(y + gY);
  for (size_t i = gChildren.size(); i-- > 0;) gChildren[i]->Update(cx, cy);
  gState = IDLE_STATE;
  // Hover and press need qel_GUI::ActiveGadget to accept this gadget and the pointer to be inside
  // its truncated rectangle at (cx, cy).
  if (qel_GUI::ActiveGadget(this) && qel_MouseIn(cx, cy, qel_Trunc(gW), qel_Trunc(gH))) {
    UpdateMouseOver(x, y);
    if (MouseDown(1)) UpdateMouseDown(x, y);
  }
}

void qel_TGadget::UpdateMouseOver(int x, int y) {
  gState = MOUSEOVER_STATE;
  // Passes the pointer's position relative to the gadget's top left: a mouse at 130 with x 100 and
  // gX 20 gives 10.
  qel_GUI::SetMouseOver(this, qel_Trunc(MouseX() - (x + gX)), qel_Trunc(MouseY() - (y + gY)));
}

void qel_TGadget::UpdateMouseDown(int, int) {
  qel_GUI::SetActiveGadget(this);
  gState = MOUSEDOWN_STATE;
}

void qel_TGadget::PointOver(int x, int y, bool hand) {
  if (hand) qel_GUI::SetCursor(1);
  // The qualified call runs the base behaviour even when a subclass overrides UpdateMouseOver; the
  // same holds for UpdateMouseDown in PointDown.
  qel_TGadget::UpdateMouseOver(x, y);
}

void qel_TGadget::PointDown(int x, int y, bool hand) {
  if (hand) qel_GUI::SetCursor(2);
  qel_TGadget::UpdateMouseDown(x, y);
}

void qel_TGadget::UpdateMouseRelease(int, int) {
  qel_GUI::ClearActiveGadget();
  gState = MOUSERELEASE_STATE;
}

int qel_TGadget::AbsoluteX() {
  // The root's own offset is not counted. A root reports 0, and a child at gX 10 under a root
  // child at gX 5 reports 10 + 5 + 0 = 15.
  return gParent ? qel_Trunc(gX + gParent->AbsoluteX()) : 0;
}

int qel_TGadget::AbsoluteY() {
  return gParent ? qel_Trunc(gY + gParent->AbsoluteY()) : 0;
}

void qel_TGadget::PositionGadget(int x, int y) {
  gX = static_cast<float>(x);
  gY = static_cast<float>(y);
  Refresh();
}

void qel_TGadget::SetTopLeft(int x, int y) {
  PositionGadget(x, y);
}

void qel_TGadget::MoveGadget(int dx, int dy) {
  gX += static_cast<float>(dx);
  gY += static_cast<float>(dy);
}

void qel_TGadget::SetDimensions(int w, int h) {
  gW = static_cast<float>(w);
  gH = static_cast<float>(h);
  Refresh();
}

void qel_TGadget::ChangeDimensions(int dw, int dh) {
  gW += static_cast<float>(dw);
  gH += static_cast<float>(dh);
  Refresh();
}

void qel_TGadget::SetColour(int r, int g, int b, int, int) {
  gColour = {r, g, b};
}

void qel_TGadget::HexColour(const std::string& text, int, int) {
  int r = 0, g = 0, b = 0;
  qel_HexColour(text, r, g, b);
  SetColour(r, g, b, 0, 0);
}

void qel_TGadget::SetTextColour(int r, int g, int b, int, int) {
  gTextColour = {r, g, b};
}

void qel_TGadget::HexTextColour(const std::string& text, int, int) {
  int r = 0, g = 0, b = 0;
  qel_HexColour(text, r, g, b);
  SetTextColour(r, g, b, 0, 0);
}

void qel_TGadget::SetAlpha(float alpha, int, int) {
  gAlpha = alpha;
}

void qel_TGadget::SetTextAlpha(float alpha, int, int) {
  gTextAlpha = alpha;
}

void qel_TGadget::SetFont(const std::string& name) {
  gFont = qel_GUI::GetFont(name);
  Refresh();
}

void qel_TGadget::Hide() {
  gHidden = 1;
  qel_CreateEvent(qel_TEvent::HIDE, this, 0, 0, 0, nullptr);
}

void qel_TGadget::Show() {
  gHidden = 0;
  qel_CreateEvent(qel_TEvent::SHOW, this, 0, 0, 0, nullptr);
}

void qel_TGadget::ToggleDisplay() {
  if (gHidden)
    Show();
  else
    Hide();
}

qel_TPanel* qel_TGadget::GetPanel() {
  if (!gParent) return nullptr;
  if (auto* panel = dynamic_cast<qel_TPanel*>(gParent)) return panel;
  return gParent->GetPanel();
}

void qel_TGadget::AddChild(qel_TGadget* child) {
  if (!child) return;
  gChildren.push_back(child);
  child->gParent = this;
}

qel_TGadget* qel_TGadget::GetChild(const std::string& name) {
  if (name.empty()) return nullptr;
  // Names match without regard to case, and the first match in child order wins.
  for (qel_TGadget* child : gChildren)
    if (EqualsNoCase(child->gName, name)) return child;
  return nullptr;
}

void qel_TGadget::Refresh() {}

void qel_TGadget::AddChildEvent(const qel_TEventRef& event) {
  // Only gadgets switched on with SetChildEvents(1) keep their children's events.
  if (gHasChildEvents == 1) gChildEvents.push_back(event);
}

void qel_TGadget::SetChildEvents(int on) {
  gHasChildEvents = on;
}

void qel_TGadget::LetGo() {
  gState = IDLE_STATE;
}

qel_TGadget* qel_GetGadget(const std::string& path, qel_TGadget* start) {
  std::vector<std::string> parts = qel_SplitString(path, "/");
  // The first part is looked up among start's children, or among the GUI's panels when there is no
  // start; a missing name at any step gives nullptr.
  qel_TGadget* current = start ? start->GetChild(parts[0]) : qel_GUI::GetPanel(parts[0]);
  if (!current) return nullptr;
  for (size_t i = 1; i < parts.size(); ++i) {
    current = current->GetChild(parts[i]);
    if (!current) return nullptr;
  }
  return current;
}
