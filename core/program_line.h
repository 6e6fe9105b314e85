// A Mazatrol program as text. A block is a run of program lines, each ended by "\n"; a line is 131
// characters of fixed columns, followed by the four-digit line code that names its type.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

namespace qvr {

using BlockText = std::string;

inline constexpr size_t kDisplayWidth = 131;
inline constexpr size_t kLineCodeWidth = 4;
inline constexpr size_t kLineWidth = kDisplayWidth + kLineCodeWidth;

// The line code of header lines, which carry the column titles, and of separator lines.
inline constexpr std::string_view kHeaderCode = "0000";

// What a field holds that does not apply to its line. A blank field applies, and has no value yet.
inline constexpr std::string_view kStar = "*";

// Where a field lies in a line, counted from 0.
struct Column {
  size_t start = 0;
  size_t width = 0;

  constexpr size_t end() const { return start + width; }
  constexpr Column Shifted(size_t distance) const { return {start + distance, width}; }
  constexpr bool operator==(const Column&) const = default;
};

constexpr std::string_view Mid(std::string_view line, Column column) {
  return Mid(line, column.start, column.width);
}

// The column's text without the blanks around it. Every field of every program that is encoded
// passes through here, so the blanks that pad a field are cut eight at a time: the bytes of
// word ^ "        " are zero for blanks, and the last character is the highest byte of a
// little-endian word.
inline std::string_view ReadField(std::string_view line, Column column) {
  static_assert(std::endian::native == std::endian::little);
  const std::string_view text = Mid(line, column);
  const char* first = text.data();
  const char* last = first + text.size();
  while (last - line.data() >= 8 && last != first) {
    uint64_t word;
    std::memcpy(&word, last - 8, sizeof word);
    const int blanks = std::countl_zero(word ^ 0x2020202020202020) / 8;
    last -= std::min<ptrdiff_t>(blanks, last - first);
    if (blanks < 8) break;
  }
  return Trim({first, static_cast<size_t>(last - first)});
}

// Replaces the column by the value, left-aligned, cut or padded to the column's width.
void WriteField(std::string& line, Column column, std::string_view value);

struct PlacedText {
  size_t column;
  std::string_view text;
};

// The 131 display characters of a line that is blank but for these texts.
std::string ComposeLine(std::span<const PlacedText> texts);
std::string ComposeLine(std::initializer_list<PlacedText> texts);

// The display characters of the line that opens and closes a block.
std::string SeparatorLine();

constexpr std::string_view DisplayOf(std::string_view line) { return Left(line, kDisplayWidth); }
constexpr std::string_view LineCodeOf(std::string_view line) { return Right(line, kLineCodeWidth); }

// A line code holds its type in hexadecimal, low byte first: "B802" is 0x2B8.
int LineTypeOf(std::string_view line_code);

// The low byte of the type alone: 0xB8 for "B802".
int UnitTypeOf(std::string_view line_code);

// The lines of a block without their "\n" or "\r\n". Text after the last "\n" is no line.
std::vector<std::string_view> SplitBlock(std::string_view block);

// Takes the first of those lines from the block; false when there is none.
bool TakeLine(std::string_view& block, std::string_view& line);

}  // namespace qvr
