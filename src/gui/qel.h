// The GUI toolkit: everything the game and the settings window use of it.
#pragma once

#include "gui/core/context.h"
#include "gui/core/event.h"
#include "gui/core/gadget.h"
#include "gui/core/gui.h"
#include "gui/core/helpers.h"
#include "gui/core/panel.h"
#include "gui/core/screen.h"
#include "gui/core/state.h"
#include "gui/qel_start.h"
#include "gui/widgets/button.h"
#include "gui/widgets/label.h"
#include "gui/xml/loader.h"
