/*
 * Runs the GUI frame and keeps the registries held in the context: screens, panels, pop-ups,
 * extras, fonts and cursor images. Refresh draws everything first and then updates in the reverse
 * order, so whatever is drawn on top answers the mouse before what lies below it. The focus
 * gadget, focus panel and cursor type last one frame: they are cleared at its start and claimed by
 * the first gadget or panel that asks during the updates. The active gadget keeps the mouse across
 * frames until it is cleared, for instance by the check that lets go of unreachable gadgets.
 */
#include "gui/core/gui.h"

#include <algorithm>

#include "gui/core/context.h"
#include "gui/core/font.h"
#include "gui/core/gadget.h"
#include "gui/core/helpers.h"
#include "gui/core/nine_slice.h"
#include "gui/core/panel.h"
#include "gui/core/screen.h"
#include "gui/core/state.h"
#include "gui/lists/combo_box.h"
#include "gui/lists/combo_menu.h"
#include "gui/lists/date.h"
#include "gui/lists/date_panel.h"
#include "gui/lists/search_box.h"
#include "gui/lists/search_panel.h"
#include "gui/widgets/button.h"
#include "gui/widgets/check_box.h"
#include "gui/widgets/progress_bar.h"
#include "gui/widgets/scroll_bar.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/text_field.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// True when the pointer is an element of the list, compared by address.
template <class T>
bool Holds(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void qel_GUI::RenderExtra() {
  auto& extras = qel_Context().gExtras;
  // Oldest extra first, so the newest is drawn on top; extras are drawn from the origin 0, 0.
  for (size_t i = 0; i < extras.size(); ++i) extras[i]->Render(0, 0);
}

int qel_GUI::UpdateExtra() {
  auto& extras = qel_Context().gExtras;
  int visible = 0;
  // Newest first, the reverse of drawing, so the extra drawn on top answers the mouse first.
  // Visibility is counted after each update, so an extra that hides itself during its update no
  // longer holds back the screen in this frame.
  for (size_t i = extras.size(); i-- > 0;) {
    extras[i]->Update(0, 0);
    if (extras[i]->gHidden == 0) ++visible;
  }
  return visible;
}

void qel_GUI::RenderPopUps() {
  // A copy: what a pop-up's gadgets do may open or close pop-ups.
  std::vector<qel_TPanel*> popups = qel_Context().gPopUps;
  for (qel_TPanel* panel : popups) panel->Render(0, 0);
}

void qel_GUI::UpdatePopUps() {
  std::vector<qel_TPanel*> popups = qel_Context().gPopUps;
  // Also a copy, walked from the last opened, which is the one drawn on top.
  for (size_t i = popups.size(); i-- > 0;) popups[i]->Update(0, 0);
}

void qel_GUI::AddPanel(qel_TPanel* panel) {
  if (panel) qel_Context().gPanels.push_back(panel);
}

void qel_GUI::Refresh() {
  qel_TContext& ctx = qel_Context();
  // Paired with the Pop at the end; all drawing and updating of the frame happens between them.
  qel_State::Push();
  // Cleared here and set again by the first gadget or panel that claims them during the updates
  // below, so a claim from the previous frame never carries over.
  ctx.gFocusGadget = nullptr;
  ctx.gFocusPanel = nullptr;
  ctx.gCursorType = 0;
  if (ctx.gCurrentScreen) ctx.gCurrentScreen->Render();
  RenderPopUps();
  RenderExtra();
  // Extras before pop-ups, pop-ups before the screen: the reverse of drawing. Drawing comes first,
  // so this frame's picture shows the state left by the previous frame's updates.
  int visible_extras = UpdateExtra();
  UpdatePopUps();
  bool screen_updated = false;
  // The screen is updated only when nothing lies over it. gPopUps is read after the pop-ups'
  // updates, so a pop-up closed in this frame already lets the screen through.
  if (ctx.gPopUps.empty() && visible_extras == 0 && ctx.gCurrentScreen) {
    ctx.gCurrentScreen->Update();
    screen_updated = true;
  }
  // screen_updated tells whether the screen's panels could have reached a held gadget in this
  // frame.
  LetGoOfUnreachableGadget(screen_updated);
  // Last, so the cursor type chosen during this frame's updates is drawn over everything.
  DrawCursor();
  qel_State::Pop();
}

// A gadget that holds the mouse gets its release only while its panel is updated. Once the
// button is up, a gadget whose panel is no longer shown (nor updated, nor open as a pop-up), or
// that sits below a hidden gadget, is let go, so the GUI never stops answering the mouse. Extras
// keep the mouse as their own kinds decide.
void qel_GUI::LetGoOfUnreachableGadget(bool screen_updated) {
  qel_TContext& ctx = qel_Context();
  qel_TGadget* active = ctx.gActiveGadget;
  // While button 1 is held the gadget keeps the mouse, even far from its panel; the check only
  // runs once the button is up.
  if (!active || MouseDown(1)) return;
  qel_TGadget* root = active;
  bool hidden_above = false;
  // Walks to the root of the tree; only the ancestors' hidden flags are looked at, not the active
  // gadget's own.
  while (root->gParent) {
    root = root->gParent;
    if (root->gHidden) hidden_above = true;
  }
  auto* panel = dynamic_cast<qel_TPanel*>(root);
  // A root that is not a panel is left alone.
  if (!panel) return;
  bool reached = Holds<qel_TPanel>(ctx.gPopUps, panel) ||
                 (screen_updated && Holds<qel_TPanel>(ctx.gCurrentScreen->gPanels, panel));
  if (reached && !hidden_above) return;
  // Cleared before LetGo, so the gadget's LetGo runs with no gadget holding the mouse.
  ctx.gActiveGadget = nullptr;
  active->LetGo();
}

void qel_GUI::DrawCursor() {
  qel_TContext& ctx = qel_Context();
  // White and fully opaque, so the cursor image is not tinted by the colour or alpha the gadgets
  // left set.
  SetColor(255, 255, 255);
  ::SetAlpha(1.0f);
  int type = ctx.gCursorType;
  // An unknown type falls back to the normal cursor.
  if (type < 0 || type > 3) type = 0;
  int x = MouseX(), y = MouseY();
  // Shifts the image so its hot spot lands on the mouse: types 1 and 2 move 5 pixels left, the
  // caret (3) 4 left and 9 up; with the mouse at (100, 50) the caret is drawn at (96, 41).
  switch (type) {
    case 1:
    case 2:
      x -= 5;
      break;
    case 3:
      x -= 4;
      y -= 9;
      break;
    default:
      break;
  }
  // The system cursor stands in only for the normal type and only when windowed; in every other
  // case it is hidden and the skin image is drawn.
  if (ctx.gSystemCursor != 0 && type == 0 && ctx.gWindowed != 0) {
    ShowMouse();
    return;
  }
  HideMouse();
  DrawImage(ctx.gCursor[type], static_cast<float>(x), static_cast<float>(y), 0);
}

void qel_GUI::LoadSkin(const std::string& folder) {
  // Set first: the panel skin and the cursors build their paths from it through qel_SkinPath.
  qel_Context().gSkin = folder;
  // Each kind's own skin, in this order.
  qel_TPanel::RefreshSkin();
  qel_TButton::RefreshSkin();
  qel_TComboBox::RefreshSkin();
  qel_TComboMenu::RefreshSkin();
  qel_TProgressBar::RefreshSkin();
  qel_TCheckBox::RefreshSkin();
  qel_TScrollBar::RefreshSkin();
  qel_TTextField::RefreshSkin();
  qel_TDate::RefreshSkin();
  qel_TDatePanel::RefreshSkin();
  qel_TSearchBox::RefreshSkin();
  qel_TSearchPanel::RefreshSkin();
  qel_TSlider::RefreshSkin();
  LoadCursors();
}

void qel_GUI::LoadCursors() {
  auto& cursor = qel_Context().gCursor;
  // The indices are the cursor types of SetCursor: 0 normal, 1 over a control, 2 pressed, 3 caret.
  cursor[0] = qel_LoadSkinImage("cursors/normal.png");
  cursor[1] = qel_LoadSkinImage("cursors/mouseover.png");
  cursor[2] = qel_LoadSkinImage("cursors/mousedown.png");
  cursor[3] = qel_LoadSkinImage("cursors/caret.png");
}

void qel_GUI::SetRes(int width, int height, int windowed) {
  qel_TContext& ctx = qel_Context();
  // Only stored; nothing here changes the display, and ScreenWidth and ScreenHeight give these
  // values back.
  ctx.gWidth = width;
  ctx.gHeight = height;
  ctx.gWindowed = windowed;
}

int qel_GUI::ScreenWidth() {
  return qel_Context().gWidth;
}

int qel_GUI::ScreenHeight() {
  return qel_Context().gHeight;
}

void qel_GUI::SetScreen(qel_TScreen* screen) {
  if (!screen) {
    qel_Debug("Null Screen when attempting to set screen");
    return;
  }
  qel_Context().gCurrentScreen = screen;
}

qel_TScreen* qel_GUI::GetScreen(const std::string& name) {
  if (name.empty()) return nullptr;
  for (const auto& screen : qel_Context().gScreens)
    if (EqualsNoCase(screen->gName, name)) return screen.get();
  return nullptr;
}

qel_TScreen* qel_GUI::AddScreen(std::unique_ptr<qel_TScreen> screen) {
  if (!screen) return nullptr;
  auto& screens = qel_Context().gScreens;
  screens.push_back(std::move(screen));
  // The registry owns the screen; the pointer given back stays valid while gScreens holds it, even
  // when the vector grows.
  return screens.back().get();
}

qel_TPanel* qel_GUI::GetPanel(const std::string& name) {
  if (name.empty()) return nullptr;
  for (qel_TPanel* panel : qel_Context().gPanels)
    if (EqualsNoCase(panel->gName, name)) return panel;
  return nullptr;
}

void qel_GUI::AddExtra(qel_TGadget* gadget) {
  if (gadget) qel_Context().gExtras.push_back(gadget);
}

int qel_GUI::ActiveGadget(qel_TGadget* gadget) {
  qel_TGadget* active = qel_Context().gActiveGadget;
  // Lets a gadget ask whether it may react to the mouse: yes when nothing holds the mouse or it
  // holds it itself.
  return (!active || active == gadget) ? 1 : 0;
}

void qel_GUI::ClearActiveGadget() {
  qel_Context().gActiveGadget = nullptr;
}

void qel_GUI::SetActiveGadget(qel_TGadget* gadget) {
  qel_Context().gActiveGadget = gadget;
}

void qel_GUI::SetMouseOver(qel_TGadget* gadget, int x, int y) {
  qel_TContext& ctx = qel_Context();
  // The first caller of the frame wins and later callers post nothing; because Refresh clears
  // gFocusGadget, the event goes out every frame for that first caller, not only when the mouse
  // enters.
  if (ctx.gFocusGadget) return;
  ctx.gFocusGadget = gadget;
  qel_CreateEvent(qel_TEvent::MOUSEOVER, gadget, 0, x, y, nullptr);
}

void qel_GUI::SetFocusPanel(qel_TPanel* panel) {
  qel_Context().gFocusPanel = panel;
}

int qel_GUI::FocusPanel(qel_TPanel* panel) {
  qel_TPanel* focus = qel_Context().gFocusPanel;
  // The parent rule lets a panel nested directly in the focus panel still take the frame: with the
  // focus on panel A, a child panel of A gets 1 and a sibling of A gets 0. With a focus set,
  // nullptr gets 0.
  return (!focus || focus == panel || (panel && focus == panel->gParent)) ? 1 : 0;
}

void qel_GUI::SetCursor(int type) {
  qel_Context().gCursorType = type;
}

void qel_GUI::SystemCursor(int on) {
  qel_Context().gSystemCursor = on;
}

void qel_GUI::AddFont(const std::string& name, const std::string& file, int size) {
  if (name.empty()) return;
  // The "incbin::" prefix reads the file from the embedded "Inc/" folder. A name that is already
  // registered is added again, and GetFont finds the first of them.
  qel_Context().gFonts.push_back(qel_TFont::Create(name, "incbin::Inc/" + file, size));
}

TImageFont qel_GUI::GetFont(const std::string& name) {
  if (name.empty()) return nullptr;
  for (const auto& font : qel_Context().gFonts)
    if (EqualsNoCase(font->gName, name)) return font->gFont;
  return nullptr;
}

void qel_GUI::OpenPopUp(const std::string& name) {
  qel_TPanel* panel = GetPanel(name);
  if (!panel) {
    qel_Debug("Cannot pop up panel: Panel not found");
    return;
  }
  auto& popups = qel_Context().gPopUps;
  // An open pop-up is not added twice and keeps its place; a newly opened one goes to the end,
  // drawn on top and updated first.
  if (!Holds<qel_TPanel>(popups, panel)) popups.push_back(panel);
}

void qel_GUI::ClosePopUp(const std::string& name) {
  auto& popups = qel_Context().gPopUps;
  // Removes every open pop-up whose name matches, not just the first; when none matches nothing
  // changes.
  popups.erase(std::remove_if(popups.begin(), popups.end(),
                              [&](qel_TPanel* panel) { return EqualsNoCase(panel->gName, name); }),
               popups.end());
}

qel_TScreen* qel_CreateScreen(const std::string& name, const std::string& family) {
  if (name.empty()) return nullptr;
  // An empty name is refused before any screen is created.
  return qel_TScreen::Create(name, family);
}

void qel_Refresh() {
  qel_GUI::Refresh();
}

void qel_SetScreen(qel_TScreen* screen, int report) {
  qel_GUI::SetScreen(screen);
  // The extra does not own the screen and is empty when no screen was given or found.
  if (report != 0) qel_CreateEvent(qel_TEvent::SETSCREEN, nullptr, 0, 0, 0, qel_Ref(screen));
}

void qel_SetScreen(const std::string& name, int report) {
  // A name that finds no screen gives nullptr; SetScreen then keeps the current screen and writes
  // a debug line.
  qel_SetScreen(qel_GUI::GetScreen(name), report);
}

std::string qel_ScreenName() {
  qel_TScreen* screen = qel_Context().gCurrentScreen;
  // "" while no screen has been set.
  return screen ? screen->GetName() : "";
}

std::string qel_ScreenFamily() {
  qel_TScreen* screen = qel_Context().gCurrentScreen;
  return screen ? screen->GetFamily() : "";
}

void qel_LoadSkin(const std::string& folder) {
  qel_GUI::LoadSkin(folder);
}

void qel_AddFont(const std::string& name, const std::string& file, int size) {
  qel_GUI::AddFont(name, file, size);
}

TImageFont qel_GetFont(const std::string& name) {
  return qel_GUI::GetFont(name);
}

qel_TPanel* qel_GetPanel(const std::string& name) {
  return qel_GUI::GetPanel(name);
}

void qel_HidePanel(const std::string& name) {
  // A name that finds no panel does nothing.
  if (qel_TPanel* panel = qel_GUI::GetPanel(name)) panel->Hide();
}

void qel_ShowPanel(const std::string& name) {
  if (qel_TPanel* panel = qel_GUI::GetPanel(name)) panel->Show();
}

void qel_SetResolution(int width, int height, int windowed) {
  qel_GUI::SetRes(width, height, windowed);
}

void qel_SystemCursor(int on) {
  qel_GUI::SystemCursor(on);
}

void qel_OpenPopUp(const std::string& name) {
  qel_GUI::OpenPopUp(name);
}

void qel_ClosePopUp(const std::string& name) {
  qel_GUI::ClosePopUp(name);
}
