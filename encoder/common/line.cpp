#include "encoder/common/line.h"

#include "core/decimal.h"

namespace qvr::encoder {
namespace {

// Every number of a program passes through these two. They shift and multiply, as a build for
// size divides even by a constant with the division instruction, slow as few others are.

// Whether the value fits the bytes signed or unsigned.
bool Fits(int64_t value, Bytes place) {
  const int64_t range = int64_t{1} << (8 * place.count);
  return value >= -(range >> 1) && value < range;
}

// The count of decimals of a power of ten: 3 for 1000.
int DecimalsOf(int scale) {
  int decimals = 0;
  for (int64_t power = 1; power < scale; power *= 10) ++decimals;
  return decimals;
}

}  // namespace

int32_t Cell::Number(std::string_view digits, int scale) {
  const std::optional<int32_t> value = ScaleDecimal(digits, DecimalsOf(scale));
  if (!value) Refuse("is too large");
  return value.value_or(0);
}

void Cell::StoreNumber(std::string_view digits, int scale, Bytes place) {
  // As Number does, in place, since most fields are numbers.
  const std::optional<int32_t> scaled = ScaleDecimal(digits, DecimalsOf(scale));
  if (!scaled) Refuse("is too large");
  const int32_t value = scaled.value_or(0);
  if (scale > 1 && !Fits(value, place)) Refuse("is too large for its field");
  line.record.Store(place, value);
}

void Cell::StoreIfItFits(int64_t value, Bytes place) {
  if (!Fits(value, place)) Refuse("is too large for its field");
  line.record.Store(place, static_cast<int32_t>(value));
}

}  // namespace qvr::encoder
