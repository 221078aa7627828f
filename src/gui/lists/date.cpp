/*
 * Implements the date field on the drop-down base: it keeps the day number and its text, and its
 * panel does the picking. SetDate is the one path that changes the date, and it also turns the
 * panel's month and year pickers to match it.
 */
#include "gui/lists/date.h"

#include "gui/core/context.h"
#include "gui/dates/calendar.h"
#include "gui/lists/date_panel.h"
#include "platform/graphics.h"

qel_TNineSlice& qel_TDate::gImage() {
  return qel_Context().date_image;
}

TImage& qel_TDate::gDateImage() {
  return qel_Context().date_arrow_image;
}

void qel_TDate::DrawEndIcon(int left, int top) const {
  DrawImage(gDateImage(), left + gW - 12, top + gH - 10, 0);
}

float qel_TDate::PopUpHeight() const {
  return gDatePanel->gH;
}

void qel_TDate::Open(int x, int y) {
  gDatePanel->Activate(x, y);
  qel_CreateEvent(qel_TEvent::GADGETOPEN, this, 1, 0, 0, qel_Ref(gDatePanel));
}

void qel_TDate::SetCalendarDate(int day, int month, int year) {
  SetDate(qel_JulianDay(day, month, year));
}

void qel_TDate::SetDate(int date) {
  gDate = date;
  gText = qel_JulianDateStr(date, 0, 0);
  int day, month, year;
  // The pickers are turned here, but the grid waits for the panel's next Update, which sees the
  // changed choice and refills it.
  qel_JulianDate(date, day, month, year);
  gDatePanel->SelectMonth(month);
  gDatePanel->SelectYear(year);
}

void qel_TDate::Close() {
  gDatePanel->Hide();
  // Hide runs before Deactivate, and Deactivate releases the mouse to the field.
  gDatePanel->Deactivate();
}

void qel_TDate::SetRange(int start, int end) {
  gDatePanel->SetRange(start, end);
}

qel_TDate* qel_TDate::Create(const std::string& name, int x, int y, int w, int h, int start,
                             int end, qel_TGadget* parent) {
  qel_TDate* field = qel_NewGadget<qel_TDate>();
  field->PopulateGadget(name, x, y, w, h, parent);
  // The panel must exist before SetRange, which forwards to it.
  field->gDatePanel = qel_CreateDatePanel(name + ":Panel", field);
  field->SetRange(start, end);
  return field;
}

void qel_TDate::RefreshSkin() {
  gImage().Cut("combobox.png");
  gDateImage() = qel_LoadSkinImage("combobox arrow.png");
}

qel_TDate* qel_CreateDate(const std::string& name, int x, int y, int w, int h, int start, int end,
                          qel_TGadget* parent) {
  if (name.empty()) return nullptr;
  return qel_TDate::Create(name, x, y, w, h, start, end, parent);
}
