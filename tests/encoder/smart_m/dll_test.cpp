#include <gtest/gtest.h>

#include "tests/encoder/support/records.h"
#include "tests/support/installation.h"

namespace qvr::testing {
namespace {

// clang-format off
std::string DrilledHole(std::string_view drill) {
  return Line("0100", {{0, "0"}, {6, "C45"}, {17, "2."}, {44, "AUS"}}) +
         Line("2000", {{0, "1"}, {17, "0.5"}, {27, "1."}}) +
         Line("B000", {{1, "1"}, {6, drill}, {20, "0.5"}, {30, "7"}, {83, "SPAN"}}) +
         Line("C000", {{1, "1"}, {8, "PKT"}, {17, "0."}, {26, "-1."}});
}

TEST(DllSmartM, EncodesADrilledHoleInGermanAndMillimetres) {
  Installation installation;
  EXPECT_EQ(installation.Load("QVR_Txt_MSM.dll")->Call("BinSmartMStart", {DrilledHole("BOHRER"), "AB", "C:\\QVR\\A.txt"}),
            Error::kNone);
  ExpectBytes(installation.files.Read("C:\\QVR\\A.PBH").value_or(""), 252 + 4 * 100,
              "32:40 44:01 80:41 42 136:01 160:90 01 "
              "252:01 256:43 261:01 292:20 4E 336:43 34 35 "
              "352:20 354:01 356:03 388:88 13 392:10 27 "
              "452:B0 454:01 456:01 08 461:02 467:02 474:07 488:88 13 "
              "552:C0 554:01 556:02 08 560:01 592:F0 D8 FF FF");
}

TEST(DllMatrixM, FollowsTheConfiguredLanguageAndUnit) {
  Installation installation;
  // AUS gives way to the English word, SPAN and PKT keep their defaults, the Smart M's ids do not count.
  installation.InstallEnglish({{15051, "OFF"}, {15122, "DRILL"}, {16074, "PT"}});
  installation.Put("C:\\QVR\\QVR.cfg", "[Common]\r\nLang|ENG\r\nSpec|INCH\r\n[Ende]\r\n");
  EXPECT_EQ(installation.Load("QVR_Txt_MMA.dll")->Call("BinMatrixMStart", {DrilledHole("DRILL"), "", "C:\\QVR\\A.txt"}),
            Error::kNone);
  ExpectBytes(installation.files.Read("C:\\QVR\\A.PBD").value_or(""), 252 + 4 * 100,
              "32:25 44:01 136:01 160:90 01 "
              "252:01 256:03 292:40 0D 03 336:43 34 35 "
              "352:20 354:01 356:03 388:50 C3 392:A0 86 01 "
              "452:B0 454:01 456:01 08 461:02 467:02 474:07 488:50 C3 "
              "552:C0 554:01 556:02 08 560:01 592:60 79 FE FF");
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
