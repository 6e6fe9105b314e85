// The T2's layouts, a function for each file of them, and what they share.
//
// A field has the title of the T Plus's field at its place, or else goes by its column.
#pragma once

#include "encoder/common/conversions.h"
#include "encoder/common/encoder.h"

namespace qvr::encoder::t2 {

LineEncoders Units();
LineEncoders Sequences();

// Six lengths, `stride` columns apart, into bytes 4 to 27.
Layout SixValues(size_t start, size_t stride);

}  // namespace qvr::encoder::t2
