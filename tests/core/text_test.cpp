/*
 * Pins the small helpers that program lines are built from: scaling decimals, substituting and
 * upper-casing text, splitting a block into lines, and reading codes and fields. They take
 * malformed input without failing, so the tables and samples fix what comes out of it.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/decimal.h"
#include "core/program_line.h"

namespace qvr {
namespace {

TEST(Decimal, ScalesExactlyAndCutsTowardZero) {
  // The result is the number times ten to the power of decimals, cut and not rounded: 12.3456 with
  // 3 gives 12345. Reading stops at the first character that does not fit, so 1,5 counts as 1, and
  // an exponent without digits is ignored.
  const struct {
    const char* text;
    int decimals;
    std::optional<int32_t> scaled;
  } kCases[] = {
      {"1.005", 3, 1005},
      {"12.3456", 3, 12345},
      {"-2.5", 0, -2},
      {"-.5", 3, -500},
      {" +14.", 1, 140},
      {"12.5abc", 3, 12500},
      {"1,5", 3, 1000},
      {"*", 3, 0},
      {"", 3, 0},
      {"0x10", 0, 0},
      {"1.5e2", 3, 150000},
      {"15E-1", 1, 15},
      {"7e", 0, 7},
      {"7e-", 0, 7},
      {"0e99999999", 0, 0},
      {"1e-99999999", 0, 0},
      {"2147483.647", 3, 2147483647},
      {"-2147483.648", 3, -2147483648},
      {"2147483.648", 3, std::nullopt},
      {"1e99999999", 0, std::nullopt},
      {"2", 9, 2000000000},
      {"1", 10, std::nullopt},
      {"0", 12, 0},
      {"123456789", 1, 1234567890},
      {"0.123456789", 9, 123456789},
      {"999999999", 9, std::nullopt},
      {"000000000012.5", 3, 12500},
      {"-0.0000000015", 10, -15},
      {"18446744073709551617", 0, std::nullopt},
  };
  for (const auto& c : kCases) {
    const int64_t scaled = ScaleDecimal(c.text, c.decimals);
    // No value means that the result does not fit into 32 bits. The last text is 2^64 + 1, which
    // would pass as 1 if the digits wrapped around.
    EXPECT_EQ(IsInt32(scaled) ? std::optional<int32_t>(scaled) : std::nullopt, c.scaled) << c.text;
  }
}

TEST(Text, SubstitutesNothingButPercentS) {
  // An inserted value is not searched again, so the second %s stays as text. Below, a placeholder
  // without a value vanishes.
  EXPECT_EQ(Substitute("%s-Koordinate %s. Pkt", {"X", "%s"}), "X-Koordinate %s. Pkt");
  EXPECT_EQ(Substitute("%n%d 100% %s%s", {"a"}), "%n%d 100% a");
}

// In Windows-1252 the sign ÷ lies between the small letters ö and ø, yet it must stay unchanged,
// as must ß.
TEST(Text, UpperCasesUmlauts) { EXPECT_EQ(ToUpper("größe÷1"), "GRÖßE÷1"); }

TEST(Block, HasOnlyLinesThatAreEnded) {
  // Empty lines count, a CR before the LF is dropped, and text after the last line end is no line.
  EXPECT_EQ(SplitBlock("a\r\n\nb\nrest"), (std::vector<std::string_view>{"a", "", "b"}));
  EXPECT_TRUE(SplitBlock("rest").empty());
}

// Line ends are searched many characters at a time, so each place in a run of them is tried.
TEST(Block, FindsALineEndWhereverItLies) {
  for (size_t length = 0; length < 40; ++length) {
    for (size_t end = 0; end < length; ++end) {
      std::string block(length, 'x');
      block[end] = '\n';
      const std::vector<std::string_view> lines = SplitBlock(block);
      ASSERT_EQ(lines.size(), 1u) << length << " " << end;
      EXPECT_EQ(lines[0].size(), end) << length;
    }
  }
}

TEST(LineCode, HoldsTheLowByteFirst) {
  // The bytes B8 and 02 are read as 0x02B8. UnitTypeOf takes the first byte alone, and a text that
  // is no code gives 0.
  EXPECT_EQ(LineTypeOf("B802"), 0x2B8);
  EXPECT_EQ(LineTypeOf("0100"), 0x01);
  EXPECT_EQ(LineTypeOf("*"), 0);
  EXPECT_EQ(UnitTypeOf("B802"), 0xB8);
}

TEST(Field, StaysInsideItsColumn) {
  std::string line = "aaabbbccc";
  // The value is cut to the three columns of its field, and the shorter one below is padded, so
  // nothing of the old text remains. Reading trims blanks, and a field beyond the line is empty.
  WriteField(line, {3, 3}, "12345");
  WriteField(line, {0, 3}, "1");
  EXPECT_EQ(line, "1  123ccc");
  EXPECT_EQ(ReadField(line, {1, 5}), "123");
  EXPECT_EQ(ReadField(line, {20, 5}), "");
}

}  // namespace
}  // namespace qvr
