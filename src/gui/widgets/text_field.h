// A one-line text input on the nine-slice skin "/graphics/textfield.png". Idle, it shows its
// text; in input mode it reads the keyboard every frame (Left, Right, Home, End, Backspace,
// Delete, typed characters), shows a blinking caret and keeps the mouse. A press on the field
// starts input (dropping what was typed before) and puts the caret at the nearest character
// boundary; the program can start input itself by setting gMode to INPUT_MODE and making the
// field the active gadget. Enter or Tab ends input and posts GadgetAction with the text as its
// extra; letting go of the button outside the field ends input without a report. A search field
// has a magnifier at its right end whose click ends input as Enter does.
//
// The caret (gCursor) counts characters (code points) before it, 0 to the text's length.
#pragma once

#include <cstdint>
#include <string>

#include "gui/core/gadget.h"
#include "gui/core/nine_slice.h"

// A parent that takes the text of its text fields when their input ends, in place of their
// GadgetAction (the search panel, which hands it to its search box).
class qel_TSearchHolder {
 public:
  virtual ~qel_TSearchHolder() = default;
  virtual void Search(const std::string& text) = 0;
};

class qel_TTextField : public qel_TGadget {
 public:
  static constexpr int IDLE_MODE = 0;
  static constexpr int INPUT_MODE = 1;
  static constexpr int DIA_NONE = 0;
  static constexpr int DIA_GRAVE = 1;
  static constexpr int DIA_ACUTE = 2;
  static constexpr int DIA_CIRCUMFLEX = 3;
  static constexpr int DIA_UMLAUT = 4;
  static constexpr int DIA_TILDE = 5;

  // The clock at the last edit or press; the caret shows for the first 500 ms of every second
  // from it.
  int32_t gMillisecs = 0;
  std::string gText;
  int gMode = IDLE_MODE;
  int gCursor = 0;
  // The width of the text before the caret, and the text's horizontal scroll (0 or negative).
  int gCX = 0;
  int gTX = 0;
  // An accent waiting for the next letter; every edit sets DIA_NONE, so characters go in as typed.
  int gDiacritic = DIA_NONE;
  int gSearch = 0;
  // The key that ended the last input: 13 for Enter, 9 for Tab, 0 when it ended another way
  // (Deactivate called by the program, the magnifier). Set before the report is made.
  int gEndKey = 0;

  // The skin shared by every text field, and the magnifier of search fields.
  static qel_TNineSlice& gImage();
  static TImage& gSearchImage();

  void Render(float x, float y) override;
  // The base update, then in input mode (also when hidden) the mouse button, the keys and the
  // typed characters.
  void Update(int x, int y) override;
  void UpdateMouseOver(int x, int y) override;
  void UpdateMouseDown(int x, int y) override;
  void UpdateMouseRelease(int x, int y) override;
  // Places the caret's offset and scrolls the text so that the caret stays in view and, where
  // the text is hidden before the left edge, no room is left after its end.
  void Refresh() override;
  // Ends input without a report.
  void LetGo() override;

  // Sets the text; the caret is kept within it.
  void SetText(const std::string& text);
  std::string GetText() const { return gText; }
  void TextBackspace();
  // Removes the character after the caret; the caret stays and the scroll is refreshed.
  void TextDelete();
  // Removes the characters from .. to - 1 (from below 0 counts as 0, to beyond the end as the
  // end; nothing when from is not below to); the caret stays.
  void RemoveText(int from, int to);
  // Puts the caret at the position, kept within 0 and the text's length.
  void SetCursor(int position);
  // Puts the caret at the character boundary nearest to px, the pointer's x relative to the
  // parent's origin (a tie goes right).
  void SetMouseCursor(int px);
  // Ends input: the text goes to a parent that takes it, else GadgetAction is posted with it.
  // gEndKey becomes 0.
  void Deactivate();

  // The number of characters of the text.
  int Length() const;

  // A new field (any name) holding the text, idle, caret 0; search non-zero adds the magnifier.
  static qel_TTextField* Create(const std::string& name, const std::string& text, int x, int y,
                                int w, int h, int search, qel_TGadget* parent);
  // Cuts the skin and loads the magnifier from the skin folder.
  static void RefreshSkin();

 private:
  void Insert(uint32_t code_point);
  bool InIcon(int x, int y) const;
  // Deactivate, noting the key that ended input.
  void EndInput(int key);
};

// A new text field, or nullptr for an empty name.
qel_TTextField* qel_CreateTextField(const std::string& name, const std::string& text, int x, int y,
                                    int w, int h, int search, qel_TGadget* parent);
