/*
 * Tests the actions that add or remove whole lines of a block in the 640MT editor, and the tool
 * list that depends on a file. Each test opens a block, acts as the user and compares the complete
 * text that Finish returns, so lines that should stay untouched are checked too.
 */
#include "tests/editor/640mt/mt640_test.h"

namespace qvr::testing {
namespace {

constexpr ui::ControlId kRemoveSequences = 3038;
constexpr ui::ControlId kInsertSequences = 3039;

// Two rows, which puts the unit line of the blocks below in row 2.
const std::string kHead = Separator() + Line("0000", {{0, "ENr."}});

TEST_F(Mt640, TheSequencesOfAManualUnitAreInsertedAndRemoved) {
  const std::string unit = kHead + Line("2700", {{6, "FNL"}});
  Open(unit + Separator());
  user.Click(kInsertSequences);
  // clang-format off
  const std::string header = Line("0000", {{0, "SEQ"}, {8, "G"}, {20, "DATEN-1"}, {32, "DATEN-2"}, {44, "DATEN-3"},
                                           {56, "RADIUS"}, {77, "UPM"}, {87, "VORSCHUB"}, {97, "M"}, {107, "KOR"}});
  // clang-format on
  const std::string with_sequence = Finish();
  EXPECT_EQ(with_sequence, unit + header + Line("6300", {{1, "1"}}) + Separator());

  // Removing takes the sequence header along with the sequences, so the block is back to what it
  // was before the insertion.
  Open(with_sequence);
  user.Click(kRemoveSequences);
  EXPECT_EQ(Finish(), unit + Separator());
}

TEST_F(Mt640, AnotherMeasuringTypeStartsItsSequencesAgain) {
  // Going from BEI to WER drops the old AUS and 12., sets the stars, and replaces the 4100 lines
  // by a single 4300 under its own header.
  const std::string rebuilt =
      kHead + Line("0400", {{10, "WER"}, {87, "*"}, {91, "*"}, {95, "*"}}) +
      Line("0000", {{0, "SEQ"}, {87, "TOL-X"}, {97, "TOL-Z"}, {107, "WKZ.EINS"}}) +
      Line("4300", {{1, "1"}}) + Separator();
  const std::string old_lines = Line("0000", {{0, "SEQ"}}) + Line("4100") + Line("4100");
  // The unit is followed by old sequences, by the separator alone or by nothing. All three give
  // the same block, so a missing separator is added.
  for (const std::string& below : {old_lines + Separator(), Separator(), std::string()}) {
    Open(kHead + Line("0400", {{10, "BEI"}, {17, "AUS"}, {75, "12."}}) + below);
    SelectRow(2);
    user.Choose(3184, "WER");
    EXPECT_EQ(user.Items(3192), (Strings{"WK.1", "WK.2", "WK.3", "WK.4"}));
    user.Ok();
    EXPECT_EQ(Finish(), rebuilt);
  }
}

TEST_F(Mt640, MeasuringSequencesStayAfterCancelAndForTheSameType) {
  const std::string block = kHead + Line("0400", {{10, "BEI"}}) + Line("0000", {{0, "SEQ"}}) +
                            Line("4100", {{17, "5."}}) + Separator();
  Open(block);
  SelectRow(2);
  user.Choose(3184, "CKO");
  // The cancelled CKO must leave no trace: choosing BEI again is then no change of type, and the
  // 5. in the sequence stays.
  user.Cancel();
  SelectRow(2);
  user.Choose(3184, "BEI");
  user.Ok();
  EXPECT_EQ(Finish(), block);
}

TEST_F(Mt640, ToolsAreOfferedOnlyWithoutAToolFile) {
  OpenLine("1800", {});
  EXPECT_EQ(user.Items(24041), (Strings{"DRE", "NUT", "GEW", "BHR", "GBH", "SON", "MTS"}));
  user.CloseAll();

  // The file is empty, yet its presence alone empties the list. The tool already in the line is
  // still written back.
  files.Put("C:\\QVR\\640_MT\\Toldat01.i64", "");
  OpenLine("1800", {{87, "DRE"}});
  EXPECT_EQ(user.Items(24041), Strings{});
  ExpectWritten({{87, "DRE"}});
}

}  // namespace
}  // namespace qvr::testing
