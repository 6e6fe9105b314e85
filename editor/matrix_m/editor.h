/*
 * Gives access to the Matrix M's editor through a single function.
 */
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor::matrix_m {

Editor Describe();

}  // namespace qvr::editor::matrix_m
