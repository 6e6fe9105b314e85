#include "core/decimal.h"

#include <algorithm>
#include <limits>

#include "core/text.h"

namespace qvr {
namespace {

// Each Take function removes what it has read from the start of the text.

bool Take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

int TakeSign(std::string_view& text) {
  if (Take(text, '-')) return -1;
  Take(text, '+');
  return 1;
}

std::string_view TakeDigits(std::string_view& text) {
  const char* const start = text.data();
  while (!text.empty() && IsDigit(text.front())) text.remove_prefix(1);
  return {start, static_cast<size_t>(text.data() - start)};
}

std::string_view TakeFraction(std::string_view& text) {
  if (!Take(text, '.')) return {};
  return TakeDigits(text);
}

int TakeExponent(std::string_view& text) {
  constexpr int kBeyondAnyLine = 9999;
  if (!Take(text, 'e') && !Take(text, 'E')) return 0;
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
  int64_t places = std::ssize(whole) + decimals + TakeExponent(text);  // before the point, scaled

  // The magnitude never shrinks, so it lies outside the range at the end if it ever does.
  const int64_t limit = sign < 0 ? -int64_t{std::numeric_limits<int32_t>::min()}
                                 : std::numeric_limits<int32_t>::max();
  int64_t magnitude = 0;
  const auto append = [&](int digit) {
    magnitude = magnitude * 10 + digit;
    --places;
    return magnitude <= limit;
  };
  for (const std::string_view digits : {whole, fraction}) {
    for (size_t i = 0; i < digits.size() && places > 0; ++i) {
      if (!append(digits[i] - '0')) return std::nullopt;
    }
  }
  while (places > 0) {
    if (!append(0)) return std::nullopt;
  }
  return static_cast<int32_t>(sign * magnitude);
}

}  // namespace qvr
