/*
 * Runs Smart T program lines through the encoder and compares the last record with the bytes a
 * case names, or with the start of a refusal. Numbers are stored low byte first and lengths in
 * ten-thousandths, so 1 shows as 10 27 and 2 as 20 4E; some columns have another factor, which the
 * cases pin down. Many cases fill a column that the record has to ignore, so a byte missing from
 * the listing is as much a check as one that is there. Lines joined with + form one program, in
 * which a tool line takes its unit's code and position from the lines before it.
 */
#include <gtest/gtest.h>

#include "encoder/smart_t/encoder.h"
#include "tests/encoder/support/records.h"

namespace qvr::testing {
namespace {

// The settings come from an empty configuration, since no case here depends on a unit.
void Expect(const std::vector<RecordCase>& cases) {
  ExpectRecords(encoder::smart_t::Describe(), cases);
}

// clang-format off
TEST(EncoderSmartT, ProgramUnits) {
  // In the head, 1000 is cut to its low byte E8 and 60.5 to 60 (3C). In the 0700 line the bit for
  // column 83 is in byte 4 and the one for column 97 in byte 6, with byte 5 left at 0. A negative
  // length is stored in two's complement: -1 gives F0 D8 FF FF.
  Expect({
      {"the head has no number, and one byte for DRBE", Line("0100", {{0, "5"}, {68, "1000"}, {78, "60.5"}}),
       "0:01 5:10 20 8:01 12:E8 14:01 80:3C"},
      {"an unknown point is given, and AUSF. is inverted", Line("0400", {{17, "*"}, {57, "BELI.PKT"}, {67, "AB"}, {107, "0"}}),
       "0:04 4:50 14:01 36:41 42"},
      {"a G-code unit has no presence bits", Line("0600", {{0, "300"}, {17, "12"}, {27, "NICHT ZURUECK"}}),
       "0:06 2:2C 24:01 90:0C"},
      {"the last M codes skip a byte of bits", Line("0700", {{83, "8"}, {97, "300"}}), "0:07 4:80 6:01 50:08 52:2C 01"},
      {"a transfer to the first head", Line("1200", {{10, "WEL"}, {17, "2->1"}, {27, "*"}, {77, "-1"}}),
       "0:12 4:02 10 20:02 22:02 52:F0 D8 FF FF"},
  });
}

TEST(EncoderSmartT, MeasuringUnitsReadEachSizeByItsOwnTool) {
  // Column 39 is read according to the tool named before it. 12.5 is 1250 (E2 04) for a turning
  // tool but 125000 (48 E8 01) for a turning drill, and after a tap it has to be a thread such as
  // M 10., stored in tenths as 64. The thread must start exactly at that column: one column
  // further right, the presence bit alone remains.
  Expect({
      {"a tap and a sensor", Line("1100", {{17, "NEIN"}, {25, "GEW.BOHR"}, {39, "UNn 10-24"}, {61, "TASTER"}, {75, "5."}, {84, "J"}}),
       "0:11 4:03 9:12 11:09 16:05 28:01 36:50 C3 40:02 00 0A 18"},
      {"a turning tool", Line("1100", {{25, "DREHEN"}, {35, "008"}, {39, "12.5"}, {48, "A"}, {49, "LAENGE"}}),
       "0:11 4:02 15:01 21 18 01 40:E2 04"},
      {"a turning drill has a diameter", Line("1400", {{25, "T.BOHREN"}, {39, "12.5"}, {85, "12R"}}),
       "0:14 4:01 08 8:01 24 22:0C 36:48 E8 01"},
      {"a turning tap", Line("1400", {{25, "T.GBO"}, {39, "M 10."}, {85, "12"}}), "0:14 4:01 08 9:25 22:0C 36:01 00 64"},
      {"an indented size names no tap", Line("1400", {{25, "GEW.BOHR"}, {40, "M 10."}}), "0:14 4:01"},
      {"no suffix without a size", Line("1400", {{48, "A"}}), "0:14"},
  });
}

TEST(EncoderSmartT, MachiningUnits) {
  // The pitch 2. becomes 200000 (40 0D 03), ten times what a length would give. The largest length
  // is 214748.3647, since 2147483647 is the highest signed 32-bit number; 214748.365 would be
  // 2147483650 and is refused with the name of its column.
  Expect({
      {"drilling", Line("2000", {{17, "XC"}, {24, "90"}, {34, "*"}, {44, "7."}, {54, "12."}, {64, "0.5"}}),
       "0:20 4:07 20:42 36:70 11 01 40:C0 D4 01 44:88 13"},
      {"a pitch has five decimals", Line("3400", {{17, "AUSi"}, {44, "2."}, {54, "55"}}), "0:34 4:40 7:08 20:02 36:37 56:40 0D 03"},
      {"closed ends, and a star in POS-B", Line("4100", {{24, "*"}, {94, "GESCHL"}, {104, "GESCHL"}}), "0:41 4:01 18:03"},
      {"an open start", Line("5000", {{94, "OFFEN"}, {104, "GESCHL"}}), "0:50 18:02"},
      {"a ring has no ends", Line("5200", {{94, "GESCHL"}, {104, "GESCHL"}}), "0:52"},
      {"a grade is read from four columns", Line("4000", {{68, "12"}}), "0:40 4:10"},
      {"a pocket in a plane without a code", Line("6300", {{17, "XY"}, {34, "0."}, {114, "1"}}), "0:63 5:12 48:10 27"},
      {"beyond 32 bits", Line("3000", {{34, "214748.365"}}), "line 1: CPT-X"},
  });
}

TEST(EncoderSmartT, ProgramSequences) {
  // MB3 sets the same bytes as a plain B code, without the 80 at offset 19 that the M3 line has. A
  // # before an argument keeps its number unscaled, so 100 stays 64, while Z 2.5 becomes 25000 (A8
  // 61). The A500 line turns the letter A into 0A, but the A600 line stores letters as ASCII, X as
  // 58.
  Expect({
      {"G code", Line("A100", {{1, "3"}, {8, "1"}, {18, "X 2.5"}, {32, "9"}, {78, "1"}, {97, "M3"}}),
       "0:A1 2:03 4:09 8:21 13:FA 19:80 01 24:03 36:A8 61"},
      {"a B code", Line("A100", {{97, "B300"}}), "0:A1 4:08 24:2C 01"},
      {"B has the last word", Line("A100", {{97, "MB3"}}), "0:A1 4:08 24:03"},
      {"arguments", Line("A500", {{7, "A# 100"}, {24, "# 5"}, {87, "Z  2.5"}}), "0:A5 4:84 8:0A 13:23 20:01 36:64 56:A8 61"},
      {"end data keep their letters", Line("A600", {{7, "X12.5"}, {17, "E"}, {87, "Z1"}}),
       "0:A6 4:03 01 8:58 10:45 24:5A 36:48 E8 01 68:10 27"},
      {"an inner diameter", Line("B900", {{6, "INNEN  X"}, {15, "1"}, {17, "*"}, {107, "1"}}), "0:B9 6:02 8:03 10:01 12:01"},
  });
}

TEST(EncoderSmartT, Contours) {
  // The dollar sets A0 at offset 9 in an A900 line and nothing in an AC00 line, but the number
  // behind it is stored in both.
  Expect({
      {"corners and a grade", Line("A800", {{8, "VEX"}, {16, "R1"}, {27, "*"}, {47, "*"}, {66, "R"}, {86, "v34"}}),
       "0:A8 4:01 25 8:03 08 52:10 27 64:03"},
      {"a centre has sides", Line("A800", {{8, "CTR"}, {77, "OBEN"}, {87, "RECHTS"}}), "0:A8 4:01 8:05 13:01 04"},
      {"a dollar and a finishing feed", Line("A900", {{66, "$1"}, {87, "0.25"}}), "0:A9 5:28 9:A0 56:10 27 64:C4 09"},
      {"a groove knows no dollar", Line("AC00", {{66, "$1"}, {77, "*"}, {86, "v*"}}), "0:AC 5:08 56:10 27"},
      {"a hole's start may be a star", Line("AD00", {{27, "1"}, {37, "*"}}), "0:AD 4:80"},
  });
}

TEST(EncoderSmartT, PointTools) {
  const auto tap = [](const char* cycle, const char* dwell) {
    return Line("B000", {{20, "GEW.BOHR"}, {59, cycle}, {71, "1"}, {83, dwell}});
  };
  // Column 71 depends on the cycle: with SPAN the 80 is stored as it is (50), with ENTS the 1 is a
  // length (10 27). The dwell is one byte of hundredths, so 1.5 gives 150 (96) and 2.56 no longer
  // fits.
  Expect({
      {"a drill", Line("2000") + Line("B000", {{0, "2"}, {8, "15"}, {20, "BOHRER"}, {71, "80"}, {83, "SPAN"}}),
       "0:B0 2:02 4:10 9:02 15:02 20:20 52:50 90:0F"},
      {"a centre drill has only its angle", Line("B000", {{20, "ZE.BOH."}, {47, "1"}, {83, "118"}}), "0:B0 5:01 9:01 15:01"},
      {"plain tapping", tap("GEW.", "FEST"), "0:B0 9:04"},
      {"pecking with a dwell", tap("ENTS", "1.5"), "0:B0 4:10 01 9:04 14:01 96 52:10 27"},
      {"a dwell beyond its byte", tap("ENTS", "2.56"), "line 1: RT"},
      {"a reamer's rapid return", Line("B000", {{20, "REIBAHLE"}, {95, "G00"}}), "0:B0 4:20 9:03 59:80"},
      {"a chip remover cuts nothing", Line("B000", {{20, "ENTSPAN"}, {35, "1"}, {107, "1"}, {119, "8"}}), "0:B0 5:02 9:11 24:08"},
  });
}

TEST(EncoderSmartT, ToolLinesFollowTheirUnit) {
  // Column 80 ends up at offset 76 and column 89 at offset 48, so the 1 and the 2 show which of
  // the two depths was kept.
  const auto pocket = [](const char* pass, const char* feed) {
    return Line("6600") + Line("B200", {{0, pass}, {62, feed}, {71, "ENTSP"}, {80, "1"}, {89, "2"}});
  };
  // Where a face tool has lost its unit it gives no record, and the listing shows the line before
  // it instead. The last case separates two things a tool inherits: the code at offset 20 comes
  // from the nearest unit, 10, but the position at offset 30 is still 05 for the PLA of the 3000
  // line. The IN of the 1000 line would have made it 03, as in the threading case.
  Expect({
      {"roughing a line", Line("4400") + Line("B100", {{0, "R1"}, {35, "?"}, {47, "?12"}, {71, "5"}, {83, "2"}}),
       "0:B1 2:01 4:0E 04 13:09 32 20:44 44:C0 D4 01 48:20 4E"},
      {"finishing has no infeed", Line("4100") + Line("B100", {{0, "F"}, {83, "2"}}), "0:B1 8:02 20:41"},
      {"nor has a chamfer", Line("5000") + Line("B100", {{83, "2"}}), "0:B1 20:50"},
      {"facing keeps its method and both depths",
       Line("6100") + Line("B200", {{18, "PLANFR"}, {27, "PLAi"}, {59, "YB-AS"}, {83, "2"}, {95, "1"}}),
       "0:B2 4:98 9:0E 05 15:08 20:61 48:20 4E 52:10 27"},
      {"finishing a face", Line("6000") + Line("B200", {{0, "F"}, {83, "2"}, {95, "1"}}), "0:B2 4:10 8:02 20:60 52:10 27"},
      {"plunging at feed", pocket("R", "G01"), "0:B2 4:08 14 7:10 16:03 20:66 48:20 4E 76:10 27"},
      {"plunging rapidly, in no named pass", pocket("", "G00"), "0:B2 5:04 7:10 14:80 20:66 76:10 27"},
      {"any other unit ends a face unit", Line("6000") + Line("0B00") + Line("B200"), "0:0B"},
      {"so does a new program", Line("6000") + Line("0100") + Line("B200"), "0:01 8:01 14:01"},
      {"threading", Line("3400", {{17, "IN"}}) + Line("B400", {{0, "F"}, {35, "2i"}, {59, "4"}}),
       "0:B4 4:80 7:01 02 15:02 20:34 28:04 30:03"},
      {"the blank leaves the position alone", Line("3000", {{17, "PLA"}}) + Line("1000", {{10, "IN"}}) + Line("B400", {{59, "4"}}),
       "0:B4 6:02 20:10 30:05 52:40 9C"},
  });
}

TEST(EncoderSmartT, Shapes) {
  // Count and angle are filled for both patterns. The arc stores them as 06 and 300000 (E0 93 04),
  // while the point drops them along with their presence bits.
  const auto holes = [](const char* pattern) { return Line("B802", {{1, "1"}, {8, pattern}, {57, "6"}, {67, "30"}, {77, "1"}, {82, "0"}}); };
  // In the rectangle, offset 9 has one bit per corner with a C: the first and fourth corners give
  // 1 + 8 = 09, and the R1 at the second stores its length with its bit clear. Here a mark without
  // a number, such as the lone y, counts as not given.
  Expect({
      {"an arc of holes", holes("BOG"), "0:B8 02 01 4:33 04 8:06 16:01 20:06 52:E0 93 04"},
      {"a single point", holes("PKT"), "0:B8 02 01 4:21 8:01"},
      {"a mark counts only with its value", Line("B902", {{16, "x12.5"}, {26, "y"}}), "0:B9 02 4:40 14:01 36:48 E8 01"},
      {"a grid", Line("BA02", {{8, "GIT"}, {37, "1"}, {67, "1"}, {72, "3"}, {77, "4"}, {92, "*"}}),
       "0:BA 02 4:07 82 8:04 01 20:03 22:04 48:10 27"},
      {"a rectangle", Line("C102", {{7, "VIE"}, {56, "x1"}, {76, "C1"}, {86, "R1"}, {106, "C1"}}),
       "0:C1 02 4:01 5A 8:10 09 14:04 44:10 27 52:10 27 56:10 27 64:10 27"},
      {"a circle has no corners", Line("C302", {{7, "KRS"}, {37, "1"}, {46, "y2"}, {57, "50"}, {76, "C1"}}),
       "0:C3 02 4:81 03 8:11 14:02 36:10 27 40:20 4E 44:20 A1 07"},
      {"the start of a contour", Line("CB02", {{0, "S1"}, {7, "LINKS"}, {36, "x1"}, {87, "OB"}, {96, "C2"}}),
       "0:CB 02 01 4:43 20 8:22 01 12:01 04 01 40:10 27 60:20 4E"},
  });
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
