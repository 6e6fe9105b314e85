#pragma once

#include "blocks/common/library.h"

namespace qvr::blocks {

// The M32's units, but for three that have the Smart M's fields.
BlockLibrary M640Library();

}  // namespace qvr::blocks
