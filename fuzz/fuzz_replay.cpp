// The test suite's driver of a fuzz target, in place of libFuzzer's: the target's entry point
// fed each file named and each file of each folder named (in name order), once, as libFuzzer
// replays a corpus. Every input's path is printed before it runs, so a crash, a sanitiser report
// or a broken property (which aborts) comes right after the name of the input that shows it.
//   fuzz_<target> <file or folder> ...
// Exits 0 when every input ran, and 1 when a path names nothing, when an input cannot be read,
// when no input is found at all or when the entry point gives other than 0 or -1.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Only the targets that must set themselves up before the first input define it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

// The files the arguments name, a folder's in name order; false on a path that names nothing.
bool Inputs(int argc, char** argv, std::vector<fs::path>& inputs) {
  for (int i = 1; i < argc; ++i) {
    const fs::path path = argv[i];
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
      inputs.push_back(path);
    } else if (fs::is_directory(path, error)) {
      std::vector<fs::path> files;
      for (const auto& entry : fs::directory_iterator(path, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else {
      std::fprintf(stderr, "%s: no such file or folder\n", argv[i]);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  if (!Inputs(argc, argv, inputs)) return 1;
  if (inputs.empty()) {
    std::fprintf(stderr, "no input to run\n");
    return 1;
  }
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  for (const fs::path& input : inputs) {
    std::fprintf(stderr, "input %s\n", input.c_str());
    // Exactly the input's size, as libFuzzer gives it, so that a read past its end is caught
    // where the sanitisers look.
    std::error_code error;
    const size_t size = fs::file_size(input, error);
    const auto data = std::make_unique<uint8_t[]>(size);
    std::ifstream in(input, std::ios::binary);
    if (error || !in.read(reinterpret_cast<char*>(data.get()), static_cast<std::streamsize>(size))) {
      std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
      return 1;
    }
    const int result = LLVMFuzzerTestOneInput(data.get(), size);
    if (result != 0 && result != -1) {
      std::fprintf(stderr, "%s: the target gave %d\n", input.c_str(), result);
      return 1;
    }
  }
  std::fprintf(stderr, "%zu inputs, no finding\n", inputs.size());
  return 0;
}
