// Helpers for 8-bit text in the Windows-1252 code page. None of them depends on the locale.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace qvr {

// At most `count` characters from `start` on; empty where the text ends before that.
constexpr std::string_view Mid(std::string_view text, size_t start,
                               size_t count = std::string_view::npos) {
  if (start >= text.size()) return {};
  return {text.data() + start, std::min(count, text.size() - start)};
}

constexpr std::string_view Left(std::string_view text, size_t count) {
  return text.substr(0, count);
}

constexpr std::string_view Right(std::string_view text, size_t count) {
  return text.size() > count ? text.substr(text.size() - count) : text;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Most characters that are asked lie above the blank, which one comparison tells.
constexpr bool IsSpace(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code <= ' ' && (code == ' ' || (code >= '\t' && code <= '\r'));
}

constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The same as a == b. Encoding compares each text field with many short words, and this compares
// them without a call into the C library, which costs more than comparing a few characters.
constexpr bool Equals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

constexpr bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> texts) {
  for (const std::string_view candidate : texts) {
    if (text == candidate) return true;
  }
  return false;
}

std::string Join(std::initializer_list<std::string_view> pieces);

// The text cut or padded with blanks to exactly `width` characters.
std::string Fit(std::string_view text, size_t width);

std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Puts the arguments in place of each "%s", in order; a "%s" without one vanishes. All else stays
// as it is, so the pattern may come from outside.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The text as it may stand within a program line: a tab or a line end in it would split the line
// or shift its columns, so each becomes a blank.
std::string WithinOneLine(std::string_view text);

// The lines of a text file without their "\n" or "\r\n". The last one needs no line end.
std::vector<std::string_view> SplitLines(std::string_view text);

// The text as a Windows text file holds it: "\r\n" for each "\n".
std::string WithCrLf(std::string_view text);

}  // namespace qvr
