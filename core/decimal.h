// Exact decimal numbers. In binary floating point 1.005 x 1000 is 1004.99..., a micrometre short.
#pragma once

#include <cstdint>
#include <string_view>

namespace qvr {

// The number at the start of the text times ten to the power of `decimals`, cut toward zero.
// A number is a sign, digits with a point, and an exponent; a text without one gives 0.
// Outside the signed 32-bit range when the result lies outside it, which IsInt32 tells.
//
// Every number of a program is read through this. It returns a plain number, since on Windows an
// optional comes back through memory, and reading it there waits for the stores that made it. For
// the same reason the text travels as the two ends of its characters, which go in registers.
int64_t ScaleDecimal(const char* first, const char* end, int decimals);

inline int64_t ScaleDecimal(std::string_view text, int decimals) {
  return ScaleDecimal(text.data(), text.data() + text.size(), decimals);
}

constexpr bool IsInt32(int64_t value) { return value == static_cast<int32_t>(value); }

}  // namespace qvr
