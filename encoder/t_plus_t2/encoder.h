#pragma once

#include "encoder/common/encoder.h"

namespace qvr::encoder::t_plus {

// The T Plus's .TPM file, from the lines of the 640T editor. Its records are big-endian.
Encoder Describe();

}  // namespace qvr::encoder::t_plus

namespace qvr::encoder::t2 {

// The T2's .T2M file. Its records have no presence bits, so a blank field and a 0 are the same.
Encoder Describe();

}  // namespace qvr::encoder::t2
