#include "tests/editor/matrix_t/matrix_t_test.h"

namespace qvr::testing {
namespace {

TEST_F(MatrixT, AnotherPlaneResetsPosCAndTheShapeLines) {
  Open(Line("4000", {{17, "XC"}, {24, "*"}, {34, "*"}}) + Line("0000") + Line("C102") +
       Separator());
  SelectRow(0);
  EXPECT_EQ(user.Focused(), ui::kOk);
  user.Choose(23516, "ZY");
  ExpectWritten({{17, "ZY"}, {24, "*"}});
  EXPECT_EQ(user.Items(editor.ids.line_codes), (Strings{"4000", "0000", "CA02", "0000"}));
}

TEST_F(MatrixT, TheTornadoCycleHasPitchesInPlaceOfAHoleToStartFrom) {
  OpenLine("2600", {{44, "0"}, {91, "13."}, {111, "*"}, {121, "*"}});
  user.Choose(3539, "1");
  user.Type(3555, "2");
  ExpectWritten({{44, "1"}, {91, "*"}, {101, "*"}, {121, "2"}});
}

}  // namespace
}  // namespace qvr::testing
