#pragma once

#include "encoder/common/encoder.h"

namespace qvr::encoder::smart_t {

// The Smart T's .PBG file. Lengths and angles have four decimals, whatever the program's unit.
Encoder Describe();

}  // namespace qvr::encoder::smart_t
