/*
 * Tests the shape and tool lines of the 640MT editor, whose fields depend on the unit above them.
 * Where that matters, OpenLine takes the unit line as its third argument. Choosing another shape
 * or tool sets the fields anew, and the tests compare which columns are cleared, starred or kept.
 */
#include "tests/editor/640mt/mt640_test.h"

namespace qvr::testing {
namespace {

constexpr ui::ControlId kHint = 5200;
constexpr ui::ControlId kTools = 5201;

TEST_F(Mt640, ThePatternOfThreePlanesIsTitledWithThatOfItsUnit) {
  OpenLine("B900", {}, Line("3000", {{17, "/C"}}));
  EXPECT_EQ(user.Title(), "Punkte /C FRM Sequenz");
  user.Choose(3957, "PKT");
  ExpectWritten({{8, "PKT"}, {47, "*"}, {57, "*"}, {67, "*"}, {72, "1"}});
}

TEST_F(Mt640, ASlashYPatternKeepsAllTenDigitsOfItsCorrection) {
  // With its sign and point the value fills ten columns, and it must come back uncut after the
  // shape changes.
  OpenLine("BF00", {{8, "PKT"}, {17, "-1234.5678"}, {47, "5."}, {102, "0"}});
  user.Choose(5001, "LNE");
  user.Enter(5010, "3");
  EXPECT_EQ(user.Text(kHint), "Anzahl");
  ExpectWritten({{8, "LNE"},
                 {17, "-1234.5678"},
                 {47, "5."},
                 {67, "*"},
                 {77, "*"},
                 {82, "3"},
                 {87, "*"},
                 {102, "*"},
                 {107, "0"},
                 {112, "1"}});
}

TEST_F(Mt640, ARectangleHasOneCornerAndInSlashYBothCorrections) {
  OpenLine("C700", {{8, "KRS"}, {17, "*"}, {27, "4."}, {87, "9"}});
  user.Choose(5001, "VIE");
  user.Enter(5002, "1");
  user.Enter(5003, "2");
  user.Enter(5013, "3");
  EXPECT_EQ(user.Text(kHint), "EckeR");
  // The corner's letter stands in column 76, just before its value, so R and 3 are written as one
  // text. The correction in column 87 is kept.
  ExpectWritten({{8, "VIE"}, {17, "1"}, {27, "2"}, {76, "R3"}, {87, "9"}});
}

TEST_F(Mt640, TheFinishingValueOfAnElementFollowsItsCorner) {
  OpenLine("C800", {{7, "LINIE"}, {107, "0.1"}, {117, "9"}});
  user.Choose(5001, "RECHTS");
  user.Choose(5015, "v");
  user.Enter(5016, "4");
  user.Click(5202);
  // The v stands in column 106, and the 4 beside it replaces the old 0.1 at 107. The click on 5202
  // sets the S in column 0.
  ExpectWritten({{0, "S"}, {7, "RECHTS"}, {17, "*"}, {106, "v4"}, {117, "9"}});
}

TEST_F(Mt640, ATapOpensWithItsThreadAndANewToolLeavesForeignColumnsAlone) {
  OpenLine("B000", {{6, "GEW.BOHR"}, {15, "a"}, {20, "M 6."}, {30, "b"}, {123, "8"}, {127, "c"}},
           Line("3400"));
  // The thread dialog has to be on top here, or the steps below would act on the wrong dialog.
  ASSERT_EQ(user.DialogId(), editor.thread_dialog.dialog);
  user.Cancel();
  user.Choose(kTools, "H.SCHNIT");
  EXPECT_EQ(user.Text(5000), "H.SCHNIT");
  // The thread at 20 and the 8 at 123 belonged to the old tool and go. The letters at 15, 30 and
  // 127 lie in columns that the new tool does not set, and stay.
  ExpectWritten(
      {{6, "H.SCHNIT"}, {15, "a"}, {30, "b"}, {59, "*"}, {83, "*"}, {95, "*"}, {127, "c"}});
}

TEST_F(Mt640, TheUnitDecidesWhichFieldsANewMillNeeds) {
  // Line code and tool alone do not settle the stars: SCHAFTFR in a B200 line gets one for the
  // method under 7E00, but one for the step under 7B00. The marker R goes with the tool and is
  // missing for KRS.FRA.
  const struct {
    const char *unit, *code, *old_tool, *tool, *marker, *method, *feed, *step, *radial_step;
  } cases[] = {
      // clang-format off
      {"6800", "B100", "KUGELFR", "SCHAFTFR", "R", "*", "",  "",  "*"},
      {"6B00", "B100", "KUGELFR", "SCHAFTFR", "R", "",  "",  "",  "*"},
      {"7800", "B200", "KUGELFR", "PLANFR",   "R", "",  "*", "",  ""},
      {"7E00", "B200", "KUGELFR", "SCHAFTFR", "R", "*", "",  "",  ""},
      {"7B00", "B200", "KUGELFR", "KRS.FRA",  "",  "",  "",  "*", "*"},
      {"7B00", "B200", "KRS.FRA", "SCHAFTFR", "R", "",  "",  "*", ""},
      // clang-format on
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Join({c.unit, " ", c.tool}));
    OpenLine(c.code, {{6, c.old_tool}, {59, "LINKS"}, {113, "0.2"}}, Line(c.unit));
    user.Choose(kTools, c.tool);
    // LINKS and the 0.2 at column 113 were the old tool's values, and neither may remain.
    ExpectWritten({{0, c.marker},
                   {6, c.tool},
                   {35, "?"},
                   {47, "?"},
                   {59, c.method},
                   {71, c.feed},
                   {83, c.step},
                   {95, c.radial_step}});
    user.CloseAll();
  }
}

TEST_F(Mt640, ABoxThatTakesTypingShowsItsOwnValue) {
  OpenLine("B000", {{6, "ZE.BOH."}, {83, "6"}}, Line("3000"));
  EXPECT_EQ(user.Items(5010), (Strings{"118", "90", "60"}));
  // The 6 is also how 60 begins, so a box that matched list entries by their start would show the
  // wrong value.
  EXPECT_EQ(user.Text(5010), "6");
}

}  // namespace
}  // namespace qvr::testing
