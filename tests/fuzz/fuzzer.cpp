// fuzzer CORPUS [libFuzzer's options]: the name of the corpus folder names the target.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/fuzz/targets.h"
#include "tests/fuzz/throw_count.h"

namespace {

void (*run_target)(std::string_view) = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::filesystem::path corpus = *argc > 1 ? (*argv)[1] : "";
  for (const qvr::testing::FuzzTarget& target : qvr::testing::FuzzTargets()) {
    if (corpus.filename() != target.name) continue;
    run_target = target.run;
    std::filesystem::create_directories(corpus);
    int number = 0;
    for (const std::string& seed : target.seeds()) {
      std::ofstream(corpus / ("seed-" + std::to_string(++number)), std::ios::binary) << seed;
    }
  }
  if (!run_target) throw std::invalid_argument("no target is named " + corpus.filename().string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t throws = qvr::testing::ThrowsSoFar();
  run_target({reinterpret_cast<const char*>(data), size});
  // Also an exception that the code catches itself counts as a failure of the input.
  if (qvr::testing::ThrowsSoFar() != throws) std::abort();
  return 0;
}
