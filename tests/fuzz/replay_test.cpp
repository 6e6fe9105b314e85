#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tests/fuzz/targets.h"
#include "tests/fuzz/throw_count.h"

namespace qvr::testing {
namespace {

// Runs the target and gives the number of exceptions that were thrown, caught or not.
size_t ThrowsOf(const FuzzTarget& target, std::string_view input) {
  const size_t before = ThrowsSoFar();
  target.run(input);
  return ThrowsSoFar() - before;
}

// `./dev fuzz` leaves such an input in failed/, under a name that begins with its target's.
TEST(Fuzzing, InputsThatOnceFailedPass) {
  for (const auto& entry : std::filesystem::directory_iterator(FAILED_INPUTS)) {
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string input(std::istreambuf_iterator<char>(file), {});
    for (const FuzzTarget& target : FuzzTargets()) {
      if (!entry.path().filename().string().starts_with(target.name)) continue;
      size_t throws = 0;
      EXPECT_NO_THROW(throws = ThrowsOf(target, input)) << entry.path();
      EXPECT_EQ(throws, 0u) << entry.path();
    }
  }
}

// The kinds of damage that a file or a host may bring: a byte changed, bytes missing, a text cut
// short, and fields that are empty, signs alone, no numbers or too large.
std::string Damaged(std::string input, std::minstd_rand& random) {
  constexpr std::string_view kOddTexts[] = {"", "*", "-", ".", "?", "x", "1e99", "99999999999"};
  const size_t at = input.empty() ? 0 : random() % input.size();
  switch (random() % 4) {
    case 0:
      if (!input.empty()) input[at] = static_cast<char>(random());
      return input;
    case 1:
      return input.erase(at, random() % 40);
    case 2:
      return input.substr(0, at);
    default:
      return input.insert(at, kOddTexts[random() % std::size(kOddTexts)]);
  }
}

TEST(Fuzzing, NoInputMakesATargetThrowEvenWhereItCatches) {
  constexpr size_t kInputsPerTarget = 600;
  std::minstd_rand random(1);
  for (const FuzzTarget& target : FuzzTargets()) {
    const std::vector<std::string> seeds = target.seeds();
    for (size_t i = 0; i < std::max(kInputsPerTarget, seeds.size()); ++i) {
      const std::string& seed = seeds[i % seeds.size()];
      const std::string input = i < seeds.size() ? seed : Damaged(seed, random);
      size_t throws = 0;
      EXPECT_NO_THROW(throws = ThrowsOf(target, input)) << target.name << " " << i;
      EXPECT_EQ(throws, 0u) << target.name << " " << i;
    }
  }
}

}  // namespace
}  // namespace qvr::testing
