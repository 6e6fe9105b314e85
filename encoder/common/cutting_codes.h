// The cycles and methods of a tool line, for the controls whose words for them are fixed.
#pragma once

#include "encoder/common/layout.h"

namespace qvr::encoder {

Conversion CentreDrillAngle();
Conversion DrillingCycle();
Conversion TappingCycle();
Conversion BoringCycle();

// The way an end mill goes round in a hole.
Conversion CirclingSense();

// The path of a line tool, and that of a face tool, which may also sweep to and fro.
Conversion LineMethod();
Conversion FaceMethod();

}  // namespace qvr::encoder
