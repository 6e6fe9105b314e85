/*
 * Supplies SmartMLibrary to the shared exports, Baustein and BauVava.
 */
#include "blocks/smart_m/library.h"
#include "plugins/blocks/exports.h"

namespace qvr::blocks {

BlockLibrary LibraryOfThisDll() { return SmartMLibrary(); }

}  // namespace qvr::blocks
