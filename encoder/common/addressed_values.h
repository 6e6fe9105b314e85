// Lines of six values, each behind its address letter. Several controls keep them in the same
// columns, and in a run of six address bytes and a run of six four-byte values.
#pragma once

#include "encoder/common/layout.h"

namespace qvr::encoder {

// The words of a block of G code. Unlike other fields they have no presence bit.
Layout GCodeWords(const Conversion& address, size_t first_address_byte, const Conversion& value,
                  size_t first_value_byte);

// The arguments of a sub-program call: a value, or after "#" the number of a variable.
Layout Arguments(size_t first_address_byte, size_t first_value_byte, size_t variable_flags_byte);

}  // namespace qvr::encoder
