#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/fuzz/targets.h"

namespace qvr::testing {
namespace {

// `./dev fuzz` leaves such an input in failed/, under a name that begins with its target's.
TEST(Fuzzing, InputsThatOnceFailedPass) {
  for (const auto& entry : std::filesystem::directory_iterator(FAILED_INPUTS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string input(std::istreambuf_iterator<char>(file), {});
    for (const FuzzTarget& target : FuzzTargets()) {
      if (!entry.path().filename().string().starts_with(target.name)) continue;
      EXPECT_NO_THROW(target.run(input)) << entry.path();
    }
  }
}

}  // namespace
}  // namespace qvr::testing
