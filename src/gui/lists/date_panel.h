// The calendar panel of a date field: a 180 x 180 extra of the GUI holding a month picker
// (January to December), a year picker (the field's range of years) and a grid of the month's
// six weeks, Sunday to Saturday. A click on a day of the grid sets the field's date and closes
// the panel (GadgetClose from the field); a click on a blank cell closes it and keeps the date.
// The grid follows the pickers at the panel's next update.
//
// Its parts, named after the panel: N + ":Month", N + ":Year" (combo boxes, whose menus are
// further extras) and N + ":Results" (the grid, a table).
#pragma once

#include <string>

#include "gui/core/nine_slice.h"
#include "gui/lists/pop_up_part.h"

class qel_TComboBox;
class qel_TDate;
class qel_TTable;

class qel_TDatePanel : public qel_TPopUpPart {
 public:
  // The most years the year picker offers: a longer range is cut to its first ones.
  static constexpr int MOST_YEARS = 1000;

  qel_TDate* gDate = nullptr;
  qel_TComboBox* gMonth = nullptr;
  qel_TComboBox* gYear = nullptr;
  qel_TTable* gCalendar = nullptr;
  // The month (1 .. 12) and year that the grid shows.
  int gMonthItem = 0;
  int gYearItem = 0;
  // The years offered, gStart to gEnd.
  int gStart = 0;
  int gEnd = 0;

  // The skin shared by every calendar panel.
  static qel_TNineSlice& gImage();

  void Render(float x, float y) override;
  // Refills the grid when the month or year chosen has changed, then the update of every pop-up
  // part.
  void Update(int x, int y) override;
  // Offers the years again and goes back to January of the first.
  void Refresh() override;
  // A click on the grid: the day, and the close.
  void ProcessEvents() override;
  // Also clears the grid's selection.
  void Activate(int x, int y) override;
  // Frees the mouse and posts GadgetClose from the date field; does not hide.
  void Deactivate() override;

  void SetRange(int start, int end);
  // The field's date becomes that day (1 .. 31; others are ignored) of the month and year shown.
  void SelectDay(int day);
  // Choose the month (1 .. 12) or a year that is offered; anything else changes nothing.
  void SelectMonth(int month);
  void SelectYear(int year);
  // Fills the grid with the month and year chosen.
  void RefreshCalendar();

  // A new panel for the field, hidden and registered as an extra of the GUI, offering the year 0.
  static qel_TDatePanel* Create(const std::string& name, qel_TDate* date);
  // Cuts the skin from the skin folder.
  static void RefreshSkin();
};

// A new calendar panel, or nullptr for an empty name.
qel_TDatePanel* qel_CreateDatePanel(const std::string& name, qel_TDate* date);
