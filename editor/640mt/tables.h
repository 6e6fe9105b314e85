// The 640MT's line types, a function for each file of them, and what these files share.
#pragma once

#include "editor/common/editor.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::mt640 {

// The 640T has these too.
LineTypes ProgramLines();
LineTypes MeasuringSequences();
LineTypes GCodeSequences();
LineTypes TurningShapes();
LineDialog DLG_01Ein();
Sequences OptionalSequences();
FollowUp RebuildMeasuringSequences();

LineTypes HeadAndMeasuringUnits();
LineTypes TurningUnits();
LineTypes MillingUnits();
LineTypes ShapeLines();
LineTypes ToolSequences();

using matrix_t::kPlane;

FollowUp RebuildPointShapeLines();
FollowUp RebuildLineShapeLines();

// What the MES unit measures, on which its sequences depend.
inline constexpr Column kMeasuringType = {10, 3};

// While the condition holds, the field is disabled and blank, where others would hold "*".
Rule BlankAndLock(FieldKey key, Is is);

}  // namespace qvr::editor::mt640
