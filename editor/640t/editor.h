/*
 * Offers the 640T's whole description through a single function.
 */
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor::t640 {

Editor Describe();

}  // namespace qvr::editor::t640
