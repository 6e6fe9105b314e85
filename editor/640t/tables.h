// The 640T's own line types, a function for each file of them, and what these files share.
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor::t640 {

LineTypes TurningUnits();
LineTypes MillingUnits();
LineTypes MillingShapes();

// Two fields under one caption: a tool's number, and its suffix four columns on.
struct Tool {
  FieldKey key;
  size_t column;
  ui::ControlId caption_id;
  ui::ControlId number_id;
  ui::ControlId suffix_id;
};

LineDialog WithTools(LineDialog dialog, List<Tool> tools);

// Where a milling unit cuts, on which its shape lines depend. The positions in small letters use
// the Y axis.
inline constexpr Column kPosition = {10, 6};

// The surface of a position: "AUS" for "AUS", "AUSi", "aus" and "ausi".
std::string SurfaceOf(std::string_view position);

// After a change of surface, the unit starts again with one empty shape line.
void RebuildPointShapeLines(UnitEdit& edit);
void RebuildFetShapeLines(UnitEdit& edit);
void RebuildLineShapeLines(UnitEdit& edit);

// The columns of the KRS unit mean other things in its tornado cycle.
std::string KrsHeaderLine(bool tornado);

}  // namespace qvr::editor::t640
