// The Matrix M's line types, a function for each file of them, and what these files share.
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor::matrix_m {

LineTypes ProgramUnits();
LineTypes ProgramSequences();
LineTypes MachiningUnits();
LineTypes ToolSequences();
LineTypes ShapeLines();

inline constexpr Column kNameColumn = {6, 11};
inline constexpr Text kSwitch[] = {"0", "1"};

// The controls below the row of fields.
enum : ui::ControlId { kHintBox = 5200, kToolBox, kStartPointBox, kFirstRadio, kSecondRadio };

}  // namespace qvr::editor::matrix_m
