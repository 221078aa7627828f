/*
 * Defines the shared state that globals.h declares, with the value each holds until start-up sets
 * it.
 */
#include "common/globals.h"

#include "platform/input.h"

std::string appName;
std::string gAppLoc;
std::string gSaveLoc;
TSettingsWarnings gSettingsWarnings;
int gDebugMode = 0;
int gJoyCount = 0;
int gFullscreen = 0;
TSQLiter db;
int screenW = 800;
int screenH = 600;
int ups = 60;
int cGameSpeed = 60;
int update_time = 16;
int gStartTime = 0;
std::vector<std::string> credits;
int gOffSetX = 0;
int gOffSetY = 0;
TImage img_Splash1;
TImage img_LoadBar;
TImage img_GlowDot;
TImageFont fnt_Small;
TImageFont fnt_Medium;
TSound snd_Click;
TSound snd_Open;
TImage img_Instrucs;
TImage img_Super;
TImage img_Gold;
TImage img_Silver;
TImage img_Bronze;
TImage img_PadLock;
std::string CDEFCOL1;
std::string CDEFCOL2;
std::string CDEFCOL3;
std::string CDEFCOL4;
float OpPanelAlpha = 1.0f;
std::string CCOLWALL;
TChannel chn_FX;
TChannel chn_Explosions;
TChannel chn_Weapons;
TChannel chn_Radio;
int gMillisecs = 0;
bool gQuitRequested = false;
int gRaceType = kRaceNormal;
int OpView = 3;
int OpBombZoom = 1;
int OpDifficulty = 1;
int OpDetail = 1;
float OpVolumeFX = 1.0f;
float OpVolumeMusic = 1.0f;
int OpLaps = 5;
// Holds a copy of kStartControls until the bindings are changed.
std::array<int32_t, kControls> OpControls = kStartControls;
int OpMap = 1;
int CNOOF_STARS = 8;
int gPort = 0;
std::string gProxy;
float starx = 0;
int racenum = 0;
TChannel chn_Music;
std::array<std::string, 300> keystring;
std::string bgm_Title;

float GetGameSpeed() {
  // An ups of 0 gives 1; ups 60 with a game speed of 30 gives 0.5, so each update moves half as
  // far.
  return ups > 0 ? static_cast<float>(cGameSpeed) / static_cast<float>(ups) : 1.0f;
}

bool QuitRequested() {
  // The platform forgets a request once it has been read: it is kept here.
  if (AppTerminate() != 0) gQuitRequested = true;
  return gQuitRequested;
}
