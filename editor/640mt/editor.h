/*
 * Declares the function that returns this control's complete editor description.
 */
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor::mt640 {

Editor Describe();

}  // namespace qvr::editor::mt640
