// The benchmarks' reading of their own memory use.
#pragma once

#include <fstream>
#include <string>

// Resident memory of this process in KiB, or -1 when it cannot be read.
inline long ResidentKiB() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
