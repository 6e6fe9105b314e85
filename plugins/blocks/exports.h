#pragma once

#include "blocks/common/library.h"

namespace qvr::blocks {

// Each DLL that links the exports defines this to name its control.
BlockLibrary LibraryOfThisDll();

}  // namespace qvr::blocks
