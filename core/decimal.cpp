#include "core/decimal.h"

#include <algorithm>
#include <limits>

#include "core/text.h"

namespace qvr {
namespace {

// Each Take function removes what it has read from the start of the text.

int TakeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative ? -1 : 1;
}

std::string_view TakeDigits(std::string_view& text) {
  const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
  text.remove_prefix(digits.size());
  return digits;
}

std::string_view TakeFraction(std::string_view& text) {
  if (!text.starts_with('.')) return {};
  text.remove_prefix(1);
  return TakeDigits(text);
}

int TakeExponent(std::string_view& text) {
  constexpr int kBeyondAnyLine = 9999;
  if (!text.starts_with('e') && !text.starts_with('E')) return 0;
  text.remove_prefix(1);
  const int sign = TakeSign(text);
  int exponent = 0;
  for (const char digit : TakeDigits(text)) {
    exponent = std::min(exponent * 10 + (digit - '0'), kBeyondAnyLine);
  }
  return sign * exponent;
}

}  // namespace

std::optional<int32_t> ScaleDecimal(std::string_view text, int decimals) {
  text = Trim(text);
  const int sign = TakeSign(text);
  const std::string_view whole = TakeDigits(text);
  const std::string_view fraction = TakeFraction(text);
  const int64_t digits_before_point = std::ssize(whole) + decimals + TakeExponent(text);

  int64_t value = 0;
  for (int64_t i = 0; i < digits_before_point; ++i) {
    const std::string_view digit =
        i < std::ssize(whole) ? Mid(whole, i, 1) : Mid(fraction, i - whole.size(), 1);
    value = value * 10 + (digit.empty() ? 0 : sign * (digit[0] - '0'));
    if (value < std::numeric_limits<int32_t>::min()) return std::nullopt;
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

}  // namespace qvr
