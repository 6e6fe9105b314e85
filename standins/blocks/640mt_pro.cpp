// The Zevoro D has every line code and column that the 640MT Pro's add-in uses.

#include "blocks/zevoro_d/library.h"
#include "plugins/blocks/exports.h"

namespace qvr::blocks {

BlockLibrary LibraryOfThisDll() { return ZevoroDLibrary(); }

}  // namespace qvr::blocks
