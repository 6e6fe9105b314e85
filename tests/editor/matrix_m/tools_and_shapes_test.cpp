#include "tests/editor/matrix_m/matrix_m_test.h"

namespace qvr::testing {
namespace {

using namespace std::string_literals;

enum : ui::ControlId { kHint = 5200, kTools, kStartPoint, kRoughing, kFinishing };

TEST_F(MatrixM, ACentreDrillFromTheToolFileBringsItsAngle) {
  std::string centre_drill = "\1" + std::string(255, '\0');
  centre_drill.replace(8, 3, "\x01\x02\x03").replace(20, 4, "\x20\xB3\x81\x00"s);
  centre_drill.replace(52, 4, "\xA7\xBB\x0D\x00"s);  // 90.0007 degrees
  std::string drill = centre_drill;
  drill[8] = 2;
  files.Put("C:\\QVR\\Matrix_M\\Tooldata.dbd", std::string(252, '\0') + centre_drill + drill);

  OpenLine("B000", {{6, "SCHAFTFR   old"}, {30, "1"}, {127, "8"}}, Line("2000"));
  EXPECT_EQ(user.Items(kTools), (Strings{"BOHRER    8.5       C         ",
                                         "ZE.BOH.   8.5       C         90        "}));
  user.ChooseRow(kTools, 0);
  EXPECT_EQ(user.Items(5009), (Strings{"BOHR", "SPAN", "ENTS", "AUTO"}));
  user.ChooseRow(kTools, 1);
  user.Type(5003, "7d");
  ExpectWritten(
      {{6, "ZE.BOH."}, {20, "8.5"}, {29, "D"}, {47, "*"}, {59, "*"}, {71, "*"}, {83, "90"}});
}

TEST_F(MatrixM, OnlyThePeckingAndPlanetCyclesOfATapTakeAValue) {
  OpenLine("B000", {{6, "GEW.BOHR"}, {59, "ENTS"}, {71, "3."}}, Line("2400"));
  user.Choose(5007, "GBO");
  EXPECT_EQ(user.Text(5008), "*");
  EXPECT_FALSE(user.IsEnabled(5008));
  user.Choose(5007, "BOHRGE");
  user.Enter(5008, "1.5");
  ExpectWritten({{6, "GEW.BOHR"}, {59, "BOHRGE"}, {71, "1.5"}});
}

TEST_F(MatrixM, ToolLinesKnowToolsAndCyclesByTheirTranslatedNames) {
  files.Put("C:\\QVR\\QVR.cfg", "[Common]\nLang|ENG\n");
  loader.string_tables[FakeLoader::kEnglish] = {{15094, "PCK1"}, {15097, "PECK"}, {15124, "TAP"}};
  OpenLine("B000", {}, Line("2400"));
  user.Choose(kTools, "TAP");
  EXPECT_EQ(user.Items(5007), (Strings{"GBO", "PECK", "BOHRGE"}));
  user.Focus(5002);
  ASSERT_EQ(user.DialogId(), 31000);
  user.Cancel();
  ExpectWritten({{6, "TAP"}, {71, "*"}});
}

TEST_F(MatrixM, ALineToolRoughsOrFinishesUnlessItChamfers) {
  OpenLine("B100", {{0, "F"}, {6, "KUGELFR"}}, Line("4300"));
  EXPECT_EQ(user.Text(kFinishing), "schlichten");
  EXPECT_EQ(user.Items(5007), (Strings{"RECHTS", "LINKS"}));
  user.Choose(kTools, "SCHAFTFR");
  EXPECT_EQ(user.Text(5009), "*");
  user.Click(kRoughing);
  ExpectWritten({{0, "R"}, {6, "SCHAFTFR"}, {35, "?"}, {47, "?"}, {95, "*"}});
  user.CloseAll();

  OpenLine("B100", {{0, "F"}}, Line("5000"));
  user.Choose(kTools, "KRS.FRA");
  EXPECT_FALSE(user.IsEnabled(kRoughing));
  ExpectWritten({{6, "KRS.FRA"}, {35, "?"}, {47, "?"}, {59, "*"}, {83, "*"}, {95, "*"}});
}

TEST_F(MatrixM, OnlyAFaceToolThatPlungesHasColumnsForIt) {
  OpenLine("B200", {{6, "A LONG NAME 14"}}, Line("6300"));
  user.Choose(5008, "G01");
  user.Choose(5009, "HELIX");
  user.Enter(5011, "2");
  ExpectWritten(
      {{0, "R"}, {6, "A LONG NAME 14"}, {62, "G01"}, {71, "HELIX"}, {80, "*"}, {89, "2"}});
  user.CloseAll();

  OpenLine("B200", {{6, "A LONG NAME 14"}}, Line("6100"));
  user.Choose(5007, "EIN-Y");
  user.Choose(5008, "G01");
  EXPECT_FALSE(user.IsEnabled(5009) || user.IsEnabled(5010));
  user.Enter(5011, "2");
  ExpectWritten({{0, "R"}, {6, "A LONG NAME"}, {59, "EIN-Y"}, {71, "G01"}, {83, "2"}});
}

TEST_F(MatrixM, AnotherPatternKeepsItsStartAndReturnPoints) {
  OpenLine("C000", {{8, "PKT"}, {26, "5."}, {44, "*"}, {89, "*"}, {107, "2"}, {125, "1"}});
  user.Focus(5012);
  EXPECT_EQ(user.Text(kHint), "WKZ Bewegung: simu 0 / y-x 1 / x-y 2");
  user.Choose(5001, "LNE");
  user.Type(5010, "-1,2");
  // clang-format off
  ExpectWritten({{8, "LNE"}, {26, "5."}, {53, "*"}, {71, "*"}, {80, "0"}, {89, "12"}, {98, "*"}, {107, "*"},
                 {116, "0"}, {125, "1"}});
  // clang-format on
}

TEST_F(MatrixM, ACircleHasNoCornersAndThoseOfARectangleAreRoundByDefault) {
  OpenLine("C100", {{7, "KRS"}, {37, "9."}, {47, "4."}, {56, "C2."}});
  EXPECT_FALSE(user.IsEnabled(5005) || user.IsEnabled(5006));
  ExpectWritten({{7, "KRS"}, {37, "9."}, {47, "*"}, {57, "*"}, {67, "*"}, {77, "*"}, {87, "*"}});

  SelectRow(0);
  user.Choose(5001, "VIE");
  user.Choose(5006, "C");
  user.Enter(5009, "5");
  ExpectWritten({{7, "VIE"}, {56, "C"}, {66, "R5"}});
}

TEST_F(MatrixM, AnotherElementKeepsOnlyTheStartPointFlag) {
  OpenLine("C200", {{0, "S"}, {7, "LINIE"}, {17, "3."}, {67, "OBEN"}, {76, "C1."}});
  EXPECT_TRUE(user.IsChecked(kStartPoint));
  user.Choose(5001, "LINKS");
  user.Enter(5004, "8");
  EXPECT_EQ(user.Text(kHint), "Radius");
  ExpectWritten({{0, "S"}, {7, "LINKS"}, {37, "8"}});
}

}  // namespace
}  // namespace qvr::testing
