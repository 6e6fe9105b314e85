#include "core/decimal.h"

#include <algorithm>
#include <iterator>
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

// Ten to the power of the index, as far as 32 bits reach.
constexpr int64_t kPowersOfTen[] = {1,       10,        100,        1'000,       10'000,
                                    100'000, 1'000'000, 10'000'000, 100'000'000, 1'000'000'000};

// Beyond either end of the 32-bit range.
constexpr int64_t kBeyond = int64_t{1} << 32;

// The largest magnitude of that sign. Reading digits never makes a magnitude smaller, so it lies
// outside the range at the end if it ever does on the way.
int64_t LimitOf(bool negative) {
  return negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                  : std::numeric_limits<int32_t>::max();
}

// Any number, from its digits on: they are found first, and then scaled, since an exponent moves
// the point.
int64_t ScaleWithExponent(const char* digits, const char* end, bool negative, int decimals) {
  const char* at = digits;    // the whole part, and the point and the fraction if there are
  int64_t places = decimals;  // of the digits that lie before the point once it has moved
  for (; at != end && IsDigit(*at); ++at) ++places;
  if (at != end && *at == '.') {
    for (++at; at != end && IsDigit(*at); ++at) {
    }
  }
  const char* const digits_end = at;
  places += TakeExponent(at, end);

  const int64_t limit = LimitOf(negative);
  int64_t magnitude = 0;
  for (const char* digit = digits; digit != digits_end && places > 0; ++digit) {
    if (*digit == '.') continue;
    magnitude = magnitude * 10 + (*digit - '0');
    --places;
    if (magnitude > limit) return kBeyond;
  }
  for (; places > 0 && magnitude != 0; --places) {
    magnitude *= 10;
    if (magnitude > limit) return kBeyond;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace

// Every number of a program passes through here. Most have no exponent, so their digits are scaled
// in the one pass that reads them: the whole ones, and as many after the point as there are
// decimals. A number with an exponent, or one that grows too large on the way, takes the long way.
int64_t ScaleDecimal(std::string_view text, int decimals) {
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at != end && IsSpace(*at)) ++at;
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '-' || *at == '+')) ++at;

  const char* const digits = at;
  if (decimals < 0) return ScaleWithExponent(digits, end, negative, decimals);

  const int64_t limit = LimitOf(negative);
  int64_t magnitude = 0;
  for (; at != end && IsDigit(*at); ++at) {
    magnitude = magnitude * 10 + (*at - '0');
    if (magnitude > limit) return ScaleWithExponent(digits, end, negative, decimals);
  }
  int places = decimals;  // still to take
  if (at != end && *at == '.') {
    for (++at; at != end && IsDigit(*at); ++at) {
      if (places == 0) continue;
      magnitude = magnitude * 10 + (*at - '0');
      --places;
      if (magnitude > limit) return ScaleWithExponent(digits, end, negative, decimals);
    }
  }
  if (at != end && (*at == 'e' || *at == 'E')) {
    return ScaleWithExponent(digits, end, negative, decimals);
  }
  // The places that the text has no digits for: as the magnitude lies within 32 bits, a power of
  // ten up to 10^9 cannot take it beyond 64.
  if (magnitude != 0 && places > 0) {
    if (places >= static_cast<int>(std::size(kPowersOfTen))) return kBeyond;
    magnitude *= kPowersOfTen[places];
    if (magnitude > limit) return kBeyond;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace qvr
