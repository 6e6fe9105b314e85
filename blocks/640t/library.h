#pragma once

#include "blocks/common/library.h"

namespace qvr::blocks {

// Only its chooser follows the user's language; the templates are German.
BlockLibrary T640Library();

}  // namespace qvr::blocks
