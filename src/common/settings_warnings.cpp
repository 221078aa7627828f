/*
 * Keeps each path's last content fingerprint and reported keys; a changed fingerprint clears the
 * keys so warnings repeat.
 */
#include "common/settings_warnings.h"

void TSettingsWarnings::Read(const std::string& path, uint64_t content) {
  TFile& file = files_[path];
  if (file.content == content) return;
  file.content = content;
  file.keys.clear();
}

bool TSettingsWarnings::FirstReport(const std::string& path, const std::string& key) {
  return files_[path].keys.insert(key).second;
}
