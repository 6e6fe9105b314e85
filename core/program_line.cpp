#include "core/program_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qvr {
namespace {

// Whether eight characters hold a line end. Every line of a program is searched to its end, a word
// at a time: a byte of x = word ^ "\n\n\n\n\n\n\n\n" is zero where the text has "\n", and
// (x - 0x0101...01) & ~x & 0x8080...80 is not zero just when x has a zero byte.
bool HoldsLineEnd(const char* text) {
  uint64_t word;
  std::memcpy(&word, text, sizeof word);
  const uint64_t x = word ^ 0x0A0A0A0A0A0A0A0A;
  return ((x - 0x0101010101010101) & ~x & 0x8080808080808080) != 0;
}

// Reads the pieces as one number, up to the first character that is no hexadecimal digit.
int ReadHexadecimal(std::initializer_list<std::string_view> pieces) {
  int value = 0;
  for (const std::string_view piece : pieces) {
    for (const char c : piece) {
      const int digit = IsDigit(c)             ? c - '0'
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                               : -1;
      if (digit < 0) return value;
      value = value * 16 + digit;
    }
  }
  return value;
}

}  // namespace

void WriteField(std::string& line, Column column, std::string_view value) {
  const std::string field = Fit(value, column.width);
  if (line.size() < column.end()) line.resize(column.end(), ' ');
  line.replace(column.start, column.width, field);
}

std::string ComposeLine(std::span<const PlacedText> texts) {
  std::string line;
  for (const auto& [column, text] : texts) WriteField(line, {column, text.size()}, text);
  return Fit(line, kDisplayWidth);
}

std::string ComposeLine(std::initializer_list<PlacedText> texts) {
  return ComposeLine(std::span(texts.begin(), texts.size()));
}

std::string SeparatorLine() { return std::string(kDisplayWidth, '-'); }

int LineTypeOf(std::string_view line_code) {
  return ReadHexadecimal({Right(line_code, 2), Left(line_code, 2)});
}

int UnitTypeOf(std::string_view line_code) { return ReadHexadecimal({Left(line_code, 2)}); }

std::vector<std::string_view> SplitBlock(std::string_view block) {
  std::vector<std::string_view> lines;
  for (std::string_view line; TakeLine(block, line);) lines.push_back(line);
  return lines;
}

bool TakeLine(std::string_view& block, std::string_view& line) {
  const char* end = block.data();
  const char* const block_end = end + block.size();
  while (block_end - end >= 8 && !HoldsLineEnd(end)) end += 8;
  end = std::find(end, block_end, '\n');
  if (end == block_end) return false;
  line = {block.data(), static_cast<size_t>(end - block.data())};
  if (line.ends_with('\r')) line.remove_suffix(1);
  block.remove_prefix(end - block.data() + 1);
  return true;
}

}  // namespace qvr
