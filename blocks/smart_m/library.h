#pragma once

#include "blocks/common/library.h"

namespace qvr::blocks {

// Its header lines, unit names and keywords follow the user's language.
BlockLibrary SmartMLibrary();

}  // namespace qvr::blocks
