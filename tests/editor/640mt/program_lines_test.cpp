#include "tests/editor/640mt/mt640_test.h"

namespace qvr::testing {
namespace {

TEST_F(Mt640, TheCommonUnitOffersAllItsFieldsWithoutTitles) {
  OpenLine("0100", {{6, "C45"}});
  EXPECT_TRUE(user.IsVisible(3019) && user.IsEnabled(3019) && user.IsVisible(3020));
  user.Type(3017, "1,5");
  user.Type(3018, "1,5");
  ExpectWritten({{6, "C45"}, {48, "15"}, {58, "1.5"}});
}

TEST_F(Mt640, ATransferKindOfFourLettersIsReadAndReplacedWhole) {
  OpenLine("0800", {{6, "TRS"}, {10, "FTLi"}, {27, "2->1"}});
  EXPECT_EQ(user.Text(6079), "FTLi");
  EXPECT_EQ(user.Text(6082), "2->1");
  user.Choose(6079, "WEL");
  EXPECT_TRUE(user.IsEnabled(6082));
  EXPECT_EQ(user.Items(6082), Strings{});
  ExpectWritten({{6, "TRS"}, {10, "WEL"}});
}

TEST_F(Mt640, AMoveHasNoDirectionEvenIfItsLineHoldsOne) {
  OpenLine("0800", {{10, "BEW"}, {27, "1->2"}});
  EXPECT_FALSE(user.IsEnabled(6082));
  ExpectWritten({{10, "BEW"}});
}

}  // namespace
}  // namespace qvr::testing
