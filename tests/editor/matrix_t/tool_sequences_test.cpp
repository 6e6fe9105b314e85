#include "tests/editor/matrix_t/matrix_t_test.h"

namespace qvr::testing {
namespace {

constexpr ui::ControlId kTools = 3054;

TEST_F(MatrixT, ACentreDrillFromTheToolFileKeepsItsSuffixOutOfTheCuttingAngle) {
  std::string tool = "\1" + std::string(255, '\0');
  tool.replace(8, 3, "\x01\x03\x02").replace(20, 3, "\x40\x42\x0F");  // on the face, "B", 1 mm
  files.Put("C:\\QVR\\Matrix_T\\Tooldata.dbd", std::string(252, '\0') + tool);
  OpenLine("B000", {{0, "F1"}, {6, "BOHRER"}, {15, "AUS"}, {30, "2"}, {83, "SPAN"}, {127, "8"}},
           Line("2000"));
  EXPECT_EQ(user.Text(3652), "WKZ-Ebene");
  user.ChooseRow(kTools, 0);
  EXPECT_EQ(user.Text(3655), "PLA");
  EXPECT_EQ(user.Items(3671), (Strings{"118", "90", "60"}));
  user.Choose(3672, "KRS.F");
  EXPECT_EQ(user.Text(3652), "Zentrierbohrerzyklus");
  ExpectWritten({{0, "F1"},
                 {6, "ZE.BOH."},
                 {15, "PLA"},
                 {20, "1."},
                 {29, "B"},
                 {47, "*"},
                 {59, "*"},
                 {71, "*"},
                 {95, "KRS.F"}});
}

TEST_F(MatrixT, ATapAsksForItsThreadAndTakesTypedCuttingValues) {
  OpenLine("B000", {{6, "GEW.BOHR"}, {20, "M 8."}, {71, "*"}, {83, "0.5"}}, Line("2400"));
  EXPECT_EQ(user.Text(3671), "0.5");
  user.Focus(3657);
  ASSERT_EQ(user.DialogId(), editor.thread_dialog.dialog);
  user.Cancel();
  EXPECT_EQ(user.Focused(), 3658);
  user.Type(3658, "1a");
  user.Type(3672, "1,25");
  ExpectWritten({{6, "GEW.BOHR"}, {20, "M 8."}, {29, "A"}, {71, "*"}, {83, "0.5"}, {95, "1.25"}});
}

TEST_F(MatrixT, ACuttingValueIsPreselectedByItsBeginningAndChangedOnlyByTheUser) {
  OpenLine("B000", {{6, "ZE.BOH."}, {83, "9"}, {95, "KRS"}}, Line("2000"));
  EXPECT_EQ(user.Text(3671), "90");
  EXPECT_EQ(user.Text(3672), "KRS.F");
  ExpectWritten({{6, "ZE.BOH."}, {83, "9"}, {95, "KRS"}});

  SelectRow(1);
  user.Type(3671, "90");
  user.Choose(3672, "KRS.F");
  ExpectWritten({{6, "ZE.BOH."}, {83, "90"}, {95, "KRS.F"}});
}

TEST_F(MatrixT, ANewLineToolHasASideOnlyOnAClosedContour) {
  for (const auto& [unit, side] : {std::pair("4100", "*"), {"4300", ""}}) {
    OpenLine("B100", {{0, "F"}, {6, "KUGELFR"}, {59, "LINKS"}, {71, "G01"}, {107, "90"}},
             Line(unit));
    EXPECT_EQ(user.Focused(), ui::kOk);
    user.Choose(kTools, "SCHAFTFR");
    EXPECT_EQ(user.Text(24421), "");
    ExpectWritten(
        {{0, "F"}, {6, "SCHAFTFR"}, {35, "?"}, {47, "?"}, {59, side}, {83, "*"}, {95, "*"}});
    user.CloseAll();
  }
}

TEST_F(MatrixT, AChamferToolHasNoMarkerAndItsSuccessorRoughsInSteps) {
  OpenLine("B200", {{0, "F"}, {6, "KRS.FRA"}}, Line("6300"));
  EXPECT_FALSE(user.IsEnabled(25334));
  user.Choose(kTools, "ZE.BOH.");
  ExpectWritten({{6, "ZE.BOH."}, {35, "?"}, {44, "?"}, {89, "*"}});

  SelectRow(1);
  user.Choose(kTools, "SCHAFTFR");
  EXPECT_TRUE(user.IsChecked(25334));
  user.Enter(25326, "3");
  user.Choose(25323, "G00");
  EXPECT_FALSE(user.IsEnabled(25324));
  user.Choose(25323, "G01");
  user.Choose(25324, "HELIX");
  ExpectWritten({{0, "R"},
                 {6, "SCHAFTFR"},
                 {35, "?"},
                 {44, "?"},
                 {62, "G01"},
                 {71, "HELIX"},
                 {80, "*"},
                 {89, "3"}});
}

TEST_F(MatrixT, AFaceMillHasWiderFieldsAndNeverPlunges) {
  OpenLine("B200", {{6, "PLANFR"}, {47, "-123456.7891"}, {83, "2."}, {95, "40."}}, Line("6100"));
  EXPECT_EQ(user.Items(25322).size(), 4u);
  user.Choose(25322, "EIN-Y");
  user.Choose(25323, "G01");
  EXPECT_FALSE(user.IsEnabled(25324));
  EXPECT_FALSE(user.IsEnabled(25325));
  user.Click(25335);
  EXPECT_EQ(user.Text(25333), "Bearbeitungsart");
  ExpectWritten({{0, "F"},
                 {6, "PLANFR"},
                 {47, "-123456.7891"},
                 {59, "EIN-Y"},
                 {71, "G01"},
                 {83, "*"},
                 {95, "40."}});
}

TEST_F(MatrixT, RoughingAndFinishingNeedOtherFieldsInEachTurningUnit) {
  const auto click = [&](const char* unit, ui::ControlId button, Placed expected) {
    SCOPED_TRACE(unit);
    OpenLine("B400", {{35, "1"}, {47, "2"}, {83, "3"}, {95, "4"}}, Line(unit));
    user.Click(button);
    ExpectWritten(expected);
    user.CloseAll();
  };
  click("3000", 3355, {{0, "F"}, {35, "*"}, {47, "*"}});
  click("3100", 3354, {{0, "R"}, {35, "0"}, {83, "*"}, {95, "*"}});
  click("3300", 3355, {{0, "F"}, {35, "1"}, {47, "*"}, {83, "3"}});
  click("3500", 3354, {{0, "R"}, {35, "1"}, {83, "*"}, {95, "4"}});
}

TEST_F(MatrixT, ThreadingAndDrillingHavePatternsButNoMarker) {
  const auto choose = [&](const char* unit, const char* pattern, Placed expected) {
    SCOPED_TRACE(pattern);
    OpenLine("B400", {{0, "R"}, {47, "1"}, {59, "2"}, {71, "3"}}, Line(unit));
    EXPECT_FALSE(user.IsEnabled(3354));
    user.Choose(3332, pattern);
    ExpectWritten(expected);
    user.CloseAll();
  };
  choose("3400", "0i", {{35, "0i"}, {47, "*"}, {71, "3"}});
  choose("3400", "2", {{35, "2"}, {59, "*"}, {71, "3"}});
  choose("3600", "3", {{35, "3"}, {47, "*"}, {59, "*"}, {71, "*"}});
  choose("3600", "4i", {{35, "4i"}});
}

}  // namespace
}  // namespace qvr::testing
