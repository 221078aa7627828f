// A combo box: a one-line drop-down picker on the skin "/graphics/combobox.png" showing the
// chosen entry's text (with its icon when an icon column is kept), or its default text while
// none is chosen, and the arrow "/graphics/combobox arrow.png" at its right end. Releasing a
// press that began on it opens its menu (qel_TComboMenu, named after the box with ":Menu"
// appended) below it, or above it near the bottom of the GUI. The entries live in the menu.
//
// Whenever the box takes the chosen entry (a choice in the menu, SelectItem, SelectData,
// ClearItems) it posts GadgetSelect: data the entry's data, x 0, y its index (-1 for none),
// extra its extra object. Removing the chosen entry shows the default text again, without an
// event. Entry indexes run from 0; -2 names the chosen entry.
#pragma once

#include <string>

#include "gui/core/nine_slice.h"
#include "gui/lists/drop_down.h"

class qel_TComboMenu;

class qel_TComboBox : public qel_TDropDown {
 public:
  // The text shown while no entry is chosen.
  std::string gDefText;
  qel_TComboMenu* gMenu = nullptr;

  // The skin and the arrow shared by every combo box.
  static qel_TNineSlice& gImage();
  static TImage& gArrowImage();

  // Opens the menu at the screen position and posts GadgetOpen (extra the menu).
  void Open(int x, int y) override;

  // A negative width is ignored.
  void SetIconWidth(int width);
  void SetBoxText(const std::string& text) { gText = text; }
  // Shows the chosen entry (or the default text) and posts GadgetSelect.
  void UpdateCombo();
  // Appends an entry; the text shown and the choice stay.
  void AddItem(const std::string& text, int data, qel_TObjectRef extra, const TImage& icon);
  // Removes the entry (an index of no entry is ignored).
  void RemoveItem(int index);
  // Removes every entry and shows the default text; the menu and the box post GadgetSelect.
  void ClearItems();
  int CountItems() const;
  // Chooses the entry; an index of no entry is ignored and posts nothing.
  void SelectItem(int index);
  // Chooses the first entry with the data; nothing when none has it.
  void SelectData(int data);
  int SelectedItem() const;
  std::string SelectedText();
  int SelectedData();
  // An entry's values; "", 0 or none for an index without an entry, and the setters then change
  // nothing. Setting the chosen entry's text shows it at once; its icon shows from the next
  // UpdateCombo.
  std::string GetText(int index);
  int GetData(int index);
  qel_TObjectRef GetExtra(int index);
  TImage GetIcon(int index);
  int GetIconY(int index);
  void SetText(int index, const std::string& text);
  void SetExtra(int index, qel_TObjectRef extra);
  void SetData(int index, int data);
  void SetIcon(int index, const TImage& icon);
  // Hides the menu and closes it as a choice would (the box posts GadgetSelect).
  void Close();

  // A new box showing the text, with its menu (width mw, 0 the box's; at most mh high, 0 giving
  // 200; entries ih high, 0 giving 20).
  static qel_TComboBox* Create(const std::string& name, const std::string& text, int x, int y,
                               int w, int h, int mw, int mh, int ih, qel_TGadget* parent);
  // Loads the skin and the arrow from the skin folder.
  static void RefreshSkin();

 protected:
  float PopUpHeight() const override;
  const qel_TNineSlice& BoxSkin() const override { return gImage(); }
  void DrawEndIcon(int left, int top) const override;

 private:
  // The index the entry operations reach (-2: the chosen entry), or -1 for none.
  int Entry(int index) const;
  void ShowDefault();
};

// A new combo box, or nullptr for an empty name.
qel_TComboBox* qel_CreateComboBox(const std::string& name, const std::string& text, int x, int y,
                                  int w, int h, int mw, int mh, int ih, qel_TGadget* parent);
