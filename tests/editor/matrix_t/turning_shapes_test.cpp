#include "tests/editor/matrix_t/matrix_t_test.h"

namespace qvr::testing {
namespace {

TEST_F(MatrixT, TheCentreOfAnArcHasIntersectionsInPlaceOfRadiusAndFeed) {
  OpenLine("A800", {{8, "VEX"}, {77, "5."}, {86, "v3"}});
  EXPECT_FALSE(user.IsVisible(3378));
  user.Choose(3356, "CTR");
  EXPECT_FALSE(user.IsVisible(3373));
  user.Choose(3380, "LINKS");
  ExpectWritten({{8, "CTR"}, {87, "LINKS"}});

  SelectRow(0);
  EXPECT_EQ(user.Text(3380), "LINKS");
  user.Choose(3356, "LIN");
  ExpectWritten({{8, "LIN"}, {27, "*"}, {37, "*"}, {77, "*"}});
}

TEST_F(MatrixT, ATaperOfTheBlankHasNoRadius) {
  OpenLine("B800", {{8, "LIN"}, {27, "*"}, {47, "20."}, {67, "x"}});
  user.Choose(3162, "KGL");
  ExpectWritten({{8, "KGL"}, {67, "x"}, {77, "*"}});
}

}  // namespace
}  // namespace qvr::testing
