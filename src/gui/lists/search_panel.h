// The search panel of a search box: an extra of the GUI holding a "None" button (N + ":Null"),
// a search field (N + ":Search", with the magnifier) and a one-column table of results
// (N + ":Results"), N being the panel's name. Ending the field's input hands its text to the
// box's search; a click on a result or on "None" sets the box's choice and closes the panel
// (GadgetClose from the box). The search text, the results and their selection stay from one
// opening to the next.
#pragma once

#include <string>

#include "gui/core/nine_slice.h"
#include "gui/lists/pop_up_part.h"
#include "gui/widgets/text_field.h"

class qel_TButton;
class qel_TSearchBox;
class qel_TTable;

class qel_TSearchPanel : public qel_TPopUpPart, public qel_TSearchHolder {
 public:
  qel_TSearchBox* gSearchBox = nullptr;
  qel_TTextField* gSearch = nullptr;
  qel_TTable* gResults = nullptr;
  qel_TButton* gNull = nullptr;

  // The skin shared by every search panel.
  static qel_TNineSlice& gImage();

  void Render(float x, float y) override;
  // A click on "None" or on a result: the choice, and the close.
  void ProcessEvents() override;
  // Frees the mouse and posts GadgetClose from the box; does not hide.
  void Deactivate() override;
  // The search field's text when its input ends: the box's search.
  void Search(const std::string& text) override;

  // The box's choice (SetAll).
  void SelectItem(const std::string& text, int data, const TImage& icon);

  // A new panel w wide (0: the box's width) and h high (0: 200) with results ih high (0: 20),
  // hidden and registered as an extra of the GUI.
  static qel_TSearchPanel* Create(const std::string& name, int w, int h, int ih,
                                  qel_TSearchBox* box);
  // Cuts the skin from the skin folder.
  static void RefreshSkin();
};

// A new search panel, or nullptr for an empty name.
qel_TSearchPanel* qel_CreateSearchPanel(const std::string& name, int w, int h, int ih,
                                        qel_TSearchBox* box);
