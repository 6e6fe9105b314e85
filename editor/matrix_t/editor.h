/*
 * Declares the one function through which the shared editor code learns about this kind of
 * program.
 */
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor::matrix_t {

Editor Describe();

}  // namespace qvr::editor::matrix_t
