// Exact decimal numbers. In binary floating point 1.005 x 1000 is 1004.99..., a micrometre short.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qvr {

// The number at the start of the text times ten to the power of `decimals`, cut toward zero.
// A number is a sign, digits with a point, and an exponent; a text without one gives 0.
// Empty when the result lies outside the signed 32-bit range.
std::optional<int32_t> ScaleDecimal(std::string_view text, int decimals);

}  // namespace qvr
