#include "support/audio_support.h"

#include <cstdlib>

namespace vqtest {

std::string MakeOgg(const std::string& path, const std::string& format, const std::string& synth) {
  std::string cmd = "sox -n " + format + " -C 3 '" + path + "' " + synth + " 2>/dev/null";
  return std::system(cmd.c_str()) == 0 ? path : "";
}

}  // namespace vqtest
