#include "gui/qel_start.h"

#include "gui/core/context.h"
#include "platform/graphics.h"
#include "platform/locale.h"
#include "platform/xml.h"

namespace {
bool g_date = false, g_draw = false, g_gui = false, g_xml = false;
}  // namespace

void qel_StartDate() {
  if (g_date) return;
  g_date = true;
  // The date and time types (QelDate, QelTime) and the calendar and clock functions are plain
  // values and arithmetic: they keep no state and need nothing made before their first use.
}

void qel_StartDraw() {
  if (g_draw) return;
  g_draw = true;
  StartDrawLayer();
}

void qel_StartGUI() {
  if (g_gui) return;
  g_gui = true;
  qel_StartDate();
  qel_StartDraw();
  StartLocale();
  // The registries, the skins' slice arrays, the drawing-state stack, the event queue and the
  // empty current event.
  qel_Context();
}

void qel_StartXmlLoader() {
  if (g_xml) return;
  g_xml = true;
  qel_StartGUI();
  StartXmlReader();
}
