// TSettingsWarnings: what the settings readers have said of each file. A value that does not
// read as written is said once for each file and key while the file keeps its content; a file
// read with other content (the player mended it, or broke it again) has its keys said afresh.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

class TSettingsWarnings {
 public:
  // Notes that the file at the path was just read and had the content (a fingerprint of its
  // lines, 0 when it could not be opened); content other than at its last read forgets what
  // was said of the file.
  void Read(const std::string& path, uint64_t content);

  // True when the key has not been said of the file since its content last changed; it counts
  // as said from now on.
  bool FirstReport(const std::string& path, const std::string& key);

 private:
  struct TFile {
    uint64_t content = 0;
    std::set<std::string> keys;
  };
  std::map<std::string, TFile> files_;
};
