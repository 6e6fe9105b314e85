#pragma once

#include "encoder/common/encoder.h"

namespace qvr::encoder::m640 {

// The 640M's .M6M file. Its length unit and its keywords follow the configuration.
Encoder Describe();

// The M Plus's .MPM file: the same records in big-endian order, and some lines of its own.
Encoder DescribeMPlus();

}  // namespace qvr::encoder::m640
