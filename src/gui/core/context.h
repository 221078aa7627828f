// The GUI's one owning context: every gadget, screen and font, the registries and the mouse
// bookkeeping of the frame, the event queue, the drawing-state stack, the kinds' shared skins and
// the loader's element registry. qel_ResetGUI gives a fresh, empty context (tests).
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gui/core/event.h"
#include "gui/core/nine_slice.h"
#include "gui/core/state.h"
#include "gui/xml/gadget_type.h"
#include "platform/graphics.h"

class qel_TGadget;
class qel_TPanel;
class qel_TScreen;
class qel_TFont;

struct qel_TContext {
  qel_TContext();
  ~qel_TContext();
  qel_TContext(const qel_TContext&) = delete;
  qel_TContext& operator=(const qel_TContext&) = delete;

  // Every gadget ever made, in creation order; the trees only refer to them.
  std::vector<std::unique_ptr<qel_TGadget>> gadgets;

  // The GUI's state.
  std::string gSkin;
  std::vector<std::unique_ptr<qel_TScreen>> gScreens;
  std::vector<qel_TPanel*> gPanels;
  qel_TGadget* gActiveGadget = nullptr;
  qel_TGadget* gFocusGadget = nullptr;
  qel_TPanel* gFocusPanel = nullptr;
  std::vector<qel_TGadget*> gExtras;
  std::vector<qel_TPanel*> gPopUps;
  std::vector<std::unique_ptr<qel_TFont>> gFonts;
  int gWidth = 800;
  int gHeight = 600;
  int gWindowed = 0;
  std::array<TImage, 4> gCursor;
  int gCursorType = 0;
  int gSystemCursor = 0;
  qel_TScreen* gCurrentScreen = nullptr;
  int gMouseR = 255, gMouseG = 255, gMouseB = 255;

  // Events: the queue, oldest first, and the event last taken (never null).
  std::deque<qel_TEventRef> qel_EventQueue;
  qel_TEventRef qel_CurrentEvent;

  // Saved drawing states, the top last.
  std::vector<qel_State> qel_StateList;

  // Skins shared by all gadgets of a kind.
  qel_TNineSlice panel_image;
  qel_TNineSlice button_image;
  int button_tips = 1;
  qel_TNineSlice progress_image;
  TImage check_box_image;
  std::array<TImage, 4> scroll_button_image;
  std::array<TImage, 6> scroll_bar_image;
  TImage scroll_back_image;
  qel_TNineSlice text_field_image;
  TImage text_field_search_image;
  std::array<TImage, 6> slider_bar_image;
  TImage slider_back_image;
  qel_TNineSlice combo_box_image;
  TImage combo_arrow_image;
  qel_TNineSlice combo_menu_image;
  qel_TNineSlice date_image;
  TImage date_arrow_image;
  qel_TNineSlice date_panel_image;
  qel_TNineSlice search_box_image;
  TImage search_box_search_image;
  qel_TNineSlice search_panel_image;

  // The description-file loader: the element registry, the pending links from buttons to
  // screens, the folder of the file being read and the faults of the files read.
  std::vector<TGadgetType> gTypeList;
  std::vector<qel_Link> Links;
  std::string xml_folder;
  std::vector<std::string> xml_faults;

  // Where the debug output goes (nowhere when empty) and the skin files already found missing.
  std::function<void(const std::string&)> debug_output;
  std::set<std::string> missing_skin_images;
};

// The GUI's context.
qel_TContext& qel_Context();

// Drops everything the GUI holds and starts again from an empty context (tests).
void qel_ResetGUI();

// A new gadget of kind T, owned by the GUI until it is reset.
template <class T>
T* qel_NewGadget() {
  auto gadget = std::make_unique<T>();
  T* raw = gadget.get();
  qel_Context().gadgets.push_back(std::move(gadget));
  return raw;
}
