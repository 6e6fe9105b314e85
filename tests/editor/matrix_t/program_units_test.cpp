#include "tests/editor/matrix_t/matrix_t_test.h"

namespace qvr::testing {
namespace {

TEST_F(MatrixT, TheKindOfAnMmsMeasurementDecidesItsFields) {
  OpenLine("A200", {{1, "1"}, {6, "TAS-C"}, {17, "5."}, {27, "*"}, {57, "REC"}});
  user.Choose(3137, "FLA-Z");
  user.Enter(3148, "2");
  EXPECT_EQ(user.Text(3156), "Y-Koordinate");
  ExpectWritten({{1, "1"}, {6, "FLA-Z"}, {27, "2"}, {57, "*"}, {77, "*"}});
}

TEST_F(MatrixT, ASubProgramCallTakesWholeNumbersOnly) {
  OpenLine("0500", {{6, "UNTER PR"}, {27, "$"}});
  user.Type(3109, "-1.5");
  ExpectWritten({{6, "UNTER PR"}, {27, "$"}, {47, "15"}});
}

}  // namespace
}  // namespace qvr::testing
