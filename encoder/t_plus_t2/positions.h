// Where on the workpiece a unit cuts: outside, inside, on the face or on the back.
#pragma once

#include "encoder/common/conversions.h"

namespace qvr::encoder::t_plus {

enum class PositionKind { kTurning, kMilling };

Conversion PositionCode(PositionKind kind);

}  // namespace qvr::encoder::t_plus
