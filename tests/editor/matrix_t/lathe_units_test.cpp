#include "tests/editor/matrix_t/matrix_t_test.h"

namespace qvr::testing {
namespace {

TEST_F(MatrixT, ATransferOffersTheHeadsOfItsMode) {
  OpenLine("1200", {{6, "TRS WEL"}, {17, "2"}});
  EXPECT_EQ(user.Items(3226), (Strings{"1", "2"}));
  EXPECT_EQ(user.Text(3226), "2");
  user.Choose(3214, "BEW");
  EXPECT_FALSE(user.IsEnabled(3226));
  EXPECT_EQ(user.Items(3226), (Strings{"1", "2"}));
  user.Choose(3214, "FTL");
  EXPECT_EQ(user.Items(3226), (Strings{"1->2", "2->1"}));
  user.Choose(3227, "3");
  user.Enter(3235, "9");
  ExpectWritten({{6, "TRS FTL"}, {17, "1->2"}, {27, "3"}, {37, "1"}, {47, "*"}, {107, "9"}});
}

TEST_F(MatrixT, OnlyADiameterAlongXIsMeasuredFromOneSide) {
  OpenLine("B900", {{6, "TASCHE Y *"}});
  EXPECT_TRUE(user.IsEnabled(3202));
  user.Choose(3200, "TASCHE Y");
  EXPECT_FALSE(user.IsEnabled(3202));
  user.Choose(3200, "INNEN  X");
  user.Choose(3202, "1");
  ExpectWritten({{6, "INNEN  X 1"}, {27, "*"}, {67, "*"}, {117, "Z"}});
}

TEST_F(MatrixT, EachToolOfAMeasurementHasItsOwnListAndThreadDialog) {
  OpenLine("1100", {{25, "GEW.BOHR"}, {39, "M 5"}, {61, "GEW.BOHR"}, {71, "AUS 45."}, {85, "7"}});
  user.Choose(3199, "KUGELFR");
  user.Enter(3189, "6");
  user.Focus(3181);
  EXPECT_EQ(user.Text(3103), "M 5");
  user.Cancel();
  ExpectWritten({{25, "GEW.BOHR"}, {39, "M 5"}, {61, "KUGELFR"}, {75, "6"}, {85, "7"}});
}

TEST_F(MatrixT, ANewToolToBeMeasuredHasNoNumberAndTabSkipsItsName) {
  OpenLine("1400", {{25, "BOHRER"}, {39, "8."}, {49, "x"}, {85, "7"}, {90, "3"}});
  user.Choose(3054, "KUGELFR");
  user.Focus(ui::kCancel);
  user.Press(ui::Key::kTab);
  EXPECT_EQ(user.Focused(), 3136);
  ExpectWritten({{25, "KUGELFR"}, {49, "x"}, {90, "3"}});
}

TEST_F(MatrixT, TurnedTappingAsksForItsThreadAndGoesOnToThePitch) {
  OpenLine("3700", {{6, "T.GBO"}, {17, "PLA"}});
  user.Press(ui::Key::kTab);
  user.Enter(3095, "10");
  user.Click(3102);
  user.Ok();
  EXPECT_EQ(user.Focused(), 3322);
  ExpectWritten({{6, "T.GBO"}, {17, "PLA"}, {34, "M 10"}});
}

}  // namespace
}  // namespace qvr::testing
