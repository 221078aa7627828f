#include "race/screen_message.h"

#include "platform/log.h"

// The messages themselves join here with the race display; until then they are only logged.
void TScreenMessage::Create(int32_t, int32_t, const std::string& text, int32_t, float) {
  AppLog("Create message: " + text);
}
