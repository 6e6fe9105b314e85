#include "encoder/common/line.h"

#include "core/decimal.h"

namespace qvr::encoder {

int32_t Cell::Number(std::string_view digits, int scale) {
  int decimals = 0;
  for (; scale > 1; scale /= 10) ++decimals;
  const std::optional<int32_t> value = ScaleDecimal(digits, decimals);
  if (!value) Refuse("is too large");
  return value.value_or(0);
}

void Cell::StoreNumber(std::string_view digits, int scale, Bytes place) {
  const int32_t value = Number(digits, scale);
  if (scale > 1) return StoreIfItFits(value, place);
  line.record.Store(place, value);
}

void Cell::StoreIfItFits(int64_t value, Bytes place) {
  const int64_t range = int64_t{1} << (8 * place.count);
  if (value < -range / 2 || value >= range) Refuse("is too large for its field");
  line.record.Store(place, static_cast<int32_t>(value));
}

}  // namespace qvr::encoder
