/*
 * Drives the line dialogs for turning units, a tap and a contour line through a simulated user.
 * Each test opens one line with OpenLine, giving a line code and the texts to place at certain
 * columns, then works the controls by their numbers. ExpectWritten at the end compares the line
 * that comes back, so a rule shows up as columns that were filled, starred or emptied along the
 * way.
 */
#include "tests/editor/640mt/mt640_test.h"

namespace qvr::testing {
namespace {

TEST_F(Mt640, OnlyAnInsideBarHasAThirdCycle) {
  OpenLine("1000", {{10, "AUSi"}, {16, "*"}, {103, "PLAi"}});
  user.Choose(6088, "INi");
  EXPECT_EQ(user.Items(6090), (Strings{"0", "1"}));
  user.Choose(6088, "IN");
  user.Choose(6090, "2");
  user.Choose(6105, "DRE");
  user.Choose(6106, "AUS");
  user.Type(6112, "b");
  ExpectWritten({{10, "IN"}, {16, "2"}, {99, "DRE AUS B"}});
}

TEST_F(Mt640, TheCycleOfATurningUnitDecidesItsFields) {
  const struct {
    const char* code;
    ui::ControlId cycles;
    const char* cycle;
    std::vector<size_t> starred;
  } kCases[] = {
      {"1400", 6203, "0i", {89}},
      {"1400", 6203, "2", {69}},
      {"1500", 6236, "0", {49, 59, 99, 103, 107}},
      {"1500", 6236, "5", {39, 59, 99, 103, 107}},
      {"1600", 6280, "3i", {29, 39, 49}},
  };
  for (const auto& [code, cycles, cycle, starred] : kCases) {
    // For 1500 with cycle "0" the expected line holds "0" at column 16 and "*" at 49, 59, 99, 103
    // and 107.
    std::string expected = ComposeLine({{16, cycle}});
    for (const size_t column : starred) expected[column] = '*';
    OpenLine(code, {});
    user.Choose(cycles, cycle);
    ExpectWritten({{0, expected}});
    user.CloseAll();
  }
}

TEST_F(Mt640, AToolThatARuleEmptiesIsNoLongerShown) {
  OpenLine("1500", {{16, "1"}, {99, "NUT AUS A NUT IN  B"}});
  user.Choose(6236, "2");
  EXPECT_EQ(user.Text(24028), "");
  EXPECT_EQ(user.Text(24029), "");
  // The first tool, "NUT AUS A ", fills the ten columns from 99 and goes; the second keeps its
  // place at 109.
  ExpectWritten({{16, "2"}, {109, "NUT IN  B"}});
}

TEST_F(Mt640, OnlyATapNamedGboAsksForItsThread) {
  OpenLine("1700", {{6, "BOH"}});
  user.Type(6305, "8");
  ExpectWritten({{6, "BOH"}, {19, "8"}});
  user.CloseAll();

  OpenLine("1700", {{6, "GBO"}});
  user.Focus(6305);
  user.Enter(3095, "10");
  user.Click(3102);
  user.Ok();
  EXPECT_EQ(user.Focused(), 6307);
  ExpectWritten({{6, "GBO"}, {19, "M 10"}});
}

TEST_F(Mt640, AContourHasAShorterTypeAndNoSignInItsRadius) {
  OpenLine("5000", {{8, "LIN"}, {12, "x"}, {27, "*"}, {77, "*"}});
  user.Choose(3356, "VEX");
  user.Type(3366, "-2");
  user.Type(3373, "-3");
  ExpectWritten({{8, "VEX"}, {12, "x"}, {47, "-2"}, {77, "3"}});
}

}  // namespace
}  // namespace qvr::testing
