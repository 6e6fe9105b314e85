#pragma once

#include "editor/common/editor.h"

namespace qvr::editor::matrix_m {

// "Grafik" has the graphics library, which is a product of its own, draw the block's shape lines.
ExtraButton GraphicsButton();

}  // namespace qvr::editor::matrix_m
