#include "common/fatal.h"

#include <cstdio>

#include "platform/log.h"
#include "platform/system.h"

void FatalError(const std::string& message) {
  AppLog("ERROR! >>>>>>>>>>>>>> " + message);
  std::fputs(message.c_str(), stderr);
  std::fflush(stderr);
  Notify(message, true);
  EndProgram(255);
}
