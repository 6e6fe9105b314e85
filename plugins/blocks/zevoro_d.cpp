/*
 * Supplies ZevoroDLibrary, from which the shared exports write their templates.
 */
#include "blocks/zevoro_d/library.h"
#include "plugins/blocks/exports.h"

namespace qvr::blocks {

BlockLibrary LibraryOfThisDll() { return ZevoroDLibrary(); }

}  // namespace qvr::blocks
