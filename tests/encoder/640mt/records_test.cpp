#include <gtest/gtest.h>

#include "encoder/640mt/encoder.h"
#include "tests/encoder/support/records.h"

namespace qvr::testing {
namespace {

void Expect(const std::vector<RecordCase>& cases) {
  ExpectRecords(encoder::mt640::Describe(), cases);
}

// clang-format off
TEST(Encoder640Mt, ProgramUnits) {
  Expect({
      {"a long material is cut", Line("0100", {{0, "0"}, {6, "ABCDEFGHIJK"}}),
       "0:01 4:02 6:41 42 43 44 45 46 47 48", ""},
      {"M codes; a unit number keeps its low byte", Line("0300", {{0, "300"}, {21, "8"}, {121, "300"}}),
       "0:03 2C 4:01 08 18:08 40:2C 01", "0:03 2C"},
      {"only the sensor is listed", Line("0400", {{0, "2"}, {10, "ABS"}, {61, "DRE"}, {75, "25."}, {87, "MTS"}, {95, "J"}}),
       "0:04 02 4:04 30 22 42:01 46:08 49:09", "0:04 02 01 22 12:08 15:09"},
      {"an unknown choice is 0 and given, a star is not", Line("0500", {{17, "*"}, {27, "3"}}), "0:05 4:10"},
      {"a transfer between heads", Line("0800", {{0, "1"}, {10, "FTLi"}, {27, "2->1"}}),
       "0:08 01 4:02 6:34 8:02", "0:08 01 3:34"},
      {"separation", Line("0900", {{0, "1"}, {17, "SYNC"}, {27, "2"}}), "0:09 01 4:06 8:02 10:02", "0:09 01 16"},
      {"sub-program", Line("0B00", {{0, "1"}, {17, "70000"}}), "0:0B 01 4:02 18:70 11 01", "0:0B 01 12:70 11 01"},
  });
}

TEST(Encoder640Mt, TurningUnits) {
  const auto thread = [](const char* selector) { return Line("1400", {{16, selector}, {69, "5"}, {89, "0.2"}}); };
  Expect({
      {"one tool", Line("1000", {{0, "3"}, {10, "IN"}, {19, "1.005"}, {99, "DRE AUS A"}}),
       "0:10 03 4:40 10 03 18:ED 03 42:01 01 45:01", "0:10 03 00 03 12:01 01 00 01"},
      {"a thread by passes", thread("0i"), "0:14 4:12 14:05"},
      {"a thread by depth", thread("1"), "0:14 4:02 04 8:01 34:C8"},
      {"parting off", Line("1500", {{16, "4"}, {39, "3"}, {49, "-0.5"}, {59, "9"}, {99, "NUT"}, {109, "NUT"}}),
       "0:15 4:02 21 8:04 26:0C FE FF FF 46:02", "0:15 00 01 00 07 12:02"},
      {"a milling tap", Line("2700", {{77, "GEW.BOHR"}, {87, "M 10."}}),
       "0:27 4:40 20 18:01 00 64 46:34", "0:27 12:34"},
      {"beyond 32 bits", Separator() + Line("1000", {{19, "2147484"}}), "line 2: CPT-X \"2147484\""},
  });
}

TEST(Encoder640Mt, ThreadDesignations) {
  const auto tap = [](const char* nominal) { return Line("3400", {{44, nominal}}); };
  Expect({
      {"metric", tap("M 14."), "0:34 4:01 18:01 00 8C"},
      {"with a fraction", tap("UN 1H-20"), "0:34 4:01 18:03 01 01 14"},
      {"of two digits", tap("UNn 10-24"), "0:34 4:01 18:02 00 0A 18"},
      {"pipe", tap("PT 1Q"), "0:34 4:01 18:04 02 01"},
      {"unknown", tap("X 5"), "0:34 4:01"},
      {"too large", tap("M 6553.6"), "line 1: NOM"},
  });
}

TEST(Encoder640Mt, ToolSequences) {
  const std::string line_unit = Line("6800", {{0, "7"}, {17, "ZC"}});
  Expect({
      {"a tool before any unit stays in the list", Line("0300") + Line("0100") + Line("B000", {{1, "1"}}),
       "0:B0 01", "16:01 20:01"},
      {"a chip remover cuts nothing", Line("B000", {{6, "ENTSPAN"}, {29, "A"}, {35, "1"}, {107, "1"}}), "0:B0 9:41"},
      {"a reamer's rapid return", Line("B000", {{6, "REIBAHLE"}, {95, "G00"}}), "0:B0 4:20 9:33 41:80"},
      {"a tap has no nominal in the list", Line("B000", {{1, "2"}, {6, "GEW.BOHR"}, {20, "PS 1"}, {59, "GEW."}, {71, "5"}, {83, "FEST"}}),
       "0:B0 02 4:01 9:38 18:06 00 01", "4:02 12:38"},
      {"a dwell beyond its byte", Line("B000", {{6, "GEW.BOHR"}, {20, "M 5"}, {83, "2.56"}}), "line 1: RT"},
      {"roughing", line_unit + Line("B100", {{0, "R1"}, {35, "?"}, {47, "?3."}, {71, "5"}, {83, "2"}}),
       "0:B1 01 68 4:0E 04 11:09 16:32 26:B8 0B 30:D0 07", "0:68 07 06 41 01"},
      {"finishing has no infeed", line_unit + Line("B100", {{0, "F2"}, {71, "G00"}, {83, "2"}}),
       "0:B1 02 68 5:04 8:02 16:80", "0:68 07 07 41 02"},
      {"nor has a chamfer", Line("7000") + Line("B100", {{83, "2"}}), "0:B1 2:70"},
      {"a slot has no width of cut", Line("7E00") + Line("B200", {{59, "YB-AS"}, {83, "2"}, {95, "2"}}),
       "0:B2 2:7E 4:88 17:08 30:D0 07"},
      {"a feed that reads as G00", Line("B200", {{71, "12.8"}}), "line 1: AVS"},
  });
}

TEST(Encoder640Mt, Sequences) {
  Expect({
      {"corners and a grade", Line("5000", {{1, "4"}, {8, "VEX"}, {16, "R"}, {27, "*"}, {66, "R1"}, {86, "v34"}}),
       "0:50 04 10 4:01 28 03 38:E8 03 46:03"},
      {"a finishing feed", Line("5200", {{87, "0.8"}}), "0:52 2:80 5:20 46:20 03"},
      {"a centre has no radius", Line("5000", {{8, "CTR"}, {77, "OB"}, {87, "LI"}}), "0:50 4:01 6:05"},
      {"a star in the blank's contour is given", Line("4000", {{27, "*"}}), "0:40 4:40"},
      {"unused addresses", Line("6300", {{18, "Xi10"}, {30, "* *"}, {42, "Z"}, {56, "*"}, {86, "M0.12"}}),
       "0:63 2:09 4:8A 22 8:58 12:5A 22:10 27 46:E0 2E"},
      {"arguments", Line("4900", {{10, "5"}, {23, "B# 100"}, {87, "C  100"}}),
       "0:49 2:02 4:44 11 10:42 18:43 26:64 42:A0 86 01"},
      {"a grade is read from four columns", Line("6800", {{64, "12345"}}), "0:68 3:D2 10"},
  });
}

TEST(Encoder640Mt, Shapes) {
  Expect({
      {"a single point", Line("B800", {{8, "PKT"}, {16, "x"}, {57, "6"}}), "0:B8 4:01 6:21"},
      {"a row of holes", Line("BF00", {{8, "LNE"}, {82, "5"}, {87, "3"}, {92, "*"}, {112, "1"}}),
       "0:BF 4:23 6:22 8:05 17:01"},
      {"a rectangle", Line("C100", {{8, "VIE"}, {56, "x123.456"}, {76, "C1"}}),
       "0:C1 2:14 4:01 0A 30 26:40 E2 01 34:E8 03"},
      {"a circle on the face", Line("C300", {{8, "KRS"}, {37, "10"}, {46, "y20"}, {56, "x5"}, {67, "1"}}),
       "0:C3 2:02 4:81 03 31 18:10 27 22:20 4E 26:88 13"},
      {"an arc without a corner", Line("C800", {{0, "S1"}, {7, "LINKS"}, {17, "*"}, {87, "OB"}, {106, "v3"}}),
       "0:C8 01 4:03 6:42 11:01 04"},
  });
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
