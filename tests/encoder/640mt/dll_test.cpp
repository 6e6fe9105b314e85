#include <gtest/gtest.h>

#include "tests/encoder/support/records.h"
#include "tests/support/installation.h"

namespace qvr::testing {
namespace {

// clang-format off
TEST(Dll640Mt, EncodesABoltCircle) {
  const std::string program =
      Line("0000", {{0, "ENr."}, {6, "MAT."}}) +
      Line("0100", {{0, "0"}, {6, "C45"}, {18, "80."}}) +
      Line("3000", {{0, "1"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "7."}, {54, "12."}, {64, "0.5"}}) +
      Line("B000", {{1, "1"}, {6, "BOHRER"}, {20, "11."}, {29, "A"}, {47, "12."}, {83, "SPAN"}}) +
      Line("B900", {{1, "1"}, {8, "BOG"}, {17, "30."}, {47, "6"}, {57, "60"}, {67, "1"}}) +
      Separator() +
      Line("0500", {{0, "2"}, {17, "1"}});

  Installation installation;
  EXPECT_EQ(installation.Load("QVR_Txt_I64.dll")->Call("Bin640MTStart", {program, "AB", "C:\\QVR\\PROG"}),
            Error::kNone);
  ExpectBytes(installation.files.Read("C:\\QVR\\PT6I").value_or(""), 250 + 250 + 5 * 50 + 2 * 16,
              "32:17 44:01 80:41 42 136:01 160:FA 164:FA 168:20 "
              "271:C0 295:C0 318:3F 344:3F 370:3F 396:3F 422:3F 448:3F "
              "500:01 504:42 506:43 34 35 518:80 38 01 "
              "550:30 01 554:07 556:42 568:58 1B 572:E0 2E 576:F4 01 "
              "600:B0 01 604:05 609:32 01 617:02 F8 2A 626:E0 2E "
              "650:B9 01 654:53 04 26 658:06 666:01 668:30 75 684:60 EA "
              "700:05 02 704:02 708:01 "
              "766:30 01 00 42 01 774:F8 2A 778:32 781:01");
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
