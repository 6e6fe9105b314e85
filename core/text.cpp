/*
 * Builds changed copies of 8-bit text, compares it and cuts it into lines. ToUpper and
 * EqualsIgnoringCase share one case rule, UpperCaseOf, so they agree on accented letters.
 * SplitLines returns views, so the caller's text must outlive them.
 */
#include "core/text.h"

#include <algorithm>

namespace qvr {
namespace {

char UpperCaseOf(char c) {
  const auto code = static_cast<unsigned char>(c);
  // In this range a capital lies 0x20 below its small letter, as 0xC4 does below 0xE4. 0xF7 is the
  // division sign, and 0xFF is left out because its capital does not lie at 0xDF.
  const bool is_accented = code >= 0xE0 && code <= 0xFE && code != 0xF7;
  return (c >= 'a' && c <= 'z') || is_accented ? static_cast<char>(code - 0x20) : c;
}

}  // namespace

std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

std::string Fit(std::string_view text, size_t width) {
  std::string fitted(Left(text, width));
  fitted.resize(width, ' ');
  return fitted;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCaseOf(c);
  return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return UpperCaseOf(x) == UpperCaseOf(y); });
}

std::string Substitute(std::string_view pattern,
                       std::initializer_list<std::string_view> arguments) {
  std::string text;
  const auto* argument = arguments.begin();
  for (size_t at = pattern.find("%s"); at != std::string_view::npos; at = pattern.find("%s")) {
    text += pattern.substr(0, at);
    // Arguments go straight to the output and are not searched, so a "%s" inside one stays as it
    // is.
    if (argument != arguments.end()) text += *argument++;
    pattern.remove_prefix(at + 2);
  }
  return text += pattern;
}

std::string WithinOneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // Mid gives an empty view after a last line without a line end, where substr would throw: for
    // "ab" the start is 3. The length must still include a '\r' here, so that is removed
    // afterwards.
    text = Mid(text, line.size() + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

std::string WithCrLf(std::string_view text) {
  std::string file;
  for (const char c : text) {
    if (c == '\n') file += '\r';
    file += c;
  }
  return file;
}

}  // namespace qvr
