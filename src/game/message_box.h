// The modal message box over the current screen.
#pragma once

#include <cstdint>
#include <string>

// Shows the localised text of the key ("$item" replaced by the item): kind 1 asks Yes or No,
// kind 0 shows one OK button. 1 for Yes or OK, 0 for No.
int32_t DoMessage(const std::string& text_key, int32_t kind, const std::string& item,
                  const std::string& yes_label, const std::string& no_label,
                  int32_t with_text_field);
