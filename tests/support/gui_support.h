// Helpers for the GUI toolkit's tests: a fresh GUI on a display without a window, frames driven
// by scripted mouse input, and the events of the queue as short texts.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vqtest {

// Each test starts from an empty GUI and locale on an 800 x 600 recording display, with the
// mouse at (0, 0) and its button up. Text is measured in the built-in font (7 x 13 per
// character) unless a test registers fonts.
class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// Moves the mouse, sets the left button and runs one GUI frame.
void Frame(int mouse_x, int mouse_y, bool button_down = false);

// Takes every waiting event from the queue as "Name source" ("GadgetSelect btn_ok", "SetScreen -"
// for an event without a source). MouseOver events are left out unless asked for.
std::vector<std::string> DrainEvents(bool with_mouse_over = false);

// The fixture skin folder (tests/fixtures/gui/Skin) and language file.
std::string GuiSkinDir();
std::string GuiLanguageFile();

}  // namespace vqtest
