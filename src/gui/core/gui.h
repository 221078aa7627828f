// The GUI's state and its one per-frame entry point. The registries (screens, panels, pop-ups,
// extras, fonts), the skin folder, the mouse bookkeeping of the frame, the GUI resolution and the
// current screen live in the GUI's context (qel_Context); qel_GUI's functions do the work.
//
// Drawing order, from the bottom: the program's own scene, the current screen's panels, the open
// pop-ups, the extras (the pop-up parts of composite gadgets), the cursor. Update order is the
// reverse; while a pop-up is open or an extra is visible the screen is not updated at all.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics.h"

class qel_TGadget;
class qel_TPanel;
class qel_TScreen;

class qel_GUI {
 public:
  static void RenderExtra();
  // Updates the extras, the newest first; the number of them still visible afterwards.
  static int UpdateExtra();
  static void RenderPopUps();
  static void UpdatePopUps();
  // Registers a panel (nullptr is ignored).
  static void AddPanel(qel_TPanel* panel);
  // One frame: draws the screen, pop-ups, extras and cursor and updates what may take the mouse.
  static void Refresh();
  static void DrawCursor();
  // Sets the skin folder and loads every kind's skin and the cursors from it.
  static void LoadSkin(const std::string& folder);
  static void LoadCursors();
  static void SetRes(int width, int height, int windowed);
  static int ScreenWidth();
  static int ScreenHeight();
  // Makes the screen current; nullptr keeps the current one (and writes a debug line).
  static void SetScreen(qel_TScreen* screen);
  // The first screen of that name (any letter case), or nullptr (also for "").
  static qel_TScreen* GetScreen(const std::string& name);
  // Registers a screen and gives it back (nullptr is ignored).
  static qel_TScreen* AddScreen(std::unique_ptr<qel_TScreen> screen);
  // The first panel of that name (any letter case) in creation order, or nullptr (also for "").
  static qel_TPanel* GetPanel(const std::string& name);
  // Registers an extra (nullptr is ignored).
  static void AddExtra(qel_TGadget* gadget);
  // 1 when no gadget holds the mouse or the gadget itself does, else 0.
  static int ActiveGadget(qel_TGadget* gadget);
  static void ClearActiveGadget();
  static void SetActiveGadget(qel_TGadget* gadget);
  // Makes the first gadget of the frame that asks the mouse-over gadget and posts its MouseOver.
  static void SetMouseOver(qel_TGadget* gadget, int x, int y);
  static void SetFocusPanel(qel_TPanel* panel);
  // 1 when no panel has taken the mouse this frame, or that panel or its parent has, else 0.
  static int FocusPanel(qel_TPanel* panel);
  // The cursor type of the frame: 0 normal, 1 over a control, 2 pressed, 3 text caret.
  static void SetCursor(int type);
  static void SystemCursor(int on);
  // Registers a font opened from the embedded file "Inc/" + file; "" as a name adds nothing.
  static void AddFont(const std::string& name, const std::string& file, int size);
  // The font of the first registered font of that name (any letter case), or none.
  static TImageFont GetFont(const std::string& name);
  // Opens the panel of that name (any letter case) as a pop-up; one already open stays as it is.
  static void OpenPopUp(const std::string& name);
  // Closes the open pop-ups of that name (any letter case).
  static void ClosePopUp(const std::string& name);

 private:
  static void LetGoOfUnreachableGadget(bool screen_updated);
};

// A new screen, or nullptr for an empty name.
qel_TScreen* qel_CreateScreen(const std::string& name, const std::string& family);
// The frame; call it once per frame after drawing the scene and before flipping.
void qel_Refresh();
// Makes a screen current (a screen, or its name in any letter case). With report != 0 posts
// SetScreen with no source and the screen looked up as its extra, also when none was found.
void qel_SetScreen(qel_TScreen* screen, int report);
void qel_SetScreen(const std::string& name, int report);
// The current screen's name and family, or "".
std::string qel_ScreenName();
std::string qel_ScreenFamily();
void qel_LoadSkin(const std::string& folder);
void qel_AddFont(const std::string& name, const std::string& file, int size);
TImageFont qel_GetFont(const std::string& name);
qel_TPanel* qel_GetPanel(const std::string& name);
void qel_HidePanel(const std::string& name);
void qel_ShowPanel(const std::string& name);
void qel_SetResolution(int width, int height, int windowed);
void qel_SystemCursor(int on);
void qel_OpenPopUp(const std::string& name);
void qel_ClosePopUp(const std::string& name);
