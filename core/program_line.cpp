#include "core/program_line.h"

#include <charconv>

namespace qvr {
namespace {

// Reads up to the first character that is no hexadecimal digit.
int ReadHexadecimal(std::string_view digits) {
  unsigned value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  return static_cast<int>(value);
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
  return ReadHexadecimal(Join({Right(line_code, 2), Left(line_code, 2)}));
}

int UnitTypeOf(std::string_view line_code) { return ReadHexadecimal(Left(line_code, 2)); }

std::vector<std::string_view> SplitBlock(std::string_view block) {
  const size_t last_line_end = block.rfind('\n');
  if (last_line_end == std::string_view::npos) return {};
  return SplitLines(block.substr(0, last_line_end + 1));
}

}  // namespace qvr
