#include "encoder/common/record.h"

namespace qvr::encoder {

Bytes ProgramRecord::LowPart(Bytes place, size_t count) const {
  return {order_ == ByteOrder::kLittleEndian ? place.first : place.end() - count, count};
}

void ProgramRecord::StoreByBytes(const Bytes& place, int32_t value) {
  // From the low byte on, which the byte order puts at one end of the place or the other.
  if (order_ == ByteOrder::kLittleEndian) {
    for (size_t i = place.first; i < place.end(); ++i, value >>= 8) {
      bytes_[i] = static_cast<char>(value);
    }
  } else {
    for (size_t i = place.end(); i > place.first; --i, value >>= 8) {
      bytes_[i - 1] = static_cast<char>(value);
    }
  }
}

}  // namespace qvr::encoder
