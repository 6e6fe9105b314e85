#include "encoder/common/line.h"

#include "core/decimal.h"

namespace qvr::encoder {
namespace {

// Whether the value fits the bytes signed or unsigned. Every number of a program passes through
// here, so it shifts, as a build for size divides even by a constant with the division
// instruction, slow as few others are.
bool Fits(int64_t value, const Bytes& place) {
  const int64_t range = int64_t{1} << (8 * place.count);
  return value >= -(range >> 1) && value < range;
}

}  // namespace

// Multiplies, for the same reason.
int DecimalsOf(int scale) {
  int decimals = 0;
  for (int64_t power = 1; power < scale; power *= 10) ++decimals;
  return decimals;
}

int32_t Cell::Number(std::string_view digits, int scale) {
  const int64_t value = ScaleDecimal(digits, DecimalsOf(scale));
  if (IsInt32(value)) return static_cast<int32_t>(value);
  Refuse("is too large");
  return 0;
}

std::string_view StoreDecimal(ProgramRecord& record, std::string_view digits, int decimals,
                              const Bytes& place) {
  const int64_t scaled = ScaleDecimal(digits, decimals);
  const bool has_32_bits = IsInt32(scaled);
  const int32_t value = has_32_bits ? static_cast<int32_t>(scaled) : 0;
  record.Store(place, value);
  if (!has_32_bits) return "is too large";
  if (decimals > 0 && !Fits(value, place)) return "is too large for its field";
  return {};
}

void Cell::StoreNumber(std::string_view digits, int scale, Bytes place) {
  const std::string_view refusal = StoreDecimal(line.record, digits, DecimalsOf(scale), place);
  if (!refusal.empty()) Refuse(refusal);
}

void Cell::StoreIfItFits(int64_t value, Bytes place) {
  if (!Fits(value, place)) Refuse("is too large for its field");
  line.record.Store(place, static_cast<int32_t>(value));
}

}  // namespace qvr::encoder
