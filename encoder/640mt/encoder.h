#pragma once

#include "encoder/common/encoder.h"

namespace qvr::encoder::mt640 {

// The 640MT's .T6I file. Lengths are thousandths of a millimetre.
Encoder Describe();

}  // namespace qvr::encoder::mt640
