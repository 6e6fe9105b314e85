/*
 * Runs one complete shaft program through each of the two libraries, for T plus and for T2, and
 * checks the whole file that comes out. Besides the records, both files hold a list of the tools
 * used, and the header gives the sizes of these parts. The result is read from the path that was
 * passed in, with .TPM or .T2M in place of .txt.
 */
#include <gtest/gtest.h>

#include "tests/encoder/support/records.h"
#include "tests/support/installation.h"

namespace qvr::testing {
namespace {

// clang-format off
TEST(DllTPlus, EncodesAShaft) {
  const std::string program =
      Line("0000", {{0, "ENr."}, {6, "MAT."}}) +
      Line("0100", {{0, "0"}, {6, "C45"}, {18, "80."}, {48, "2000"}}) +
      Line("1000", {{0, "1"}, {6, "WEL"}, {10, "AUS"}, {16, "0"}, {19, "80."}, {99, "12  A"}, {109, "3   B"}}) +
      Line("5000", {{1, "1"}, {8, "LIN"}, {27, "*"}, {37, "*"}, {47, "50."}, {57, "-1."}, {86, "v3"}}) +
      Separator() +
      Line("0500", {{0, "2"}, {17, "1"}});

  Installation installation;
  EXPECT_EQ(installation.Load("QVR_Txt_TP0.dll")->Call("BinTplusStart", {program, "AB", "C:\\QVR\\A.txt"}),
            Error::kNone);
  // Four records of 50 bytes follow the first 500 bytes, then two tools of 10; the header has
  // these sizes as 200 (C8) at 164 and 20 (14) at 168. Record values are high byte first in
  // thousandths: 80. gives 01 38 80 and -1. gives FF FF FC 18.
  ExpectBytes(installation.files.Read("C:\\QVR\\A.TPM").value_or(""), 250 + 250 + 4 * 50 + 2 * 10,
              "32:15 44:01 80:41 42 136:01 160:FA 164:C8 168:14 "
              "271:C0 295:C0 318:3F 344:3F 370:3F 396:3F 422:3F 448:3F "
              "500:01 505:52 508:43 34 35 514:07 D0 519:01 38 80 "
              "550:10 01 554:30 42 557:01 569:01 38 80 593:0C 00 01 00 03 00 02 "
              "600:50 01 604:23 01 607:01 628:C3 50 FF FF FC 18 649:03 "
              "650:05 02 655:02 659:01 "
              "700:10 01 00 01 707:0C 00 01 "
              "710:10 01 01 01 717:03 00 02");
}

TEST(DllT2, EncodesAShaft) {
  const std::string program =
      Line("8000", {{0, "9"}, {8, "ALU"}, {18, "80."}, {38, "100."}}) +
      Line("8400", {{0, "1"}, {10, "AUS"}, {19, "80."}, {109, "12 1"}, {119, "3"}}) +
      Line("1000", {{1, "2"}, {8, "LIN"}, {47, "50."}, {57, "-1."}, {66, "R2.5"}}) +
      Separator() +
      Line("8F00", {{0, "2"}, {19, "1"}});

  Installation installation;
  EXPECT_EQ(installation.Load("QVR_Txt_T20.dll")->Call("BinT2Start", {program, "AB", "C:\\QVR\\A.txt"}),
            Error::kNone);
  // Here values are low byte first, so 80. gives 80 38 01. The sizes in the header are 4 * 32 =
  // 128 (80) and 3 * 8 = 24 (18); the third tool entry, starting with FF, comes from the end unit.
  // R2.5 is stored negated in three bytes, -2500 (3C F6 FF).
  ExpectBytes(installation.files.Read("C:\\QVR\\A.T2M").value_or(""), 250 + 4 * 32 + 3 * 8,
              "32:10 44:01 80:41 42 136:01 164:80 168:18 "
              "250:80 00 04 258:80 38 01 276:A0 86 01 "
              "282:84 01 00 01 80 38 01 310:0C 01 03 "
              "314:10 01 02 01 326:50 C3 00 00 18 FC FF FF 337:3C F6 FF "
              "346:8F 02 350:01 "
              "378:01 84 01 0C 01 386:65 84 01 03 394:FF 00 00 01");
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
