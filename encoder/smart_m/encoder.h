#pragma once

#include "encoder/common/encoder.h"

namespace qvr::encoder::smart_m {

// The Smart M's .PBH file. Its length unit and its keywords follow the configuration.
Encoder Describe();

// The Matrix M's .PBD file, which has the same records.
Encoder DescribeMatrixM();

}  // namespace qvr::encoder::smart_m
