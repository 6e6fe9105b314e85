#include <gtest/gtest.h>

#include "tests/encoder/support/records.h"
#include "tests/support/installation.h"

namespace qvr::testing {
namespace {

// clang-format off
// Each control has a word of its own for the end mill.
std::string EncodePocket(const char* dll, const char* export_name, const char* end_mill, const char* path) {
  const std::string program =
      Line("0100", {{0, "0"}, {8, "C45"}, {17, "20."}, {44, "AUS"}}) +
      Line("6300", {{0, "1"}, {17, "5."}, {47, "3"}}) +
      Line("B200", {{0, "R1"}, {6, end_mill}, {20, "10."}, {29, "A12"}, {35, "?"}, {119, "8"}}) +
      Line("C100", {{1, "1"}, {8, "KRS"}, {37, "6."}});
  Installation installation;
  installation.InstallEnglish({{14130, "END MILL"}, {13130, "E-MILL"}});
  EXPECT_EQ(installation.Load(dll)->Call(export_name, {program, "AB", "C:\\QVR\\A.txt"}), Error::kNone);
  return installation.files.Read(path).value_or("");
}

TEST(Dll640M, EncodesAPocket) {
  ExpectBytes(EncodePocket("QVR_Txt_M64.dll", "Bin640MStart", "END MILL", "C:\\QVR\\A.M6M"), 250 + 4 * 50,
              "32:23 44:01 80:41 42 136:01 "
              "250:01 254:43 256:43 34 35 266:01 268:40 0D 03 "
              "300:63 01 304:09 306:03 318:50 C3 "
              "350:B2 01 63 354:03 09 0C 359:0F 01 01 08 368:A0 86 01 "
              "400:C1 01 404:08 406:11 426:60 EA");
}

TEST(DllMPlus, EncodesAPocket) {
  ExpectBytes(EncodePocket("QVR_Txt_MP0.dll", "BinMplusStart", "E-MILL", "C:\\QVR\\A.MPM"), 250 + 4 * 50,
              "32:22 44:01 80:41 42 136:01 "
              "250:01 255:43 43 34 35 266:01 269:03 0D 40 "
              "300:63 01 305:09 03 320:C3 50 "
              "350:B2 01 63 354:09 03 357:0C 359:0F 01 01 363:08 369:01 86 A0 "
              "400:C1 01 405:08 11 428:EA 60");
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
