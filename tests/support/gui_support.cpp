/*
 * Gives every GUI test the same start and lets a test drive the GUI one frame at a time. SetUp
 * clears the GUI and the locale and opens the 800 x 600 headless display only when none is open,
 * so one display serves all later tests. Viewport, font, origin, draw records and mouse are reset
 * on every SetUp. Frame feeds mouse input into one refresh, and DrainEvents then empties the queue
 * into texts.
 */
#include "support/gui_support.h"

#include "app/embedded_files.h"
#include "gui/qel.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "support/test_support.h"

namespace vqtest {

void GuiTest::SetUp() {
  RegisterEmbeddedFiles();
  qel_StartXmlLoader();
  qel_ResetGUI();
  ResetLocale();
  SetHeadlessDisplay(true);
  // GraphicsOpen is true after the first test, so later tests reuse the display and only the
  // settings below are reset.
  if (!GraphicsOpen()) {
    ASSERT_TRUE(Graphics(800, 600, 0, 0));
  }
  SetViewport(0, 0, 800, 600);
  SetImageFont(nullptr);
  SetOrigin(0, 0);
  ClearDrawRecords();
  // The button is released and the mouse put at (0, 0) so that every test starts from the same
  // input, whatever the last test left.
  InjectMouseButton(1, false);
  InjectMouseMove(0, 0);
}

void GuiTest::TearDown() {
  InjectMouseButton(1, false);
  qel_ResetGUI();
  ClearDrawRecords();
}

void Frame(int mouse_x, int mouse_y, bool button_down) {
  InjectMouseMove(mouse_x, mouse_y);
  // A button change is injected only when the state differs, so two Frame(10, 10, true) calls give
  // one press.
  if ((MouseDown(1) != 0) != button_down) InjectMouseButton(1, button_down);
  qel_Refresh();
}

std::vector<std::string> DrainEvents(bool with_mouse_over) {
  std::vector<std::string> events;
  // The loop ends when qel_PollEvent returns 0.
  while (int id = qel_PollEvent()) {
    // A skipped MouseOver is still taken off the queue, so it does not show up in a later drain.
    if (id == qel_TEvent::MOUSEOVER && !with_mouse_over) continue;
    std::string name;
    switch (id) {
      case qel_TEvent::SETSCREEN:
        name = "SetScreen";
        break;
      case qel_TEvent::GADGETACTION:
        name = "GadgetAction";
        break;
      case qel_TEvent::GADGETSELECT:
        name = "GadgetSelect";
        break;
      case qel_TEvent::GADGETOPEN:
        name = "GadgetOpen";
        break;
      case qel_TEvent::GADGETCLOSE:
        name = "GadgetClose";
        break;
      case qel_TEvent::HIDE:
        name = "Hide";
        break;
      case qel_TEvent::SHOW:
        name = "Show";
        break;
      case qel_TEvent::MOUSEOVER:
        name = "MouseOver";
        break;
      // An id without a name is shown as its number, e.g. 42 gives "42 " and the source name.
      default:
        name = std::to_string(id);
        break;
    }
    qel_TGadget* source = qel_EventSource();
    events.push_back(name + " " + (source ? source->gName : std::string("-")));
  }
  return events;
}

std::string GuiSkinDir() {
  return Fixture("gui/Skin");
}

std::string GuiLanguageFile() {
  return Fixture("gui/Languages/VQ.blf");
}

}  // namespace vqtest
