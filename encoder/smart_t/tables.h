// The Smart T's layouts, a function for each file of them, and what they share.
#pragma once

#include "encoder/common/conversions.h"
#include "encoder/common/encoder.h"

namespace qvr::encoder::smart_t {

// The arguments of a sub-program call and the data of the end unit. The machining centres of the
// same generation keep them in the same records.
Layout EncodeLineA500();
Layout EncodeLineA600();

// The running number of a line, or of a unit, which is never absent.
Layout LineNumber(Column column = {1, 4});

}  // namespace qvr::encoder::smart_t
