/*
 * Implements the calendar panel: two combo boxes choose a month and a year, and a table shows that
 * month's grid. The grid is rebuilt lazily. Update compares the pickers' data with gMonthItem and
 * gYearItem, the values RefreshCalendar last drew, and rebuilds only when they differ. A click on
 * a day cell goes through ProcessEvents to SelectDay, which writes the date back to the field
 * through SetCalendarDate.
 */
#include "gui/lists/date_panel.h"

#include "gui/core/context.h"
#include "gui/core/gui.h"
#include "gui/dates/calendar.h"
#include "gui/lists/combo_box.h"
#include "gui/lists/date.h"
#include "gui/lists/table.h"
#include "platform/text.h"

qel_TNineSlice& qel_TDatePanel::gImage() {
  return qel_Context().date_panel_image;
}

void qel_TDatePanel::Render(float x, float y) {
  RenderFrame(gImage(), x, y);
}

void qel_TDatePanel::Update(int x, int y) {
  if (gMonth->SelectedData() != gMonthItem || gYear->SelectedData() != gYearItem) RefreshCalendar();
  qel_TPopUpPart::Update(x, y);
}

void qel_TDatePanel::Refresh() {
  // Refresh can run before Create has made the pickers; there is nothing to fill then.
  if (!gYear) return;
  gYear->ClearItems();
  // A 64-bit counter, so a range ending at the int limit still stops.
  for (int64_t year = gStart; year <= gEnd; ++year)
    gYear->AddItem(IntToString(year), static_cast<int>(year), nullptr, nullptr);
  // The pickers go back to their first entries, January and gStart, and the grid is drawn for them
  // at once.
  gMonth->SelectItem(0);
  gYear->SelectItem(0);
  RefreshCalendar();
}

void qel_TDatePanel::ProcessEvents() {
  // Indexes, not iterators: the pickers' events join the list while a day is taken.
  for (size_t i = 0; i < gChildEvents.size(); ++i) {
    qel_TEventRef event = gChildEvents[i];
    if (event->gSource != gCalendar || event->gID != qel_TEvent::GADGETSELECT) continue;
    Deactivate();
    // The cell's text arrives as a qel_TText in the event's extra; without one, an empty string is
    // read.
    auto* text = dynamic_cast<qel_TText*>(event->gExtra.get());
    SelectDay(StringToInt(text ? text->gText : ""));
    Hide();
  }
}

void qel_TDatePanel::Activate(int x, int y) {
  // The grid's selection is cleared first, so the last day picked is not still marked when the
  // panel opens.
  gCalendar->SelectItem(-1);
  qel_TPopUpPart::Activate(x, y);
}

void qel_TDatePanel::Deactivate() {
  Release(gDate);
}

void qel_TDatePanel::SetRange(int start, int end) {
  gStart = start;
  gEnd = end < start ? start : end;
  // The difference is taken in 64 bits. Example: 2000 to 3500 spans 1500 years, so gEnd becomes
  // 2999 and the first 1000 years are kept.
  if (int64_t{gEnd} - gStart >= MOST_YEARS) gEnd = gStart + (MOST_YEARS - 1);
  Refresh();
}

void qel_TDatePanel::SelectDay(int day) {
  // Uses the month and year the grid shows, not the pickers' current choice; with no field,
  // nothing is set.
  if (day >= 1 && day <= 31 && gDate) gDate->SetCalendarDate(day, gMonthItem, gYearItem);
}

void qel_TDatePanel::SelectMonth(int month) {
  // The month picker holds months 1 .. 12 at indexes 0 .. 11.
  if (month >= 1 && month <= 12) gMonth->SelectItem(month - 1);
}

void qel_TDatePanel::SelectYear(int year) {
  gYear->SelectData(year);
}

void qel_TDatePanel::RefreshCalendar() {
  gMonthItem = gMonth->SelectedData();
  gYearItem = gYear->SelectedData();
  gCalendar->ClearItems();
  qel_TMonthGrid grid = qel_Calendar(gMonthItem, gYearItem);
  for (int row = 0; row < 6; ++row) {
    // Each week becomes a row of seven empty cells, filled in below.
    gCalendar->AddItem(std::vector<std::string>(7), 0, nullptr, {});
    for (int column = 0; column < 7; ++column) {
      // The grid is indexed column first, so grid[0][2] is the Sunday of the third week; 0 marks a
      // cell outside the month and leaves it blank.
      int day = grid[static_cast<size_t>(column)][static_cast<size_t>(row)];
      if (day != 0) gCalendar->SetText(row, column, IntToString(day));
    }
  }
}

qel_TDatePanel* qel_TDatePanel::Create(const std::string& name, qel_TDate* date) {
  qel_TDatePanel* panel = qel_NewGadget<qel_TDatePanel>();
  panel->PopulateGadget(name, 0, 0, 180, 180, nullptr);
  qel_GUI::AddExtra(panel);
  panel->gDate = date;
  // The month menu may be 270 high; twelve rows 18 high need 12 * 20 + 8 = 248, so all twelve show
  // without scrolling.
  panel->gMonth = qel_CreateComboBox(name + ":Month", "", 5, 5, 95, 20, 95, 270, 18, panel);
  for (int month = 1; month <= 12; ++month)
    panel->gMonth->AddItem(qel_Month(month, 1), month, nullptr, nullptr);
  panel->gYear = qel_CreateComboBox(name + ":Year", "", 105, 5, 70, 20, 70, 200, 18, panel);
  panel->gCalendar =
      qel_CreateTable(name + ":Results", 5, 30, 145, "S", 22, nullptr, 0, 18, 1, panel);
  for (const char* heading : {"M", "T", "W", "T", "F", "S"})
    panel->gCalendar->AddColumn(22, heading, nullptr, 0, 0);
  panel->gCalendar->HexColour("000000", 2, -1);
  panel->gCalendar->SetAlpha(0.5f, 2, -1);
  panel->gCalendar->HexTextColour("FFFFFF", 2, -1);
  panel->Hide();
  // With gStart and gEnd still 0, this Refresh offers only the year 0 until SetRange is called.
  panel->Refresh();
  panel->SetChildEvents(1);
  return panel;
}

void qel_TDatePanel::RefreshSkin() {
  gImage().Cut("menu.png");
}

qel_TDatePanel* qel_CreateDatePanel(const std::string& name, qel_TDate* date) {
  if (name.empty()) return nullptr;
  return qel_TDatePanel::Create(name, date);
}
