// The modal message box over the current screen.
#pragma once

#include <cstdint>
#include <string>

// The two kinds of box.
inline constexpr int32_t kNotice = 0;    // one centred "OK" button
inline constexpr int32_t kQuestion = 1;  // "Yes" and "No"

// Shows the localised text of the key with every "$item" replaced by item, as a notice or a
// question (yes_label and no_label, when not empty, caption a question's buttons as given), with
// the text field ready for typing when with_text_field is not 0 (its text stays from box to box;
// the caller reads it afterwards). Waits, drawing menu frames, until the first button or Enter
// (1) or the second button or Escape (0) answers, or a close request (QuitRequested) answers 0;
// the keys count only while the text field is not taking input, and the Enter (main or keypad)
// that ends the typing answers 1 at once, where a Tab only ends it. Keys pressed before the call
// neither answer nor reach the field; on return both pop-ups are closed, a press held on the box is
// let go and the GUI's event queue is empty. Without its gadgets the box still answers to Enter and
// Escape.
int32_t DoMessage(const std::string& text_key, int32_t kind, const std::string& item = "",
                  const std::string& yes_label = "", const std::string& no_label = "",
                  int32_t with_text_field = 0);

// The text with every "$item" replaced by item, left to right; the item is not searched again.
std::string ReplaceItem(const std::string& text, const std::string& item);
