#pragma once

#include "blocks/common/library.h"

namespace qvr::blocks {

// The Smart M's units, many of them with fewer or other fields.
BlockLibrary M32Library();

namespace m32 {

// For the controls that build on this one.
Row PointToolTitles();

}  // namespace m32
}  // namespace qvr::blocks
