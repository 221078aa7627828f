#include "game/message_box.h"

#include "platform/log.h"

// The box itself joins here with the GUI; until then the notice is only logged, and a question
// is answered No.
int32_t DoMessage(const std::string& text_key, int32_t kind, const std::string&, const std::string&,
                  const std::string&, int32_t) {
  AppLog("Message: " + text_key);
  return kind == 0 ? 1 : 0;
}
