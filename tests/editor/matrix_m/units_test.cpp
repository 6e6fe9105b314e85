#include "tests/editor/matrix_m/matrix_m_test.h"

namespace qvr::testing {
namespace {

enum : ui::ControlId { kHcn = 5203, kVrx };

TEST_F(MatrixM, TheMaterialComesFromTheMachinesOwnFile) {
  files.Put("C:\\QVR\\Matrix_M\\Cutcnd.dbd", std::string(1452, 'x') + "AlSi9");
  OpenLine("0100", {{6, "15CrMo5"}});
  user.Focus(21107);
  EXPECT_EQ(user.Title(), "Wertliste MAT");
  user.Choose(21002, "AlSi9");
  user.Ok();
  ExpectWritten({{6, "AlSi9"}});
}

TEST_F(MatrixM, AStoredOriginHasNoCoordinates) {
  OpenLine("0200", {{17, "1"}, {37, "5."}});
  user.Choose(5003, "G55");
  EXPECT_FALSE(user.IsEnabled(5009));
  user.Choose(5003, "");
  user.Type(5009, "-1,5a");
  ExpectWritten({{17, "1"}, {87, "-1.5"}});
}

TEST_F(MatrixM, NoTailOfALongProgramNameStaysInTheEndUnit) {
  OpenLine("0400", {{17, "0"}, {57, "HOUSING-SECOND-SETUP"}, {77, "1"}});
  EXPECT_EQ(user.Text(5006), "HOUSING-SECOND-SETUP");
  user.Choose(5002, "1");
  ExpectWritten({{17, "1"}, {37, "*"}, {57, "*"}, {77, "*"}});
}

TEST_F(MatrixM, IndexingLosesValuesOnlyWhenTheKindOfMachineIsClicked) {
  OpenLine("0C00", {{53, "90."}, {65, "*"}, {77, "45."}, {89, "*"}});
  EXPECT_TRUE(user.IsChecked(kVrx));
  ExpectWritten({{53, "90."}, {65, "*"}, {77, "45."}, {89, "*"}});

  SelectRow(0);
  user.Click(kHcn);
  EXPECT_EQ(user.Text(5008), "RECHTS");
  ExpectWritten({{53, "*"}, {65, "*"}, {89, "RECHTS"}});

  SelectRow(0);
  EXPECT_TRUE(user.IsChecked(kHcn));
  user.Click(kVrx);
  user.Enter(5006, "30");
  ExpectWritten({{65, "30"}, {77, "*"}, {89, "*"}});
}

TEST_F(MatrixM, ANewSensorEmptiesTheRestOfTheMeasuringUnit) {
  OpenLine("0800", {{15, "A VERY OLD PROBE"}, {31, "5."}, {40, "A3"}, {51, "1"}, {71, "*"}});
  user.Choose(22232, "TASTER");
  EXPECT_EQ(user.Text(5006), "");
  ExpectWritten({{15, "TASTER"}, {71, "*"}});
}

TEST_F(MatrixM, TheKindOfMeasurementDecidesWhichDistancesApply) {
  OpenLine("A200", {{6, "FLA-X"}, {27, "1."}, {77, "5."}, {87, "*"}, {97, "*"}});
  user.Choose(5001, "TAS-X");
  user.Enter(5008, "20");
  EXPECT_EQ(user.Text(21829), "Durchmesser/Breite");
  ExpectWritten({{6, "TAS-X"}, {77, "*"}, {87, "20"}});
}

TEST_F(MatrixM, AGCodeLineTakesDecimalsEverywhere) {
  OpenLine("A100", {});
  EXPECT_EQ(user.Control(5009).selection, 0u);  // the empty entry
  user.Choose(5001, "95");
  user.Choose(5009, "Z");
  user.Type(5010, "-2");
  EXPECT_EQ(user.Text(21635), "Daten 4");
  user.Type(5015, "1,5");
  ExpectWritten({{8, "95"}, {54, "Z"}, {56, "-2"}, {90, "1.5"}});
}

TEST_F(MatrixM, ATappingUnitAsksForItsThread) {
  OpenLine("2700", {{17, "M 6."}});
  user.Focus(5002);
  ASSERT_EQ(user.DialogId(), 31000);
  user.Click(3093);
  EXPECT_EQ(user.Items(3098), (Strings{"1/2", "1/4", "1/8", "1/16"}));
  user.Choose(3098, "1/2");
  user.Enter(3101, "1");
  user.Click(3102);
  user.Ok();
  user.Choose(5011, "1");
  ExpectWritten({{17, "PF 1H"}, {107, "1"}});
}

TEST_F(MatrixM, TheTornadoCycleHasPitchesInPlaceOfAHole) {
  OpenLine("2600", {{17, "0"}, {67, "8."}, {87, "*"}, {97, "*"}});
  user.Enter(5003, "30");
  user.Choose(5002, "1");
  ExpectWritten({{17, "1"}, {27, "30"}, {67, "*"}, {77, "*"}});
}

TEST_F(MatrixM, TheROfARoundedEdgeStaysInItsColumn) {
  const struct {
    const char* code;
    size_t column;
    std::string_view value;
  } cases[] = {{"4200", 97, ""}, {"4400", 77, "  5."}, {"5100", 37, "123456.78"}, {"5300", 37, ""}};
  for (const auto& [code, column, value] : cases) {
    OpenLine(code, {{column, value}, {column + 9, "R2."}});
    ExpectWritten({{column, Trim(value)}, {column + 9, "R2."}});
    user.CloseAll();
  }
}

}  // namespace
}  // namespace qvr::testing
