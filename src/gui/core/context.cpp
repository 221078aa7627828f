/*
 * Keeps the GUI's single context behind qel_Context, which makes it on first use; qel_ResetGUI
 * replaces it, destroying the gadgets, screens and fonts the old one owned.
 */
#include "gui/core/context.h"

#include "gui/core/font.h"
#include "gui/core/gadget.h"
#include "gui/core/panel.h"
#include "gui/core/screen.h"

namespace {
std::unique_ptr<qel_TContext> g_context;
}  // namespace

qel_TContext::qel_TContext() : qel_CurrentEvent(std::make_shared<qel_TEvent>()) {}

qel_TContext::~qel_TContext() = default;

qel_TContext& qel_Context() {
  if (!g_context) g_context = std::make_unique<qel_TContext>();
  return *g_context;
}

void qel_ResetGUI() {
  g_context = std::make_unique<qel_TContext>();
}
