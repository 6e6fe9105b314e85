/*
 * Runs Smart M program lines, written as pairs of column and text, through the encoder and
 * compares the last record with a sparse byte listing or with the start of a refusal. The local
 * Expect builds the settings from a unit name, so a case can be repeated in another unit. Numbers
 * are stored low byte first, and 1 in millimetres becomes 10000, seen below as 10 27. Lines joined
 * with + form one program, which matters for tool lines because they depend on the unit before
 * them.
 */
#include <gtest/gtest.h>

#include "encoder/smart_m/encoder.h"
#include "tests/encoder/support/records.h"

namespace qvr::testing {
namespace {

// The unit goes into the configuration exactly as given, so a caller can try spellings such as
// "mm" or "MM " with a trailing blank.
void Expect(const std::vector<RecordCase>& cases, std::string_view unit = "MM") {
  const encoder::Encoder encoder = encoder::smart_m::Describe();
  ExpectRecords(encoder, cases, SettingsOf(encoder, Join({"[Common]\r\nSpec|", unit, "\r\n"})));
}

// clang-format off
TEST(EncoderSmartM, OnlyLengthsFollowTheUnit) {
  // The same "1." is a length at column 37 and an angle at column 57. In inches the length grows
  // from 10000 to 100000 (A0 86 01) while the angle stays at 10000.
  const std::string offset = Line("0200", {{37, "1."}, {57, "1."}});
  for (const char* metric : {"MM", "mm", "MM "}) Expect({{metric, offset, "0:02 4:05 36:10 27 44:10 27"}}, metric);
  // Column 37 of a C200 line changes its meaning with the shape: with LINIE it is an angle and
  // stays 10000, with RECHTS it is a length and becomes 100000.
  Expect({
      {"a length and an angle", offset, "0:02 4:05 36:A0 86 01 44:10 27"},
      {"a line's angle", Line("C200", {{7, "LINIE"}, {37, "1"}}), "0:C2 4:08 8:20 48:10 27"},
      {"an arc's radius", Line("C200", {{7, "RECHTS"}, {37, "1"}}), "0:C2 4:08 8:21 48:A0 86 01"},
      {"G code", Line("A100", {{18, "X 1"}, {32, "1"}, {97, "M8"}}), "0:A1 4:08 8:21 19:80 24:08 36:A0 86 01"},
      {"an argument", Line("A500", {{7, "A  1"}}), "0:A5 4:04 8:0A 36:10 27"},
  }, "INCH");
}

TEST(EncoderSmartM, ControlUnits) {
  // The mode decides whether the columns after it count. This one line sets the bits 68 with 5*2,
  // 40 alone with AUS, and none with X.
  const auto head = [](const char* mode) { return Line("0100", {{0, "7"}, {44, mode}, {60, "101"}, {73, "1"}, {83, "*"}}); };
  const auto offset = [](const char* name) { return Line("0200", {{27, name}}); };
  Expect({
      {"two rows of five", head("5*2"), "0:01 4:68 9:02 20:05 48:10 27"},
      {"one workpiece", head("AUS"), "0:01 4:40 9:01"},
      {"an unknown mode is absent", head("X"), "0:01"},
      {"G54.1P1", offset("G54.1P1"), "0:02 5:01 20:11"},
      {"G56", offset("G56"), "0:02 5:01 20:03"},
      {"H", offset("H"), "0:02 5:01 20:0E"},
      {"J follows H", offset("J"), "0:02 5:01 20:0F"},
      {"the end", Line("0400", {{37, "2"}, {47, "BELI.PKT"}, {57, "AB12"}}), "0:04 4:18 11:02 03 36:41 42 31 32"},
      {"a tap", Line("0600", {{15, "GEW.BOHR"}, {26, " M 10"}, {36, "12R"}}), "0:06 4:01 08 8:01 04 22:0C 36:01 00 64"},
      {"MMS wants a thread at its left edge", Line("0800", {{15, "GEW.BOHR"}, {31, " M 10"}}), "0:08 4:01"},
      {"a suffix needs no size here", Line("0800", {{15, "SONDER"}, {40, "B"}}), "0:08 11:02"},
      {"M9", Line("0700", {{0, "3"}, {17, "4"}, {97, "8"}}), "0:07 2:03 5:08 01 22:04 52:08"},
  });
}

TEST(EncoderSmartM, MachiningUnits) {
  // Both ends share the byte at offset 18, with 1 for a closed start and 2 for a closed end, so
  // two closed ends give 03. An R without a number still sets its presence bit and the mark at
  // offset 11, just without a value.
  Expect({
      {"reaming", Line("2300", {{47, "SCHAFTFR"}, {57, "1"}}), "0:23 4:08 18:03 01"},
      {"a star is given", Line("2500", {{57, "*"}}), "0:25 4:08"},
      {"but not in circle milling", Line("2600", {{67, "*"}}), "0:26"},
      {"closed ends", Line("4000", {{67, "GESCHL"}, {77, "GESCHL"}}), "0:40 18:03"},
      {"a rounded edge", Line("4200", {{77, "OFFEN"}, {87, "GESCHL"}, {97, "5."}, {106, "R1"}}),
       "0:42 5:03 11:01 18:02 48:10 27 64:50 C3"},
      {"the R alone gives its field", Line("5300", {{46, "R"}, {57, "GESCHL"}}), "0:53 4:04 11:01"},
      {"a slot", Line("6600", {{37, "1"}, {47, "3"}, {77, "1"}}), "0:66 4:8C 9:03 56:10 27 60:10 27"},
  });
}

TEST(EncoderSmartM, PointTools) {
  // Column 71 is filled for both cycles, but ENTS stores it, as 10 27 at offset 52, and GBO drops
  // it.
  const auto tap = [](const char* cycle, const char* dwell) {
    return Line("B000", {{6, "GEW.BOHR"}, {20, "UNn 10-24"}, {59, cycle}, {71, "1"}, {83, dwell}});
  };
  // The dwell is stored in hundredths in a single byte: 2.5 gives 250 (FA), while 2.56 would need
  // 256 and the line is refused, even for plain tapping.
  Expect({
      {"a centre drill", Line("B000", {{6, "ZE.BOH."}, {29, "A"}, {47, "1"}, {83, "118"}, {95, "KRS.F"}}),
       "0:B0 5:01 9:01 14:01 01"},
      {"plain tapping", tap("GBO", "FEST"), "0:B0 4:01 9:05 36:02 00 0A 18"},
      {"peck tapping", tap("ENTS", "2.5"), "0:B0 4:11 01 9:05 14:01 FA 36:02 00 0A 18 52:10 27"},
      {"a dwell beyond its byte", tap("GBO", "2.56"), "line 1: RT"},
      {"a reamer", Line("B000", {{6, "REIBAHLE"}, {95, "G00"}}), "0:B0 4:20 9:03 59:80"},
      {"a chip remover", Line("B000", {{6, "ENTSPAN"}, {35, "1"}, {107, "1"}, {127, "9"}}), "0:B0 7:20 9:11 32:09"},
  });
}

TEST(EncoderSmartM, MillingTools) {
  // Column 83 is filled here so that a record without 10 27 at offset 48 proves the infeed was
  // left out.
  const auto finisher = [](const char* number) { return Line("B100", {{0, "F"}, {30, number}, {83, "1"}}); };
  const std::string face_tool = Line("B200", {{59, "BEI-Y"}, {71, "2.5"}});
  const auto pocket_tool = [](const char* mark, const char* feed) {
    return Line("B200", {{0, mark}, {44, "?1"}, {62, feed}, {71, "ENTSP"}, {80, "1"}, {89, "1"}});
  };
  // Offset 20 repeats the code of the unit the tool belongs to. A 2000 line leaves the earlier
  // 6100 in force, so the tool still says 61. A 4000 line replaces it, and the face tool then
  // gives no record, which leaves the 4000 unit as the last one.
  Expect({
      {"finishing has no infeed", Line("4100") + finisher("5"), "0:B1 5:08 8:02 20:41 22:05"},
      {"unless with R", Line("4100") + finisher("5R"), "0:B1 4:08 08 8:03 20:41 22:05 48:10 27"},
      {"nor has a chamfer", Line("5000") + Line("B100", {{35, "?"}, {83, "1"}}), "0:B1 4:02 13:01 20:50"},
      {"FLACH has no feed down", Line("6000") + face_tool, "0:B2 4:80 15:02 20:60"},
      {"PLAN has, also past a point unit", Line("6100") + Line("2000") + face_tool, "0:B2 4:80 04 14:19 02 20:61"},
      {"no face tool for a line", Line("6100") + Line("4000") + face_tool, "0:40"},
      {"pecking keeps its depth", Line("6300") + pocket_tool("R", "G01"),
       "0:B2 4:0C 14 7:10 13:08 16:03 20:63 44:10 27 48:10 27 76:10 27"},
      {"rapid feed has no plunge", Line("6600") + pocket_tool(" ", "G00"), "0:B2 4:04 04 7:10 13:08 80 20:66 44:10 27 76:10 27"},
  });
}

TEST(EncoderSmartM, Shapes) {
  // Each kind gets the same filled columns, nearly all of them zeros, so the expected records
  // differ in the presence bits, which show the columns a kind reads.
  const auto pattern = [](const char* kind) {
    return Line("C000", {{8, kind}, {44, "0"}, {53, "0"}, {62, "0"}, {71, "0"}, {80, "1"}, {89, "0"},
                         {98, "0"}, {107, "0"}, {116, "0"}, {125, "*"}});
  };
  // In the corners case the byte at offset 9 has a bit for each corner with a C and a number. C2.
  // sets the first, the bare C sets none, and R1 stores its 10000 without a bit.
  Expect({
      {"a point", pattern("PKT"), "0:C0 5:06 8:01"},
      {"a row", pattern("LNE"), "0:C0 4:A8 04 8:02 01"},
      {"a grid", pattern("GIT"), "0:C0 4:F8 07 8:04 01"},
      {"a bolt circle", pattern("KRE"), "0:C0 4:A8 8:05"},
      {"an arc", pattern("BOG"), "0:C0 4:B8 04 8:06 01"},
      {"a chord", pattern("SEH"), "0:C0 4:68 02 8:07"},
      {"no pattern", pattern("KRS"), "0:C0"},
      {"corners", Line("C100", {{7, "VIE"}, {56, "C2."}, {66, "C"}, {86, "R1"}}), "0:C1 4:20 01 8:10 01 52:20 4E 64:10 27"},
      {"a circle has none", Line("C100", {{8, "KRS"}, {37, "1"}, {56, "C2."}}), "0:C1 4:08 8:11 44:10 27"},
      {"an open end point", Line("C200", {{0, "S1"}, {17, "?"}, {27, "?1"}, {67, "LINKS"}}), "0:C2 2:01 4:06 11:01 01 03"},
  });
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
