// The MD5 message digest (RFC 1321), our own: the leaderboard signs its submissions with it.
// It is an integrity tag agreed with the server, not a protection of anything secret.
#pragma once

#include <string>
#include <string_view>

// The digest of the text's bytes as 32 lower-case hexadecimal digits.
std::string md5(std::string_view text);
