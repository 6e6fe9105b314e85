// The Matrix T's line types, a function for each file of them, and what these files share.
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor::matrix_t {

LineTypes ProgramUnits();
LineTypes ProgramSequences();
LineTypes MeasuringUnits();
LineTypes TurningUnits();
LineTypes PointUnits();
LineTypes LineUnits();
LineTypes TurningShapes();
LineTypes PointPatterns();
LineTypes Contours();
LineTypes ToolSequences();

// The plane of a point, line or face unit, on which its shape lines depend.
inline constexpr Column kPlane = {17, 7};

FollowUp RebuildPointShapeLines();
FollowUp RebuildLineShapeLines();

// Those of the end unit, the sub-program call and the G-code unit.
std::vector<SequenceGroup> SequenceGroups();

inline constexpr Text kToolDirections[] = {"AUS", "IN", "PLA", "INi", "PLAi"};
inline constexpr Text kAddresses[] = {"",  "X", "Y", "Z", "F", "R", "A",
                                      "C", "I", "J", "K", "P", "D"};

// The dialogs that other controls build on.
LineDialog DLG_01Ein();
LineDialog DLG_04Seq();
LineDialog DLG_05Ein();
LineDialog DLG_05Seq();
LineDialog DLG_06Seq();
LineDialog DLG_07Ein();
LineDialog DLG_13Ein();
LineDialog DLG_PktZCFrm();
LineDialog DLG_PktXCFrm();
LineDialog DLG_PktZYFrm();
LineDialog DLG_PktXYFrm();

// The layouts that other controls build on. The controls of their rows have their ids by key.

// A pattern of points in a flat plane: Wert1 is its type, and after the fields of its start point
// come Wert7 to Wert15, from `column` on. The hints call the plane's first axis `axis`.
LineDialog FlatPattern(int id, std::string_view plane, ui::Size size, ui::ControlId hint_box);
LineDialog& AddPatternFields(LineDialog& dialog, size_t column, std::string_view axis);

// The ids of the texts that name the values along an axis.
struct AxisHints {
  int value;
  int centre;
  int start;
  int diagonal;
  int vector;
};

struct ContourPlane {
  std::string_view name;
  bool is_polar;               // a coordinate is R or C unless an "x" or "y" stands before it
  FieldKey unused_correction;  // Wert2 for Z-KOR, Wert3 for R-KOR, or neither
  AxisHints first;
  AxisHints second;
};

// clang-format off
inline constexpr AxisHints kAxisRx = {1643, 1546, 1547, 1551, 1556};
inline constexpr AxisHints kAxisCy = {1644, 1548, 1549, 1552, 1557};
inline constexpr AxisHints kAxisY =  {1538, 1548, 1549, 1552, 1557};
inline constexpr AxisHints kAxisZ =  {1536, 1638, 1645, 1647, 1637};
inline constexpr AxisHints kAxisC =  {1635, 1640, 1646, 1648, 1639};

inline constexpr ContourPlane kPlaneZC = {"ZC", false, Wert2, kAxisZ,  kAxisC};
inline constexpr ContourPlane kPlaneXC = {"XC", true,  Wert3, kAxisRx, kAxisCy};
inline constexpr ContourPlane kPlaneZY = {"ZY", false, Wert2, kAxisZ,  kAxisY};
inline constexpr ContourPlane kPlaneXY = {"XY", true,  Wert3, kAxisRx, kAxisCy};
// clang-format on

LineDialog FixedShape(int id, const ContourPlane& plane, size_t corners, ui::ControlId hint_box);
LineDialog ArbitraryShape(int id, const ContourPlane& plane, ui::ControlId hint_box,
                          ui::ControlId start_point_box);

// The ids of the controls below the row of a tool line.
struct ToolLineIds {
  ui::ControlId hint_box;
  ui::ControlId tool_list;
  ui::ControlId roughing = ui::kNoControl;
  ui::ControlId finishing = ui::kNoControl;
};

LineDialog PointToolLine(ToolLineIds ids);
// A new tool empties the cutting data and leaves the approach point to the control.
LineDialog MillingToolLine(int id, Text title, ToolLineIds ids, List<Text> methods);
// These two follow the type of their unit. `sides` are the methods of a cut round a contour.
LineDialog LineToolLine(int id, int unit, ToolLineIds ids, List<Text> sides);
LineDialog FaceToolLine(int unit, ToolLineIds ids, List<Text> sides);

// Face and top milling come down outside the part, so their tools have no way of plunging.
constexpr bool Plunges(int face_unit) { return face_unit != 0x60 && face_unit != 0x61; }

inline constexpr Text kSides[] = {Keyword::kMethodLeft, Keyword::kMethodRight};
inline constexpr Text kTopMillingMethods[] = {Keyword::kMethodBothX, Keyword::kMethodBothY,
                                              Keyword::kMethodOneWayX, Keyword::kMethodOneWayY};
inline constexpr Text kFaceMillingMethods[] = {Keyword::kMethodBothX,   Keyword::kMethodBothY,
                                               Keyword::kMethodOneWayX, Keyword::kMethodOneWayY,
                                               Keyword::kMethodShortX,  Keyword::kMethodShortY,
                                               Keyword::kMethodArcX,    Keyword::kMethodArcY};

}  // namespace qvr::editor::matrix_t
