/*
 * Gives each fuzz target process one scratch folder, made on first use below the temporary folder
 * and removed at exit or before an abort, and writes inputs into it as files. Require prints a
 * broken property to stderr and aborts, so libFuzzer keeps the input.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace vqfuzz {

const std::string& ScratchDir() {
  // Never destroyed, so the removal at the end of the run still has it.
  static const std::string* dir = [] {
    // mkdtemp rewrites the trailing XXXXXX in place, so the pattern's own buffer then names the
    // folder it made; failing that, no target can run, hence the abort.
    std::string pattern = (fs::temp_directory_path() / "vqfuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    auto* made = new std::string(pattern + "/");
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(ScratchDir(), ignored);
    });
    return made;
  }();
  return *dir;
}

std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
  fs::path path = ScratchDir() + name;
  std::error_code error;
  // Errors here are ignored: an output file that cannot open writes nothing, yet the path is still
  // returned.
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path.string();
}

void ClearScratch() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(ScratchDir(), error))
    fs::remove_all(entry.path(), error);
}

namespace {

// An abort skips the removal at the end of the run.
[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "property broken: %s\n", what.c_str());
  std::error_code ignored;
  fs::remove_all(ScratchDir(), ignored);
  std::abort();
}

}  // namespace

void Require(bool holds, const char* what) {
  if (!holds) Broken(what);
}

void Require(bool holds, const char* what, const std::string& which) {
  if (!holds) Broken(std::string(what) + ": " + which);
}

}  // namespace vqfuzz
