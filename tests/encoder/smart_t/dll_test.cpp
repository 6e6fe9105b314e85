/*
 * Runs a complete turning program through the library's BinSmartTStart in a test installation and
 * checks the whole file that it writes.
 */
#include <gtest/gtest.h>

#include "tests/encoder/support/records.h"
#include "tests/support/installation.h"

namespace qvr::testing {
namespace {

// clang-format off
TEST(DllSmartT, EncodesATurnedShoulder) {
  const std::string program =
      Line("0000", {{0, "ENr."}, {6, "MAT."}}) +
      Line("0100", {{0, "0"}, {6, "C45"}, {18, "50."}}) +
      Line("3000", {{0, "1"}, {6, "WELLE"}, {17, "AUS"}, {34, "50."}, {44, "0."}, {54, "0.2"}}) +
      Line("B400", {{0, "R1"}, {8, "7"}, {47, "2."}, {59, "*"}, {107, "250"}, {113, "0.25"}}) +
      Line("A800", {{1, "1"}, {8, "LIN"}, {16, "C1."}, {27, "*"}, {37, "*"}, {47, "30."}, {57, "12.5"}}) +
      Separator() +
      Line("0400", {{0, "2"}, {17, "1"}});

  Installation installation;
  installation.Put("C:\\QVR\\QVR.cfg", "[Common]\nSpec|INCH\n[Ende]\n");  // makes no difference
  // The path passed in ends in .ABC, and the result is read back under the same name with .PBG.
  EXPECT_EQ(installation.Load("QVR_Txt_TSM.dll")->Call("BinSmartTStart", {program, "ABC", "C:\\QVR\\X.ABC"}),
            Error::kNone);
  // The title line and the separator give no record, which leaves a header of 252 bytes and five
  // records of 100. Offset 160 holds the size of the records, 500 (F4 01). The "50." of the first
  // record is at 252 + 64 = 316 as 500000 (20 A1 07).
  ExpectBytes(installation.files.Read("C:\\QVR\\X.PBG").value_or(""), 252 + 5 * 100,
              "32:40 44:01 80:41 42 43 136:01 160:F4 01 "
              "252:01 256:01 01 260:01 266:01 316:20 A1 07 336:43 34 35 "
              "352:30 00 01 356:C0 00 01 372:01 388:20 A1 07 404:D0 07 "
              "452:B4 00 01 456:60 00 01 472:30 482:01 500:20 4E 512:FA 516:C4 09 542:07 "
              "552:A8 00 01 556:01 07 560:01 596:E0 93 04 600:48 E8 01 604:10 27 "
              "652:04 00 02 656:02 661:01");
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
