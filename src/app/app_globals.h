// The settings window's globals: its accepted flag, its pictures and its gadgets, found in the
// parsed GUI while the window is set up (none when the GUI lacks one or it is of another kind).
#pragma once

#include "platform/graphics.h"

class qel_TButton;
class qel_TComboBox;
class qel_TLabel;

// 1 once the window has been accepted (OK or Enter); nothing sets it back.
extern int ok;

// The logo drawn over the top of the window, and the flag of the current language (none when its
// picture did not load).
extern TImage imgVQ;
extern TImage imgLang;

extern qel_TButton* btn_ok;          // "pan_settings/btn_ok"
extern qel_TComboBox* cmb_Language;  // "pan_settings/cmb_language": item i is locales[i]
extern qel_TComboBox* cmb_Screen;    // "pan_settings/cmb_screen": 0 window, 1 full screen
extern qel_TLabel* lbl_Detail;       // "pan_settings/lbl_detail"
extern qel_TComboBox* cmb_Detail;    // "pan_settings/cmb_detail": 0 low, 1 high
extern qel_TComboBox* cmb_Res;       // "pan_settings/cmb_res": the offered display modes
extern qel_TLabel* lbl_Joypad;       // "pan_settings/lbl_joypad"
