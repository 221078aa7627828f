#include "app/settings_window.h"

#include <string>

#include "app/app_globals.h"
#include "app/display_modes.h"
#include "app/languages.h"
#include "app/settings_ini.h"
#include "common/fatal.h"
#include "common/globals.h"
#include "common/loaders.h"
#include "common/settings_file.h"
#include "game/gadgets.h"
#include "gui/qel.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/system.h"

namespace {

constexpr int kEnterKey = 13;
constexpr int kEscapeKey = 27;

std::string SettingsFile() {
  return gSaveLoc + "Settings/Settings.ini";
}

template <typename T>
T* Gadget(const char* path) {
  return dynamic_cast<T*>(qel_GetGadget(path));
}

void AddItem(qel_TComboBox* box, const std::string& text) {
  if (box) box->AddItem(text, 0, nullptr, nullptr);
}

void SelectItem(qel_TComboBox* box, int index) {
  if (box) box->SelectItem(index);
}

// The milliseconds from start to now, across the clock's wrap.
int32_t Since(int32_t start) {
  return static_cast<int32_t>(static_cast<uint32_t>(MilliSecs()) - static_cast<uint32_t>(start));
}

// Finds the gadgets and fills the boxes; the resolution box's item to preselect.
int SetUpGadgets() {
  const std::string file = SettingsFile();
  btn_ok = Gadget<qel_TButton>("pan_settings/btn_ok");
  cmb_Language = Gadget<qel_TComboBox>("pan_settings/cmb_language");
  FetchLocales();
  for (const std::string& code : locales) AddItem(cmb_Language, LocaleLanguageName(code, 1));
  cmb_Screen = Gadget<qel_TComboBox>("pan_settings/cmb_screen");
  AddItem(cmb_Screen, LocaleText("settings_Window"));
  AddItem(cmb_Screen, LocaleText("settings_FullScreen"));
  int detail = LoadVariableInt(file, "detail", 0, 1);
  lbl_Detail = Gadget<qel_TLabel>("pan_settings/lbl_detail");
  if (lbl_Detail) lbl_Detail->SetText(LocaleText("settings_Graphics"));
  cmb_Detail = Gadget<qel_TComboBox>("pan_settings/cmb_detail");
  AddItem(cmb_Detail, LocaleText("settings_Low"));
  AddItem(cmb_Detail, LocaleText("settings_High"));
  SelectItem(cmb_Detail, detail);
  cmb_Res = Gadget<qel_TComboBox>("pan_settings/cmb_res");
  TGraphicsMode saved;
  saved.width = LoadVariableInt(file, "screenW", 800, 12000);
  saved.height = LoadVariableInt(file, "screenH", 600, 12000);
  saved.depth = LoadVariableInt(file, "bitdepth", 16, 32);
  saved.hertz = LoadVariableInt(file, "hertz", 0, 1000);
  TModeWalk walk = WalkDisplayModes(GraphicsModes(), saved);
  for (const TGraphicsMode& mode : walk.offered) AddItem(cmb_Res, ModeText(mode));
  return walk.selection;
}

// Preselects the boxes and runs the frames until the window is accepted or left; -1 when
// accepted, else the exit status.
int RunDialog(int resolution) {
  const std::string file = SettingsFile();
  SelectItem(cmb_Res, resolution);
  SelectItem(cmb_Language, GetLanguageNum(LoadVariableString(file, "language")));
  SelectItem(cmb_Screen, LoadVariableInt(file, "fullscreen", 0, 1));
  lbl_Joypad = Gadget<qel_TLabel>("pan_settings/lbl_joypad");
  gDebugMode = LoadVariableInt(file, "debug", 0, 1);
  // The preselections queued the same events as the player's choices: the saved language would
  // otherwise read as a pick and end the program at the first frame.
  while (qel_PollEvent()) {
  }
  int32_t start = MilliSecs();
  int32_t last_label = 0;
  while (true) {
    Cls();
    qel_Refresh();
    DrawImage(imgVQ, static_cast<float>(300 - ImageWidth(imgVQ) / 2), 0);
    if (imgLang && cmb_Language)
      DrawImageRect(imgLang, cmb_Language->gX + cmb_Language->gW + 10, cmb_Language->gY, 30, 20);
    PollSystem();
    if (CheckSettingsInput() != 0) return 0;
    RefreshJoypadLabel(start, last_label);
    Flip(-1);
    // Read after the flip, which takes in the frame's last input: an Enter that came with an
    // Escape or a close request still accepts the window.
    if (KeyHit(kEnterKey)) ok = 1;
    if (KeyHit(kEscapeKey) || AppTerminate() || ok == 1) break;
  }
  if (ok == 0) return 0;
  WriteIni();
  return -1;
}

}  // namespace

void SetUpQelFonts() {
  qel_AddFont("Default", "goodtime.ttf", 14);
  qel_AddFont("Large", "goodtime.ttf", 24);
}

int SetUpLanguage() {
  std::string error;
  if (!LoadLocaleFile(gAppLoc + "Languages/VQ.blf", &error)) {
    FatalError(error);
    return -1;
  }
  SetCurrentLocale(LoadVariableString(SettingsFile(), "language"));
  SetMaskColor(255, 0, 255);
  imgLang = nullptr;
  imgLang = LoadMyImage("Media/Nations/NationIm_" + LocaleText("Tag_NationId") + ".png");
  AppLog("Load Skin");
  qel_Initialise_XML();
  qel_LoadSkin(gAppLoc + "Skin");
  SetUpQelFonts();
  qel_ParseGUI();
  // A menu file cut short, missing, or naming a panel that is not there would leave a window
  // whose buttons do nothing: the game stops here, before its first frame, and says which file
  // is broken. The game's own screens are asked for here too, since nothing reads the files
  // again.
  qel_NeedScreen("screen_settings", "Screens/settings.xml");
  qel_NeedPanel("pan_settings");
  NeedGameScreensAndPanels();
  if (!qel_XmlFaults().empty()) {
    std::string message = "The game's menus cannot be built:";
    for (const std::string& fault : qel_XmlFaults()) message += "\n" + fault;
    FatalError(message);
    return -1;
  }
  qel_SetScreen("screen_settings", 1);
  return 0;
}

int CheckSettingsInput() {
  while (qel_PollEvent()) {
    if (qel_EventID() != qel_TEvent::GADGETSELECT) continue;
    qel_TGadget* source = qel_EventSource();
    if (!source) continue;
    if (source == btn_ok) {
      ok = 1;
    } else if (source == cmb_Language) {
      WriteIni();
      EndProgram(0);
      return -1;
    }
  }
  return 0;
}

void RefreshJoypadLabel(int32_t start, int32_t& last) {
  if (Since(start) <= last + 1500) return;
  last = Since(start);
  if (gJoyCount == 0) gJoyCount = JoyCount();
  if (!lbl_Joypad) return;
  lbl_Joypad->SetText(gJoyCount > 0 ? LocaleText("settings_JOYFOUND")
                                    : LocaleText("settings_JOYNOTFOUND"));
}

int SettingsWindow() {
  SetGraphicsDriver(kGraphicsBackBuffer);
  if (!Graphics(600, 400, 0, 60, 0)) {
    Notify("The settings window (600 x 400) could not be opened.", true);
    return 1;
  }
  if (SetUpLanguage() != 0) return 255;
  HideMouse();
  SetColor(255, 255, 255);
  SetBlend(kAlphaBlend);
  imgVQ = LoadMyImage(gAppLoc + "Skin/Graphics/Buttons/LogoVQ.png");
  return RunDialog(SetUpGadgets());
}
