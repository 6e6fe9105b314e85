/*
 * Checks the records of T plus lines and, where a case has a third text, the tool list they lead
 * to. Numbers are high byte first and lengths in thousandths, so 1 shows as 03 E8. In many units a
 * selector column decides which of the other columns are stored; the small helpers keep these
 * columns filled and vary the selector, so that the expected bytes show what each choice drops.
 */
#include <gtest/gtest.h>

#include "encoder/t_plus_t2/encoder.h"
#include "tests/encoder/support/records.h"

namespace qvr::testing {
namespace {

void Expect(const std::vector<RecordCase>& cases) {
  ExpectRecords(encoder::t_plus::Describe(), cases);
}

// clang-format off
TEST(EncoderTPlus, ProgramUnits) {
  // The material has six bytes, from offset 8 to 13, so ABCDEFGHIJK ends at F. A choice without a
  // code still sets its presence bit: the 7 and the 1 together give 18, while the star gives no
  // bit. A unit without a tool can still have an entry in the tool list, as the 0300 line does,
  // but measuring units have none.
  Expect({
      {"a long material is cut", Line("0100", {{0, "7"}, {6, "ABCDEFGHIJK"}}), "0:01 5:02 8:41 42 43 44 45 46", ""},
      {"a plane of the 640MT is no position", Line("0200", {{0, "1"}, {10, "ZC"}}), "0:02 01", ""},
      {"M codes", Line("0300", {{0, "4"}, {59, "8"}, {121, "300"}}), "0:03 04 4:08 10 27:08 40:01 2C", "0:03 04"},
      {"measuring lists no tool", Line("0400", {{10, "CKO"}, {17, "PLA KAV"}, {25, "5   C"}, {61, "*"}, {75, "9"}}),
       "0:04 4:32 7:29 9:0C 43:05 45:03", ""},
      {"an unknown choice is 0 and given, a star is not", Line("0500", {{17, "*"}, {27, "7"}, {47, "1"}}), "0:05 5:18 13:01"},
      {"a transfer between heads", Line("0800", {{0, "1"}, {10, "FTL"}, {27, "2->1"}}), "0:08 01 5:02 7:31 9:02", "0:08 01 80 31"},
      {"a transfer by the number of its head", Line("0800", {{10, "WEL"}, {27, "3"}}), "0:08 5:02 7:32 9:03"},
      {"separation", Line("0900", {{0, "1"}, {17, "SYNC"}, {27, "2"}, {37, "1"}}),
       "0:09 01 5:07 9:02 11:02 13:01", "0:09 01 00 22"},
      {"sub-program", Line("0B00", {{0, "1"}, {17, "70000"}}), "0:0B 01 5:02 19:01 11 70", "0:0B 01"},
  });
}

TEST(EncoderTPlus, TurningUnits) {
  const auto thread = [](const char* selector) {
    return Line("1400", {{16, selector}, {39, "60"}, {69, "5"}, {89, "0.2"}, {99, "7"}});
  };
  // Both tools are named here, 1 and 2, though with a selector of 0 or 4 only the second is used.
  const auto groove = [](const char* selector) {
    return Line("1500", {{16, selector}, {39, "3"}, {49, "1"}, {59, "9"}, {99, "1"}, {109, "2"}});
  };
  // Tool entries are ten bytes long, and 01 in their third byte marks the second tool. It keeps
  // that mark when listed alone, as in the plain groove. The empty selector lists both tools and
  // stores columns 39, 49 and 59, of which the other two selectors keep one each. M 30. is 300
  // tenths (01 2C).
  Expect({
      {"a suffix without a tool", Line("1300", {{10, "PLA"}}) + Line("1800", {{0, "2"}, {67, "3"}, {91, "A"}}),
       "0:18 02 5:04 11:03", ""},
      {"a thread by passes", thread("0i"), "0:14 4:20 52 15:05 21:3C 47:07", "0:14 00 01 7:07"},
      {"a thread by depth", thread("1"), "0:14 4:24 42 9:01 21:3C 37:C8 47:07"},
      {"a plain groove", groove("0"), "0:15 4:20 42 20:0B B8 47:02", "0:15 00 01 7:02"},
      {"parting off", groove("4"), "0:15 4:21 02 9:04 28:03 E8 47:02", "0:15 00 01 7:02"},
      {"a groove with two tools", groove(""), "0:15 4:31 50 15:09 20:0B B8 28:03 E8 43:01 47:02", "0:15 7:01 10:15 00 01 17:02"},
      {"a metric tap", Line("1700", {{10, "PLA"}, {19, "M 30."}, {99, "4"}}),
       "0:17 4:20 40 7:05 18:01 00 01 2C 47:04", "0:17 00 00 05 7:04"},
      {"a pipe tap keeps its fraction", Line("1700", {{19, "PT 1H"}}), "0:17 5:40 18:04 01 01"},
  });
}

TEST(EncoderTPlus, MillingUnits) {
  const auto drill = [](const char* selector) { return Line("2000", {{16, selector}, {39, "1"}}); };
  const auto tap = [](const char* selector) { return Line("2100", {{16, selector}, {19, "M 3"}, {29, "0.5"}, {89, "1"}}); };
  const auto groove = [](const char* selector) { return Line("2300", {{16, selector}, {47, "1"}}); };
  // Both codes get the same columns, so the cases show where each puts them: the 2 is a plain
  // number at offset 15 for 2400, but a length (07 D0) at 32 for 2600.
  const auto line = [](const char* code) { return Line(code, {{10, "aus"}, {49, "2"}, {99, "6   Z"}}); };
  const auto circle = [](const char* selector) {
    return Line("2800", {{16, selector}, {23, "LNK"}, {63, "1"}, {93, "2"}, {103, "250"}, {113, "8"}});
  };
  // The tap's pitch has five decimals: 0.5 gives 50000 (C3 50). The suffix Z is stored as 24 (18)
  // instead of 26, although A, B and C are 1, 2 and 3. The 250 of the circle, 250000 (03 D0 90),
  // moves from offset 39 to 43 along a helix and is dropped for selector 2.
  Expect({
      {"drilling in steps", drill("2"), "0:20 4:01 02 9:02 28:03 E8"},
      {"drilling at once", drill("3"), "0:20 5:02 9:03"},
      {"tapping at once", tap("0"), "0:21 4:08 40 18:01 00 00 1E 40:C3 50"},
      {"tapping in steps", tap("1"), "0:21 4:0C 40 9:01 18:01 00 00 1E 36:03 E8 40:C3 50"},
      {"a groove with its variant", groove("2"), "0:23 5:02 9:02 11:01"},
      {"a groove without", groove("1"), "0:23 5:02 9:01"},
      {"a line in the middle", line("2400"), "0:24 4:20 10 7:21 15:02 47:06 49:18", "0:24 00 01 21 7:06 00 18"},
      {"a line on the left", line("2600"), "0:26 4:12 7:21 32:07 D0 43:06 45:18", "0:26 00 00 21 7:06 00 18"},
      {"a circle in passes", circle(""), "0:28 4:2C 36:07 D0 39:03 D0 90 47:08", "0:28 7:08"},
      {"a circle along a helix", circle("1"), "0:28 4:31 20 9:01 11:01 17:02 29:01 43:03 D0 90 47:08"},
      {"a circle of neither kind", circle("2"), "0:28 4:20 9:02 47:08"},
  });
}

TEST(EncoderTPlus, Sequences) {
  // With a # the 12 stays a plain number (0C); as a normal argument it becomes 12000 (2E E0). An
  // address letter is kept without a value, like the Z stored as 5A, but a star in its place
  // stores nothing.
  Expect({
      {"a centre has no radius", Line("5000", {{8, "CTR"}, {77, "OB"}, {87, "LI"}}), "0:50 5:01 7:05"},
      {"a finishing feed", Line("5100", {{66, "$1"}, {87, "0.8"}}), "0:51 2:A0 4:28 40:03 E8 48:03 20"},
      {"a measured end point", Line("4200", {{77, "5"}, {107, "1"}}), "0:42 4:10 01 7:01 32:13 88"},
      {"arguments", Line("4900", {{7, "A# 12"}, {87, "C  12"}}), "0:49 2:01 4:10 C2 9:41 19:43 23:0C 44:2E E0"},
      {"unused addresses", Line("6300", {{18, "Xi10"}, {30, "* *"}, {42, "Z"}, {56, "*"}, {87, "*"}, {107, "2"}}),
       "0:63 2:01 4:02 CA 9:58 13:5A 19:02 24:27 10"},
  });
}

TEST(EncoderTPlus, MillingShapes) {
  // The position is given two lines before the shape, and the 2700 line in between does not
  // disturb it.
  const auto groove = [](const char* position) {
    return Line("2300", {{10, position}}) + Line("2700") + Line("6100", {{47, "1"}, {57, "2"}, {67, "3"}});
  };
  // The position chooses the columns: AUSi stores the 1 and the 3, PLA only the 2, and the
  // lower-case aus none. Each 2300 line sets the position anew, even when it is blank, so the
  // earlier AUS no longer counts.
  Expect({
      {"a circle of points", Line("6000", {{1, "2"}, {8, "KRE"}, {16, "x1"}, {26, "y2"}, {47, "*"}, {77, "6"}}),
       "0:60 02 03 5:C3 7:12 9:06 20:03 E8 24:07 D0"},
      {"a groove outside", groove("AUSi"), "0:61 4:12 32:03 E8 44:0B B8"},
      {"a groove on the face", groove("PLA"), "0:61 4:04 36:07 D0"},
      {"a groove elsewhere", groove("aus"), "0:61"},
      {"a blank position is not the one before", Line("2300", {{10, "AUS"}}) + groove(""), "0:61"},
      {"a corner and a grade", Line("6200", {{8, "LIN"}, {16, "x*"}, {56, "R1"}, {76, "v34"}}),
       "0:62 2:10 4:28 01 7:14 40:03 E8 49:03"},
      {"a mark without its value", Line("6200", {{56, "R"}, {77, "*"}}), "0:62"},
  });
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
