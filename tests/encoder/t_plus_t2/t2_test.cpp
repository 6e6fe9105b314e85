/*
 * Checks the records of T2 lines and, where a case has a third text, the tool list of the whole
 * program. Lengths are stored low byte first in thousandths, so 1 shows as E8 03. An empty third
 * text demands a tool list without a single non-zero byte, whereas a case that leaves it out does
 * not look at the list.
 */
#include <gtest/gtest.h>

#include "encoder/t_plus_t2/encoder.h"
#include "tests/encoder/support/records.h"

namespace qvr::testing {
namespace {

void Expect(const std::vector<RecordCase>& cases) { ExpectRecords(encoder::t2::Describe(), cases); }

// clang-format off
TEST(EncoderT2, Units) {
  // A tool entry starts with the number of its unit, plus 100 for the second tool: unit 60 gives
  // 160 (A0), and unit 2 gives 102 (66). 70 becomes 70000, too much for the 16 bits of an 8500
  // line but not for the three bytes (70 11 01) of an 8900 line.
  Expect({
      {"a continuation has its unit's number", Line("8100", {{0, "5"}}) + Line("8300", {{0, "9"}, {24, "1"}, {99, "2"}}),
       "0:83 05 4:E8 03 24:D0 07"},
      {"beyond 16 bits", Line("8500", {{39, "70"}}), "line 1: AUF-X \"70\""},
      {"a suffix without a tool, and a letter", Line("8700", {{0, "60"}, {10, "IN"}, {112, "1"}, {119, "200A"}}),
       "0:87 3C 30:C8", "0:A0 87 00 C8"},
      {"a thread's tool is a second one", Line("8800", {{0, "2"}, {10, "IN"}, {29, "1.5"}, {109, "7  2"}}),
       "0:88 02 00 03 10:F0 49 02 30:07 02", "0:66 88 03 07 02"},
      {"24 bits", Line("8900", {{16, "1"}, {29, "-1"}, {39, "70"}, {49, "*"}}), "0:89 6:18 FC FF 01 70 11 01"},
      {"a hole has no position", Line("8A00", {{0, "2"}, {10, "PLA"}, {109, "7"}}), "0:8A 02 30:07", "0:02 8A 00 07"},
      {"measuring lists no tool", Line("8D00", {{10, "ZKO"}, {19, "WK.1"}, {99, "1  2"}, {109, "3  4"}}),
       "0:8D 24:08 05 28:03 04 01 02", ""},
      {"M codes", Line("8E00", {{0, "3"}, {21, "8"}, {121, "300"}}), "0:8E 03 4:08 26:2C 01", "0:03 8E"},
      {"each end ends the tool list", Line("8F00") + Line("8F00"), "0:8F", "0:FF 3:01 8:FF 11:01"},
  });
}

TEST(EncoderT2, Sequences) {
  // A rounding is stored as the negative of its radius in 24 bits. R8388.608 gives -8388608, the
  // lowest such number, where only the top byte 80 is not 0; one thousandth more would wrap round
  // to a positive number. The sequence number keeps just its low byte, so 300 gives 2C.
  Expect({
      {"a chamfer, and a prefix without a value", Line("1200", {{1, "300"}, {8, "KAV"}, {16, "R"}, {67, "2.5"}}),
       "0:12 2:2C 04 23:C4 09"},
      {"the largest rounding", Line("1700", {{16, "R8388.608"}}), "0:17 22:80"},
      {"a larger one would be read as a chamfer", Line("1700", {{16, "R8388.609"}}), "line 1: S-CNR"},
      {"a straight line has no start point", Line("1000", {{27, "1"}, {77, "1"}, {87, "3"}}), "0:10 3:01 29:03"},
      {"sides", Line("1900", {{77, "oben"}, {87, "RECHTS"}}), "0:19 3:05 31:04"},
      {"all flags", Line("2000", {{17, "1"}, {27, "0"}, {37, "0"}, {56, "S300"}, {66, "M0.1"}, {87, "8"}}),
       "0:20 3:01 20:2C 01 64 27:F8 0D 08"},
      {"no flags", Line("2000", {{47, "1"}, {56, "S"}, {77, "2"}}), "0:20 16:E8 03 30:02"},
      {"six values", Line("3000", {{17, "4"}, {27, "1"}, {77, "2"}}), "0:30 3:04 E8 03 24:D0 07"},
  });
}
// clang-format on

}  // namespace
}  // namespace qvr::testing
