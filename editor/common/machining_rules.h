// What the shape lines and tool lines of all controls have in common.
#pragma once

#include "editor/common/line_dialog.h"

namespace qvr::editor {

// A corner that has a size but no letter is rounded: it gets an "R".
Rule RoundsByDefault(FieldKey letter, FieldKey size);

// The check box kMarker, for the "S" before the element with which a contour starts.
LineDialog& AddStartPointBox(LineDialog& dialog, ui::ControlId id, Text label);

// The radio buttons kMarker, for the "R" before a roughing tool and the "F" before a finishing
// tool. Any other tool is roughing, but while `has_none` holds, the marker is blank and locked.
LineDialog& AddRoughingMarker(LineDialog& dialog, std::pair<ui::ControlId, Text> roughing,
                              std::pair<ui::ControlId, Text> finishing, Is has_none);

// Only roughing goes down in steps, so with any other marker the depth of a step does not apply.
Rule StepsIfRoughing(FieldKey depth);

// What a control calls the tools of its point units.
struct PointTools {
  Text centre_drill;
  Text drill;
  Text reamer;
  Text tap;
  Text back_spot_facer;
  Text boring_bar;
  Text back_boring_bar;
  Text chamfer_cutter;
  Text end_mill;
};

// The four fields after the hole's depth mean something else for each tool. This gives them their
// hints, and has a choice in kToolList put "*" into those that the tool does not use.
LineDialog& AddPointToolRules(LineDialog& dialog, const PointTools& tools, FieldKey hole_depth);

}  // namespace qvr::editor
