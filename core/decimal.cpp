#include "core/decimal.h"

#include <algorithm>
#include <limits>

#include "core/text.h"

namespace qvr {
namespace {

// The power of ten after "e" or "E" at `at`, which moves past it; 0 if there is none.
int TakeExponent(const char*& at, const char* end) {
  if (at == end || (*at != 'e' && *at != 'E')) return 0;
  ++at;
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '-' || *at == '+')) ++at;
  constexpr int kBeyondAnyLine = 9999;
  int exponent = 0;
  for (; at != end && IsDigit(*at); ++at) {
    exponent = std::min(exponent * 10 + (*at - '0'), kBeyondAnyLine);
  }
  return negative ? -exponent : exponent;
}

}  // namespace

// Every number of a program passes through here, so the text is read with a pointer, once to find
// the digits and the exponent, and once more to scale the digits.
std::optional<int32_t> ScaleDecimal(std::string_view text, int decimals) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end && IsSpace(*at)) ++at;
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '-' || *at == '+')) ++at;

  const char* const digits = at;  // the whole part, and the point and the fraction if there are
  int64_t places = decimals;      // of the digits that lie before the point once it has moved
  for (; at != end && IsDigit(*at); ++at) ++places;
  if (at != end && *at == '.') {
    for (++at; at != end && IsDigit(*at); ++at) {
    }
  }
  const char* const digits_end = at;
  places += TakeExponent(at, end);

  // The magnitude never shrinks, so it lies outside the range at the end if it ever does.
  const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                 : std::numeric_limits<int32_t>::max();
  int64_t magnitude = 0;
  for (const char* digit = digits; digit != digits_end && places > 0; ++digit) {
    if (*digit == '.') continue;
    magnitude = magnitude * 10 + (*digit - '0');
    --places;
    if (magnitude > limit) return std::nullopt;
  }
  for (; places > 0 && magnitude != 0; --places) {
    magnitude *= 10;
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace qvr
