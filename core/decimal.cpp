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

// Every number of a program passes through here. Most have no exponent and few digits, so their
// digits are read in one pass, and scaled once at the end: the whole ones, and as many after the
// point as there are decimals. Up to nine whole digits and nine decimals, the sum cannot leave 64
// bits. Any other number takes the long way.
int64_t ScaleDecimal(const char* const first, const char* const end, int decimals) {
  constexpr int kMostDigits = 9;
  const char* at = first;
  while (at != end && IsSpace(*at)) ++at;
  const bool negative = at != end && *at == '-';
  if (at != end && (*at == '-' || *at == '+')) ++at;

  const char* const digits = at;
  if (decimals < 0 || decimals > kMostDigits) {
    return ScaleWithExponent(digits, end, negative, decimals);
  }
  uint64_t whole = 0;  // wraps, harmlessly, when there are too many digits to keep
  for (; at != end && IsDigit(*at); ++at) whole = whole * 10 + (*at - '0');
  if (at - digits > kMostDigits) return ScaleWithExponent(digits, end, negative, decimals);

  uint64_t fraction = 0;
  int places = decimals;  // that the fraction has no digits for
  if (at != end && *at == '.') {
    for (++at; at != end && IsDigit(*at); ++at) {
      if (places == 0) continue;
      fraction = fraction * 10 + (*at - '0');
      --places;
    }
  }
  if (at != end && (*at == 'e' || *at == 'E')) {
    return ScaleWithExponent(digits, end, negative, decimals);
  }
  const uint64_t magnitude = whole * kPowersOfTen[decimals] + fraction * kPowersOfTen[places];
  if (magnitude > static_cast<uint64_t>(LimitOf(negative))) return kBeyond;
  const auto value = static_cast<int64_t>(magnitude);
  return negative ? -value : value;
}

}  // namespace qvr
