/*
 * Tests single program lines in the dialogs of the 640MT editor. Each test opens one line, chooses
 * or types as the user, and compares the fields that are written back. The boxes depend on each
 * other, so the order of choices matters: a later choice may clear or disable what an earlier one
 * filled.
 */
#include "tests/editor/640mt/mt640_test.h"

namespace qvr::testing {
namespace {

TEST_F(Mt640, TheCommonUnitOffersAllItsFieldsWithoutTitles) {
  OpenLine("0100", {{6, "C45"}});
  EXPECT_TRUE(user.IsVisible(3019) && user.IsEnabled(3019) && user.IsVisible(3020));
  // The same typing ends differently: the first box takes digits alone and gives 15, the second
  // turns the comma into a point.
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
  // Nothing of FTLi may remain behind the shorter WEL, and the old direction is gone although its
  // box stays enabled.
  ExpectWritten({{6, "TRS"}, {10, "WEL"}});
}

TEST_F(Mt640, AMoveHasNoDirectionEvenIfItsLineHoldsOne) {
  OpenLine("0800", {{10, "BEW"}, {27, "1->2"}});
  EXPECT_FALSE(user.IsEnabled(6082));
  // A disabled box writes nothing, so the 1->2 of the line is dropped.
  ExpectWritten({{10, "BEW"}});
}

TEST_F(Mt640, AMeasuringToolIsPickedEvenForAGroupThatDoesNotApply) {
  OpenLine("0400", {{10, "BEI"}, {17, "AUS"}});
  user.Choose(3184, "ZKO");
  EXPECT_FALSE(user.IsEnabled(3192));
  user.Choose(3198, "TASTER");
  EXPECT_FALSE(user.IsEnabled(3189));
  user.Choose(3199, "TASTER");
  user.Type(3191, "1a");
  // The second TASTER is cut to the four columns before the field at 91. Of 1a the digit is
  // refused and the letter written as a capital.
  ExpectWritten({{10, "ZKO"}, {61, "TASTER"}, {87, "TAST"}, {95, "A"}});
}

TEST_F(Mt640, AMeasuringTypeTakesThePickedToolsOutOfTheirListsToo) {
  OpenLine("0400", {{10, "BEI"}});
  user.Choose(3198, "TASTER");
  user.Choose(3199, "TASTER");
  EXPECT_EQ(user.Text(3198), "TASTER");
  // Choosing the type that is already set clears both tools as well.
  user.Choose(3184, "BEI");
  EXPECT_EQ(user.Text(3198), "");
  EXPECT_EQ(user.Text(3199), "");
  ExpectWritten({{10, "BEI"}});
}

TEST_F(Mt640, AMeasuringSequenceExplainsItsFields) {
  OpenLine("4200", {{1, "1"}});
  user.Type(6018, "-1,5");
  EXPECT_EQ(user.Text(6025), "Z-Koordinate 2. Pkt");
  ExpectWritten({{1, "1"}, {77, "-1.5"}});
}

TEST_F(Mt640, AGCodeStartsAnEmptyBlockWithItsOwnFields) {
  OpenLine("5600", {{8, "1"}, {18, "Zi5."}, {56, "*"}, {76, "S100"}});
  // Each new G code clears the values: S100 goes, and the 3 typed under code 2 does not reach code
  // 4.
  user.Choose(3071, "2");
  EXPECT_EQ(user.Text(3081), "");
  user.Type(3080, "3");
  EXPECT_EQ(user.Text(3088), "Radius");
  user.Choose(3071, "4");
  EXPECT_EQ(user.Text(3073), "X");
  ExpectWritten({{8, "4"}, {18, "X*"}, {30, "***"}, {42, "***"}, {56, "*"}, {86, "**"}});
}

}  // namespace
}  // namespace qvr::testing
