/*
 * Defines the program-wide globals, starting at an 800 x 600 screen and 60 updates a second until
 * the settings are read.
 */
#include "app/globals.h"

std::string appName;
std::string gAppLoc;
std::string gSaveLoc;
int gDebugMode = 0;
TSQLiter db;
int screenW = 800;
int screenH = 600;
int ups = 60;
int cGameSpeed = 60;
int gOffSetX = 0;
int gOffSetY = 0;
TImage img_Splash1;
TImage img_LoadBar;
TImage img_GlowDot;
TImageFont fnt_Medium;
std::string CCOLWALL;
TChannel chn_FX;
TChannel chn_Explosions;
TChannel chn_Weapons;
TChannel chn_Radio;
