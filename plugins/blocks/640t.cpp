/*
 * Supplies T640Library, from which the shared exports write their templates.
 */
#include "blocks/640t/library.h"
#include "plugins/blocks/exports.h"

namespace qvr::blocks {

BlockLibrary LibraryOfThisDll() { return T640Library(); }

}  // namespace qvr::blocks
