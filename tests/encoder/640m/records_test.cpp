#include <gtest/gtest.h>

#include "encoder/640m/encoder.h"
#include "tests/encoder/support/records.h"

namespace qvr::testing {
namespace {

using encoder::m640::Describe;
using encoder::m640::DescribeMPlus;

// clang-format off
TEST(Encoder640M, Units) {
  ExpectRecords(Describe(), {
      {"a long material is cut", Line("0100", {{6, "ABCDEFGHIJK"}}), "0:01 4:01 6:41 42 43 44 45 46 47 48 49"},
      {"ten workpieces", Line("0100", {{44, "5*2"}, {60, "1111111111"}}), "0:01 4:60 15:FF 02"},
      {"a position ends with its field", Line("0400", {{56, "12"}, {77, "90"}}), "0:04 4:60 22:10 27 26:20 4E"},
      {"a sub-program", Line("0500", {{17, "4711"}, {37, "70000"}}), "0:05 4:03 14:67 12 18:70 11 01"},
      {"a suffix needs a size", Line("0600", {{35, "A300I"}}), "0:06 5:08 2C 8:01"},
      {"a star is an M code", Line("0700", {{16, "2R"}, {31, "*"}, {71, "8"}}), "0:07 4:12 08 02 26:08"},
      {"TISCH stands", Line("0C00", {{65, "2"}, {77, "1"}, {89, "KURZ"}}), "0:0C 4:03 6:02 18:10 27"},
      {"a centre line has no wall", Line("4000", {{0, "300"}, {57, "1"}, {77, "1"}}), "0:40 2C"},
  });
}

TEST(Encoder640M, OnlyLengthsFollowTheUnit) {
  const encoder::Encoder encoder = Describe();
  ExpectRecords(encoder, {
      {"an offset", Line("A000", {{17, "10.5"}, {37, "90"}}), "0:A0 4:05 18:90 05 10 26:A0 BB 0D"},
      {"G code", Line("A100", {{8, "94"}, {78, "5 1"}, {97, "M300"}}), "0:A1 4:09 11:FE 5E 14:80 16:2C 01 38:A0 86 01"},
      {"the end", Line("0400", {{47, "-100"}}), "0:04 4:20 22:C0 BD F0 FF"},
      {"arguments", Line("A500", {{7, "A# 70000"}, {87, "B  2.5"}}), "0:A5 2:01 4:84 6:0A 11:0B 18:70 11 38:A8 61"},
  }, SettingsOf(encoder, "[Common]\nSpec|INCH\n"));
}

TEST(Encoder640M, ToolsAndShapes) {
  const auto finisher = [](const char* number) { return Line("B100", {{0, "F"}, {30, number}, {83, "1"}}); };
  const std::string face_tool = Line("B200", {{71, "G00"}, {95, "1"}});
  ExpectRecords(Describe(), {
      {"a drill", Line("B000", {{6, "BOHRER"}, {71, "70000"}, {83, "AUTO"}}), "0:B0 4:10 9:02 17:04 34:70 11"},
      {"a centre drill has no cycle", Line("B000", {{6, "ZE.BOH."}, {83, "60"}, {95, "KRS.F"}}), "0:B0 5:01 9:01 17:02"},
      {"a reamer", Line("B000", {{6, "REIBAHLE"}, {95, "128"}}), "0:B0 4:20 9:03 38:80"},
      {"finishing has no infeed", Line("4100") + finisher("5"), "0:B1 2:41 5:08 05 8:02"},
      {"unless with I", Line("4100") + finisher("5I"), "0:B1 2:41 4:08 08 05 8:03 30:10 27"},
      {"a face tool needs no unit", face_tool, "0:B2 4:10 04 16:80 34:10 27"},
      {"FLACH has no feed down", Line("6000") + face_tool, "0:B2 2:60 4:10 34:10 27"},
      {"a row of holes", Line("C000", {{8, "LNE"}, {53, "1"}, {89, "300"}, {98, "2"}}), "0:C0 4:80 6:02 13:2C"},
      {"a chamfered corner", Line("C200", {{0, "S"}, {7, "LINKS"}, {27, "?"}, {76, "C1"}}), "0:C2 4:44 6:22 01 02 10:01 42:10 27"},
  });
}

TEST(EncoderMPlus, ByteOrder) {
  const auto reamer = [](const char* feed) { return Line("B000", {{6, "REIBAHLE"}, {95, feed}}); };
  ExpectRecords(DescribeMPlus(), {
      {"a length", Line("A000", {{17, "10.5"}}), "0:A0 5:01 19:01 9A 28"},
      {"a tool number and an M code", Line("B000", {{30, "300"}, {119, "8"}}), "0:B0 4:0A 7:2C 13:08"},
      {"a drill's share", Line("B000", {{6, "BOHRER"}, {71, "100"}}), "0:B0 5:10 9:02 37:64"},
      {"a variable", Line("A500", {{7, "A# 100"}}), "0:A5 2:01 5:04 0A 21:64"},
      {"a metric thread", Line("2400", {{17, "M 14."}}), "0:24 5:01 18:01 00 00 8C"},
      {"a unified thread", Line("2400", {{17, "UN 1H-20"}}), "0:24 5:01 18:03 01 01 14"},
      {"a reamer's feed", reamer("300"), "0:B0 5:20 9:03 40:01 2C"},
      {"its rapid return", reamer("G00"), "0:B0 5:20 9:03 41:80"},
      {"a feed that reads as G00", reamer("128"), "line 1: TIEFE"},
  });
}

TEST(EncoderMPlus, LinesOfItsOwn) {
  const std::string per_minute = Line("A100", {{8, "94"}});
  ExpectRecords(DescribeMPlus(), {
      {"the material", Line("0100", {{6, "ABCDEFGHIJK"}}), "0:01 5:01 43 44 45 46 47 48 49 4A"},
      {"a fourth axis", Line("0400", {{85, "901"}}), "0:04 4:01 35:0D BB A0"},
      {"repetitions", Line("0500", {{37, "300"}}), "0:05 5:02 18:01 2C"},
      {"only a table", Line("0C00", {{53, "1"}, {65, "1"}}), "0:0C"},
      {"no tornado milling", Line("2600", {{17, "1"}, {87, "1"}, {97, "1"}}), "0:26"},
      {"addresses", Line("A100", {{18, "5"}, {30, "Z"}, {42, "Ä"}}), "0:A1 6:05 23 8D"},
      {"G94 holds", per_minute + Line("A100", {{97, "M300"}}), "0:A1 5:08 14:C0 17:2C"},
      {"also with a B code", per_minute + Line("A100", {{97, "MB3"}}), "0:A1 5:08 14:40 17:03"},
      {"until G95", per_minute + Line("A100", {{8, "94"}, {13, "95"}}), "0:A1 5:03 12:5E 5F"},
      {"or the next unit of G code", per_minute + Line("0600") + Line("A100"), "0:A1"},
  });
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
