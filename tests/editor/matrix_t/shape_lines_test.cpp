#include "tests/editor/matrix_t/matrix_t_test.h"

namespace qvr::testing {
namespace {

TEST_F(MatrixT, AnArcOfHolesHasTheFieldsThatASinglePointLacks) {
  OpenLine("B802",
           {{1, "1"}, {8, "BOG"}, {16, "x-5."}, {47, "2"}, {57, "6"}, {77, "0"}, {82, "0"}});
  EXPECT_EQ(user.Title(), "Punkte ZC FRM Sequenz");
  user.Choose(3937, " ");
  user.Choose(3936, "PKT");
  EXPECT_FALSE(user.IsEnabled(3952));
  EXPECT_EQ(user.Text(3952), "");
  ExpectWritten(
      {{1, "1"}, {8, "PKT"}, {17, "-5."}, {47, "2"}, {57, "*"}, {67, "*"}, {77, "*"}, {82, "1"}});

  SelectRow(0);
  user.Choose(3936, "BOG");
  user.Choose(3940, "y");
  user.Enter(3948, "4");
  ExpectWritten(
      {{1, "1"}, {8, "BOG"}, {17, "-5."}, {26, "y"}, {47, "2"}, {57, "4"}, {77, "1"}, {82, "1"}});
}

TEST_F(MatrixT, ThePatternTypeDecidesTheFieldsAndTheirHints) {
  OpenLine("BB02", {{8, "PKT"}, {37, "-3."}, {47, "*"}, {72, "*"}});
  user.Choose(3976, "LNE");
  user.Focus(3990);
  EXPECT_EQ(user.Text(3995), "Winkel zw. Z-Achse + Bearbeitung");
  user.Choose(3976, "RTW");
  user.Enter(3959, "3");
  EXPECT_EQ(user.Text(3995), "Anzahl X");
  ExpectWritten(
      {{8, "RTW"}, {37, "-3."}, {67, "0"}, {72, "3"}, {82, "*"}, {92, "0"}, {97, "0"}, {102, "1"}});
}

TEST_F(MatrixT, ACornerIsRoundedByDefaultAndHasNoLetterWithoutASize) {
  OpenLine("C102", {{8, "VIE"}, {27, "7."}, {76, "C"}, {87, "2."}, {96, "C3."}, {107, "*"}});
  EXPECT_FALSE(user.IsEnabled(4056));
  user.Choose(24534, "y");
  user.Enter(4062, "40");
  EXPECT_EQ(user.Text(4052), "X-Wert Diagonalpunkt");
  ExpectWritten(
      {{8, "VIE"}, {27, "7."}, {57, "40"}, {66, "y"}, {86, "R2."}, {96, "C3."}, {106, "R*"}});
}

TEST_F(MatrixT, ACircleHasNoCornersAndANewShapeStartsAfresh) {
  OpenLine("C002", {{8, "KRS"}, {27, "30."}, {36, "?5."}, {106, "C1."}});
  for (const int id : {24514, 24529, 24518, 24525}) EXPECT_FALSE(user.IsEnabled(id)) << id;
  ExpectWritten({{8, "KRS"}, {27, "30."}, {36, "?5."}, {106, "C1."}});

  SelectRow(0);
  user.Choose(24513, "VIE");
  user.Enter(24529, "90");
  EXPECT_EQ(user.Text(24526), "C-Wert Diagonalpunkt");
  ExpectWritten({{8, "VIE"}, {17, "*"}, {36, "?"}, {67, "90"}});
}

TEST_F(MatrixT, AnElementStaysTheStartPointWhenItsTypeChanges) {
  OpenLine("CB02", {{0, "S1"}, {7, "LINIE"}, {36, "x10."}, {87, "OB"}, {116, "v4"}});
  user.Choose(4194, "LINKS");
  user.Enter(4209, "5");
  EXPECT_EQ(user.Text(4195), "X-Wert Mittelpunkt");
  user.Enter(4216, "1");
  ExpectWritten({{0, "S1"}, {7, "LINKS"}, {27, "*"}, {67, "5"}, {96, "R1"}});

  SelectRow(0);
  user.Click(4222);
  ExpectWritten({{1, "1"}, {7, "LINKS"}, {27, "*"}, {67, "5"}, {96, "R1"}});
}

}  // namespace
}  // namespace qvr::testing
