/*
 * Defines the settings window's globals; each gadget pointer stays null until the window's set-up
 * finds it.
 */
#include "app/app_globals.h"

int ok = 0;
TImage imgVQ;
TImage imgLang;
qel_TButton* btn_ok = nullptr;
qel_TComboBox* cmb_Language = nullptr;
qel_TComboBox* cmb_Screen = nullptr;
qel_TLabel* lbl_Detail = nullptr;
qel_TComboBox* cmb_Detail = nullptr;
qel_TComboBox* cmb_Res = nullptr;
qel_TLabel* lbl_Joypad = nullptr;
