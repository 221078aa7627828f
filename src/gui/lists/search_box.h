// A search box: a box on the skin "/graphics/combobox.png" showing the current choice of a
// searchable list (its text, its icon when an icon column is kept) with the magnifier
// "/graphics/search.png" at its right end. Releasing a press that began on it opens its search
// panel (qel_TSearchPanel, named after the box with ":Panel" appended) below it, or above it
// near the bottom of the GUI. When the input of the panel's search field ends, the box hands the
// text to the program's search function, which fills the panel's results through ClearItems and
// AddItem. Choosing a result, or "None", sets the box's choice and posts GadgetSelect (data the
// choice's data, extra its text).
//
// The empty choice shows "[None]" and carries the box's null data value; a new box starts on it.
#pragma once

#include <functional>
#include <string>

#include "gui/core/nine_slice.h"
#include "gui/lists/drop_down.h"

class qel_TSearchPanel;

class qel_TSearchBox : public qel_TDropDown {
 public:
  // The program's search: (the box, the text); its result is not used.
  using SearchFunction = std::function<int(qel_TSearchBox*, const std::string&)>;

  int gData = 0;
  // The data of the empty choice.
  int gNull = 0;
  SearchFunction fSearch;
  qel_TSearchPanel* gSearchPanel = nullptr;

  // The skin and the magnifier shared by every search box.
  static qel_TNineSlice& gImage();
  static TImage& gSearchImage();

  // Opens the panel at the screen position and posts GadgetOpen (extra the panel).
  void Open(int x, int y) override;

  // Keeps icons up to the width (for the box and the results); a negative width is ignored.
  virtual void SetIconWidth(int width);
  // Set the choice's parts alone, without an event.
  virtual void SetText(const std::string& text) { gText = text; }
  virtual std::string GetText() const { return gText; }
  virtual void SetData(int data) { gData = data; }
  virtual int GetData() const { return gData; }
  // Keeps the icon when it fits the icon column and the box's height (2 pixels to spare),
  // centred on the height; else none.
  virtual void SetIcon(const TImage& icon);
  // Empty and fill the panel's results.
  virtual void ClearItems();
  virtual void AddItem(const std::string& text, int data, const TImage& icon);
  // Sets the choice (an empty text is the empty choice) and posts GadgetSelect.
  virtual void SetAll(const std::string& text, int data, const TImage& icon);
  virtual void SetSearch(SearchFunction search) { fSearch = std::move(search); }
  // Hands the text to the search function, when there is one.
  virtual void Search(const std::string& text);
  // Hides the panel and reports the close (GadgetClose from the box), open or not.
  virtual void Close();

  // A new box on the empty choice (posting its GadgetSelect), with its panel pw wide (0: the
  // box's width) and ph high (0: 200) whose results are ih high (0: 20).
  static qel_TSearchBox* Create(const std::string& name, int x, int y, int w, int h, int pw, int ph,
                                int ih, int null, qel_TGadget* parent);
  // Loads the skin and the magnifier from the skin folder.
  static void RefreshSkin();

 protected:
  float PopUpHeight() const override;
  const qel_TNineSlice& BoxSkin() const override { return gImage(); }
  void DrawEndIcon(int left, int top) const override;
};

// A new search box, or nullptr for an empty name (and then nothing is posted).
qel_TSearchBox* qel_CreateSearchBox(const std::string& name, int x, int y, int w, int h, int pw,
                                    int ph, int ih, int null, qel_TGadget* parent);
