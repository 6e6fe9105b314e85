/*
 * Reads and builds the fixed-column lines of a program. On the way in, SplitBlock calls TakeLine
 * until no complete line is left, and TakeLine moves the view past each line end without copying.
 * On the way out, ComposeLine places texts through WriteField, which grows the line as needed, and
 * then fits the result to the display width so that a line code can follow.
 */
#include "core/program_line.h"

#include <algorithm>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qvr {
namespace {

// The first line end from `text` on, or `end`. Every line of a program is searched to its end, so
// sixteen characters are compared at a time.
const char* FindLineEnd(const char* text, const char* end) {
#ifdef __SSE2__
  const __m128i line_ends = _mm_set1_epi8('\n');
  // Each load takes sixteen bytes, so the loop runs only while that many remain; std::find handles
  // the rest.
  for (; end - text >= 16; text += 16) {
    const __m128i characters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
    const int found = _mm_movemask_epi8(_mm_cmpeq_epi8(characters, line_ends));
    // Bit i stands for character i, so the lowest set bit is the first line end: bit 2 for text
    // that starts with "G1\n".
    if (found != 0) return text + std::countr_zero(static_cast<unsigned>(found));
  }
#endif
  return std::find(text, end, '\n');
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
      // Ends the whole number, later pieces included.
      if (digit < 0) return value;
      value = value * 16 + digit;
    }
  }
  return value;
}

}  // namespace

void WriteField(std::string& line, Column column, std::string_view value) {
  // Fit copies the value before the line changes, so a value that is a view into this line does no
  // harm.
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
  // For "B802" the pieces are "02" and "B8", and the value runs 0, 2, 43, 696, which is 0x2B8.
  return ReadHexadecimal({Right(line_code, 2), Left(line_code, 2)});
}

int UnitTypeOf(std::string_view line_code) { return ReadHexadecimal({Left(line_code, 2)}); }

std::vector<std::string_view> SplitBlock(std::string_view block) {
  std::vector<std::string_view> lines;
  for (std::string_view line; TakeLine(block, line);) lines.push_back(line);
  return lines;
}

bool TakeLine(std::string_view& block, std::string_view& line) {
  const char* const block_end = block.data() + block.size();
  const char* const end = FindLineEnd(block.data(), block_end);
  // Without a line end both arguments stay as they were, so the block still holds the unfinished
  // rest.
  if (end == block_end) return false;
  line = {block.data(), static_cast<size_t>(end - block.data())};
  if (line.ends_with('\r')) line.remove_suffix(1);
  block.remove_prefix(end - block.data() + 1);
  return true;
}

}  // namespace qvr
