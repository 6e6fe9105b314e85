/*
 * Supplies M32Library, which the shared exports keep after first use.
 */
#include "blocks/m32/library.h"
#include "plugins/blocks/exports.h"

namespace qvr::blocks {

BlockLibrary LibraryOfThisDll() { return M32Library(); }

}  // namespace qvr::blocks
