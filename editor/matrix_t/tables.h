// The Matrix T's line types, a function for each file of them, and what these files share.
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor::matrix_t {

LineTypes ProgramUnits();
LineTypes ProgramSequences();

// The plane of a point, line or face unit, on which its shape lines depend.
inline constexpr Column kPlane = {17, 7};

FollowUp RebuildPointShapeLines();
FollowUp RebuildLineShapeLines();

inline constexpr Text kToolDirections[] = {"AUS", "IN", "PLA", "INi", "PLAi"};
inline constexpr Text kAddresses[] = {"",  "X", "Y", "Z", "F", "R", "A",
                                      "C", "I", "J", "K", "P", "D"};

// The dialogs that other controls build on.
LineDialog DLG_01Ein();
LineDialog DLG_05Ein();
LineDialog DLG_05Seq();
LineDialog DLG_07Ein();

}  // namespace qvr::editor::matrix_t
