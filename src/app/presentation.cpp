/*
 * Sets up the game's display and presentation as one table of named steps, each a lambda without
 * captures that sets one global or makes one call. SetUpPresentation runs the table once in order,
 * and PresentationSteps hands out the same table so a step can be found by its name and run alone.
 * The order carries the dependencies the table shows: the offsets read screenW and screenH, the
 * splash picture loads before DoSplashScreen shows it, the GUI colours and panel alpha are read
 * before qel_SetGuiColour takes them, and the channels are allocated after the audio driver is
 * set.
 */
#include "app/presentation.h"

#include <cstdio>
#include <string>

#include "common/fatal.h"
#include "common/globals.h"
#include "common/loaders.h"
#include "common/settings_file.h"
#include "common/splash.h"
#include "gui/qel.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/locale.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

std::string SettingsFile() {
  return gSaveLoc + "Settings/Settings.ini";
}

std::string TuningFile() {
  return gAppLoc + "Settings/Engine.ini";
}

// The display size as text for messages, such as "1024 x 768".
std::string Size() {
  return IntToString(screenW) + " x " + IntToString(screenH);
}

// What SetAudioDriver gave: 1 when the software mixer runs.
int g_audio_started = 0;

// Each lambda must stay free of captures, since TPresentationStep::run is a plain function
// pointer. The offsets centre an 800 x 600 area: a 1024 x 768 screen gives gOffSetX (1024 - 800) /
// 2 = 112 and gOffSetY 84, and a screen smaller than 800 x 600 gives negative offsets.
const std::vector<TPresentationStep> kSteps = {
    {"gFullscreen", [] { gFullscreen = LoadVariableInt(SettingsFile(), "fullscreen", 0, 1); }},
    {"gOffSetX", [] { gOffSetX = (screenW - 800) / 2; }},
    {"gOffSetY", [] { gOffSetY = (screenH - 600) / 2; }},
    {"SetUpGraphicsWindow", [] { SetUpGraphicsWindow(gFullscreen); }},
    {"SeedRnd", [] { SeedRnd(MilliSecs()); }},
    {"img_Splash1", [] { img_Splash1 = LoadMyImage("incbin::Inc/Splash1.jpg"); }},
    {"img_LoadBar", [] { img_LoadBar = LoadMyImage("incbin::Inc/Flare.png"); }},
    {"DoSplashScreen", [] { DoSplashScreen(img_Splash1, 250); }},
    {"DoLoading 0", [] { DoLoading(0); }},
    {"CDEFCOL1",
     [] { CDEFCOL1 = LoadVariableColour(TuningFile(), "colpanel", TColourForm::kSixDigits); }},
    {"CDEFCOL2",
     [] { CDEFCOL2 = LoadVariableColour(TuningFile(), "colbutton", TColourForm::kSixDigits); }},
    {"CDEFCOL3",
     [] { CDEFCOL3 = LoadVariableColour(TuningFile(), "coltext", TColourForm::kSixDigits); }},
    {"CDEFCOL4",
     [] { CDEFCOL4 = LoadVariableColour(TuningFile(), "col4", TColourForm::kSixDigits); }},
    {"CCOLWALL",
     [] { CCOLWALL = LoadVariableColour(TuningFile(), "colwall", TColourForm::kPacked); }},
    {"OpPanelAlpha", [] { OpPanelAlpha = LoadVariable(TuningFile(), "panalpha", 0, 1); }},
    {"qel_SetGuiColour",
     [] { qel_SetGuiColour(CDEFCOL1, CDEFCOL2, CDEFCOL3, OpPanelAlpha, CDEFCOL4); }},
    {"qel_SetGuiResolution", [] { qel_SetGuiResolution(screenW, screenH); }},
    {"DoLoading 10", [] { DoLoading(10); }},
    {"JoyCount", [] { JoyCount(); }},
    {"HideMouse", [] { HideMouse(); }},
    {"SetBlend", [] { SetBlend(kLightBlend); }},
    {"fnt_Small", [] { fnt_Small = LoadMyImageFont("incbin::Inc/trebucbd.ttf", 14, kSmoothFont); }},
    {"fnt_Medium",
     [] { fnt_Medium = LoadMyImageFont("incbin::Inc/goodtime.ttf", 32, kSmoothFont); }},
    {"SetImageFont", [] { SetImageFont(fnt_Medium); }},
    {"AppLogMode", [] { AppLogMode(gDebugMode); }},
    {"Load Language file", [] { AppLog("Load Language file"); }},
    {"LoadLocaleFile",
     [] {
       std::string error;
       // LoadLocaleFile fills error when it fails, and that message is what FatalError receives.
       if (!LoadLocaleFile(gAppLoc + "Languages/VQ.blf", &error)) FatalError(error);
     }},
    {"SetCurrentLocale", [] { SetCurrentLocale(LoadVariableString(SettingsFile(), "language")); }},
    {"SetAudioDriver", [] { g_audio_started = SetAudioDriver(kSoftwareAudioDriver); }},
    {"AudioDriver",
     [] {
       // A silent run is not logged as a working driver.
       AppLog(std::string("AudioDriver: ") + kSoftwareAudioDriver +
              (g_audio_started ? "" : " (not started, no sound)"));
     }},
    {"chn_Weapons", [] { chn_Weapons = AllocChannel(); }},
    {"chn_Explosions", [] { chn_Explosions = AllocChannel(); }},
    {"chn_Radio", [] { chn_Radio = AllocChannel(); }},
    {"chn_FX", [] { chn_FX = AllocChannel(); }},
};

// Reached only when the windowed display fails too: the notice names the size, then the program
// ends with status 1.
void WindowFailed() {
  Notify("The game window (" + Size() + ") could not be opened.", true);
  EndProgram(1);
}

}  // namespace

// Modes other than 0 and 1 return before anything is opened; with no opener given, Graphics opens
// the display.
int SetUpGraphicsWindow(int mode, const TDisplayOpener& open) {
  if (mode != 0 && mode != 1) return 0;
  TDisplayOpener opener = open ? open : TDisplayOpener(Graphics);
  if (mode == 1) {
    int hertz = LoadVariableInt(SettingsFile(), "hertz", 0, 1000);
    int depth = LoadVariableInt(SettingsFile(), "bitdepth", 16, 32);
    // A full screen that opens ends the call here; otherwise control falls through to the window
    // below, at the same size.
    if (opener(screenW, screenH, depth, hertz, 0)) return 0;
    // The log is not on yet; standard error says why the game plays in a window.
    std::fprintf(stderr,
                 "The full screen %s at %d bits and %d Hz could not be opened; playing in a "
                 "window instead.\n",
                 Size().c_str(), depth, hertz);
  }
  // Depth 0 at 60 Hz asks for a window; mode 0 comes straight here, and mode 1 only after its full
  // screen failed.
  if (!opener(screenW, screenH, 0, 60, 0)) WindowFailed();
  return 0;
}

const std::vector<TPresentationStep>& PresentationSteps() {
  return kSteps;
}

void SetUpPresentation() {
  for (const TPresentationStep& step : kSteps) step.run();
}
