/*
 * Turns digits into scaled integers for a cell; a refusal is noted in the cell and doesn't
 * interrupt the caller.
 */
#include "encoder/common/line.h"

namespace qvr::encoder {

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

// StoreDecimal writes unchecked, so the place is checked first, and one beyond the record throws.
void Cell::StoreNumber(std::string_view digits, int scale, Bytes place) {
  ProgramRecord::CheckRoomFor(place);
  const std::string_view refusal = StoreDecimal(line.record, digits, DecimalsOf(scale), place);
  if (!refusal.empty()) Refuse(refusal);
}

// One byte takes -128 to 255.
void Cell::StoreIfItFits(int64_t value, Bytes place) {
  if (!Fits(value, place)) Refuse("is too large for its field");
  line.record.Store(place, static_cast<int32_t>(value));
}

}  // namespace qvr::encoder
