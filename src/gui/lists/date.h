// A date field: a box skinned like a combo box ("/graphics/combobox.png", with the arrow
// "/graphics/combobox arrow.png") that shows one date as text ("29 February 2008") and opens its
// calendar panel (qel_TDatePanel, named after the field with ":Panel" appended) below it, or
// above it near the bottom of the GUI. The date is a day number of the toolkit's calendar (day 0
// is 1 January 1900); it changes only through SetDate, also when a day is picked in the panel.
#pragma once

#include <string>

#include "gui/core/nine_slice.h"
#include "gui/lists/drop_down.h"

class qel_TDatePanel;

class qel_TDate : public qel_TDropDown {
 public:
  int gDate = 0;
  qel_TDatePanel* gDatePanel = nullptr;

  // The skin and the arrow shared by every date field.
  static qel_TNineSlice& gImage();
  static TImage& gDateImage();

  // Opens the calendar at the screen position and posts GadgetOpen (extra the panel).
  void Open(int x, int y) override;

  // SetDate of the day number of the date (not checked: a day beyond the month carries on).
  void SetCalendarDate(int day, int month, int year);
  // Sets the date and its text and turns the calendar to its month and year (a year the calendar
  // does not offer leaves the year choice as it was); no event.
  void SetDate(int date);
  int GetDate() const { return gDate; }
  // Hides the calendar and reports the close (GadgetClose from the field), open or not.
  void Close();
  // The years the calendar offers, start to end (an end before the start gives the start); the
  // calendar goes back to January of the first. The date stays.
  void SetRange(int start, int end);

  // A new field with its calendar; no date is set (0, shown as nothing).
  static qel_TDate* Create(const std::string& name, int x, int y, int w, int h, int start, int end,
                           qel_TGadget* parent);
  // Loads the skin and the arrow from the skin folder.
  static void RefreshSkin();

 protected:
  float PopUpHeight() const override;
  const qel_TNineSlice& BoxSkin() const override { return gImage(); }
  void DrawEndIcon(int left, int top) const override;
};

// A new date field, or nullptr for an empty name.
qel_TDate* qel_CreateDate(const std::string& name, int x, int y, int w, int h, int start, int end,
                          qel_TGadget* parent);
