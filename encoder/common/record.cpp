#include "encoder/common/record.h"

namespace qvr::encoder {

Bytes ProgramRecord::LowPart(Bytes place, size_t count) const {
  return {order_ == ByteOrder::kLittleEndian ? place.first : place.end() - count, count};
}

void ProgramRecord::Store(Bytes place, int32_t value) {
  for (size_t i = 0; i < place.count; ++i, value >>= 8) {
    const size_t index = order_ == ByteOrder::kLittleEndian ? place.first + i : place.end() - 1 - i;
    bytes_.at(index) = static_cast<char>(value);
  }
}

void ProgramRecord::Set(Bit bit) { ByteOf(bit) |= static_cast<char>(bit.mask); }

void ProgramRecord::Clear(Bit bit) { ByteOf(bit) &= static_cast<char>(~bit.mask); }

char& ProgramRecord::ByteOf(Bit bit) {
  const bool swaps = order_ == ByteOrder::kBigEndian && (bit.byte == 4 || bit.byte == 5);
  return bytes_.at(swaps ? bit.byte ^ 1 : bit.byte);
}

}  // namespace qvr::encoder
