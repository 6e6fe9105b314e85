/*
 * Supplies M640Library to the shared exports, Baustein and BauVava.
 */
#include "blocks/640m/library.h"
#include "plugins/blocks/exports.h"

namespace qvr::blocks {

BlockLibrary LibraryOfThisDll() { return M640Library(); }

}  // namespace qvr::blocks
