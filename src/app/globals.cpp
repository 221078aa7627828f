#include "app/globals.h"

std::string appName;
std::string gAppLoc;
std::string gSaveLoc;
int gDebugMode = 0;
TSQLiter db;
