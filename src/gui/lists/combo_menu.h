// The pop-up list of a combo box: the box's entries as the rows of a one-column table (its first
// child, with the table's scroll bar the second) inside a frame of the skin "/graphics/menu.png".
// The menu is an extra of the GUI at a screen position; its height follows the number of entries
// up to the height it was made with, and the rest scrolls. A click on a row chooses that entry:
// the menu reports the close, the box takes the entry (and posts its own GadgetSelect), the menu
// hides and posts GadgetSelect with the table's data, column, row and cell text. A press that
// neither the table nor its scroll bar takes closes it without a choice.
//
// Entry indexes run from 0; -2 names the chosen entry. Only the combo box calls the menu's
// operations.
#pragma once

#include <string>

#include "gui/core/nine_slice.h"
#include "gui/lists/pop_up_part.h"

class qel_TComboBox;
class qel_TTable;

class qel_TComboMenu : public qel_TPopUpPart {
 public:
  qel_TTable* gTable = nullptr;
  // The greatest height, the one the menu was made with.
  int gMaxH = 0;
  qel_TComboBox* gCombo = nullptr;

  // The skin shared by every combo menu.
  static qel_TNineSlice& gImage();

  // Gives the rows the box's colour at three quarters, then draws the frame, the table and its
  // scroll bar; nothing while hidden.
  void Render(float x, float y) override;
  // Fits the height to the entries (at most gMaxH) and lays the table out.
  void Refresh() override;
  // Sets the menu's and its table's heights for that many rows (up to the menu's largest).
  void FitHeight(int rows);
  // A row click of the table: the choice.
  void ProcessEvents() override;
  // Frees the mouse, posts GadgetClose and has the box take the chosen entry; does not hide.
  void Deactivate() override;

  // Icons of entries added afterwards show when they are no wider (a negative width gives 0).
  void SetIconWidth(int width);
  void AddItem(const std::string& text, int data, qel_TObjectRef extra, const TImage& icon);
  void RemoveItem(int index);
  // Removes every entry, then SelectItem(-1) (which posts).
  void ClearItems();
  int CountItems() const;
  // Chooses the entry (none for an index of no entry) and posts GadgetSelect: data the chosen
  // entry's (0 for none), y the index given, extra the extra of the entry at that index.
  void SelectItem(int index);
  int SelectedItem() const;
  std::string SelectedText();
  int SelectedData();
  // An entry's values; "", 0 or none for an index without an entry, and the setters then change
  // nothing.
  std::string GetText(int index);
  int GetData(int index);
  qel_TObjectRef GetExtra(int index);
  void SetText(int index, const std::string& text);
  void SetExtra(int index, qel_TObjectRef extra);
  void SetData(int index, int data);
  void SetIcon(int index, const TImage& icon);

  // A new menu, hidden and registered as an extra of the GUI, holding the table name + ":Table"
  // (rows ih high, 0 giving 20) at (5, 5) inside it.
  static qel_TComboMenu* Create(const std::string& name, int x, int y, int w, int h, int ih,
                                qel_TComboBox* combo);
  // Cuts the skin from the skin folder.
  static void RefreshSkin();
};
