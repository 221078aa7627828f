#include "common/fatal.h"

#include <cstdio>

#include "platform/log.h"
#include "platform/system.h"

void FatalError(const std::string& message) {
  AppLog("ERROR! >>>>>>>>>>>>>> " + message);
  // Said once on standard error, whether or not the notice can show it too.
  std::fputs((message + "\n").c_str(), stderr);
  std::fflush(stderr);
  ShowNotice(message, true);
  EndProgram(255);
}
