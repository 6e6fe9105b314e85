/*
 * Builds the tables that turn the records of a pick into cells of program rows. A Shape joins a
 * machining plane and a picker to rules, and a rule joins a test on the record to the columns that
 * its values fill. V{n} counts a record's values from 1 in the order in which the picker writes
 * them, so the numbers here and the pickers' calls of Add must change together. Values that belong
 * to the whole unit, such as B and C, go through the unit fields and not through the shape rows.
 */
#include "mastercam/controls/lathe_shapes.h"

#include "mastercam/pickers/pickers.h"

namespace qvr::mastercam {
namespace {

using V = Value;

// Columns of the turning rows, and of the milling units' own row.
constexpr size_t kPattern = 8, kStartX = 27, kStartZ = 37, kEndX = 47, kEndZ = 57, kRadius = 77;
constexpr size_t kPosB = 24, kPosC = 34;

// The control makes the step between two diameters itself, so a line at one Z needs no row.
bool IsLineAlongZ(const Record& line) { return IsLine(line) && line.Value(2) != line.Value(4); }
// The comparison is exact. From X 50, Z 0 to X 50, Z 30 is a cylinder; ending at X 60 makes it a
// taper; with Z 0 at both ends it is neither.
bool IsCylinder(const Record& line) { return IsLineAlongZ(line) && line.Value(1) == line.Value(3); }

// Has a rule for lines only, so an arc in the pick matches nothing here.
Shapes FromStartToEnd(Request request, std::string_view code) {
  return {{kAnyPlane,
           request,
           {{IsLine, {{kStartX, V{1}}, {kStartZ, V{2}}, {kEndX, V{3}}, {kEndZ, V{4}}}, code}}}};
}

// The marks that make x and y of a pair of fields that would be radius and angle.
std::vector<Cell> WithXyMarks(size_t x_column, std::vector<Cell> cells) {
  // Each mark sits one column before its field, and fields are 10 apart: for x_column 37 the marks
  // go to 36 and 46, before the fields at 37 and 47. The cells come in by value, so the caller's
  // list stays as it was.
  cells.push_back({x_column - 1, "x", Cell::kWithXyOutput});
  cells.push_back({x_column + 9, "y", Cell::kWithXyOutput});
  return cells;
}

RowRules HoleRow(std::string_view code, std::vector<Cell> cells) {
  cells.push_back({kPattern, "PKT"});
  return {{IsAny, std::move(cells), code}};
}

// Writes only where a segment ends, values 4 and 5, since it starts where the one before it ended.
// The first start point has a row of its own in the shape. An arc's radius is value 6.
RowRules ContourRows(std::string_view code, bool on_face) {
  // clang-format off
  RowRules rules = {
      {IsLine,     {{7, "LINIE"},  {37, V{4}}, {47, V{5}}},             code},
      {IsRightArc, {{7, "RECHTS"}, {37, V{4}}, {47, V{5}}, {57, V{6}}}, code},
      {IsLeftArc,  {{7, "LINKS"},  {37, V{4}}, {47, V{5}}, {57, V{6}}}, code},
  };
  // clang-format on
  if (on_face) {
    for (RowRule& rule : rules) rule.cells = WithXyMarks(37, rule.cells);
  }
  return rules;
}

// The second set of rules makes the row that leads to the contour's start: value 1 is the depth,
// in column 17, and values 2 and 3 are the start point. ContourOnSide puts value 1 in column 27
// instead.
Shape ContourOnFace(std::string_view plane, std::string_view code, RowRules unit_fields) {
  return {plane,
          {"KT-XC", I64_select_kt_xc},
          ContourRows(code, true),
          {{IsAny, WithXyMarks(37, {{7, "LINIE"}, {17, V{1}}, {37, V{2}}, {47, V{3}}}), code}},
          std::move(unit_fields)};
}

Shape ContourOnSide(std::string_view plane, Request request, std::string_view code,
                    RowRules unit_fields) {
  return {plane,
          request,
          ContourRows(code, false),
          {{IsAny, {{7, "LINIE"}, {27, V{1}}, {37, V{2}}, {47, V{3}}}, code}},
          std::move(unit_fields)};
}

// An arc's record has its radius before the plane's values, so they come one place later.
Shape ContourOnSlope(std::string_view code) {
  // clang-format off
  return {"/Y", {"KT-Y", I64_select_kt_y}, ContourRows(code, false),
          {{IsLine, {{7, "LINIE"}, {17, V{8}}, {27, V{1}}, {37, V{2}}, {47, V{3}}}, code},
           {IsAny,  {{7, "LINIE"}, {17, V{9}}, {27, V{1}}, {37, V{2}}, {47, V{3}}}, code}},
          {{IsLine, {{kPosB, V{6}}, {kPosC, V{7}}}},
           {IsAny,  {{kPosB, V{7}}, {kPosC, V{8}}}}}};
  // clang-format on
}

}  // namespace

// A cylinder also passes IsLineAlongZ, so the narrower test stands first. Its row leaves out the
// start, which a taper or an arc needs. With a single code, as in {"4000"}, taper and arc take
// over the cylinder's; the T2 gives three.
Shapes TurnedContour(ContourCodes codes, std::optional<size_t> cutting_point_column) {
  // clang-format off
  Shape shape = {kAnyPlane, {"DREHEN", I64_select_drehen}, {
      {IsCylinder,   {{kPattern, "LIN"},                                   {kEndX, V{3}}, {kEndZ, V{4}}},                  codes.cylinder},
      {IsLineAlongZ, {{kPattern, "KGL"}, {kStartX, V{1}}, {kStartZ, V{2}}, {kEndX, V{3}}, {kEndZ, V{4}}},                  codes.taper},
      {IsRightArc,   {{kPattern, "KAV"}, {kStartX, V{1}}, {kStartZ, V{2}}, {kEndX, V{4}}, {kEndZ, V{5}}, {kRadius, V{3}}}, codes.arc},
      {IsLeftArc,    {{kPattern, "VEX"}, {kStartX, V{1}}, {kStartZ, V{2}}, {kEndX, V{4}}, {kEndZ, V{5}}, {kRadius, V{3}}}, codes.arc},
  }};
  // clang-format on
  if (const std::optional<size_t> x = cutting_point_column) {
    // Column 19 puts the first value at 19 and the second at 29. Without a column the unit fields
    // stay empty.
    shape.unit_fields = {{IsCuttingPoint, {{*x, V{1}}, {*x + 10, V{2}}}}};
  }
  return {shape};
}

Shapes Chamfer(std::string_view code) { return FromStartToEnd({"FAS", I64_select_fas}, code); }
Shapes FacingCut(std::string_view code) { return FromStartToEnd({"SCH", I64_select_sch}, code); }
Shapes Groove(std::string_view code) { return FromStartToEnd({"EST", I64_select_est}, code); }

Shapes Thread(std::string_view code) {
  // A thread has one start but may have several ends, so only the start cells are bound to the
  // first row.
  const std::vector<Cell> cells = {{kStartX, V{1}, Cell::kInFirstRow},
                                   {kStartZ, V{2}, Cell::kInFirstRow},
                                   {kEndX, V{3}},
                                   {kEndZ, V{4}}};
  return {{kAnyPlane, {"GEW", I64_select_gew}, {{IsLine, cells, code}}}};
}

// Takes only the two Z values of the line; its X values are dropped.
Shapes CentreHole(std::string_view code) {
  return {{kAnyPlane, {"TBO", I64_select_tbo}, {{IsLine, {{kStartZ, V{2}}, {kEndZ, V{4}}}, code}}}};
}

// The table is not in the order of PlaneCodes: from {"B800", "B900", ...} the XC row takes B900
// and the ZC row B800. XY uses the picker of XC and differs by its code and a fixed C of 0. in the
// unit row. /C has the code of XC but its own picker, whose fourth value is B.
Shapes Holes(PlaneCodes codes) {
  const std::vector<Cell> three = {{17, V{1}}, {27, V{2}}, {37, V{3}}};
  const std::vector<Cell> offset = {{17, V{1}}, {27, V{2}}, {37, V{3}}, {47, V{4}}};
  const std::vector<Cell> sloped = {{17, "0."}, {27, V{1}}, {37, V{2}}, {47, V{3}}};
  const std::vector<Cell> face = WithXyMarks(17, three);
  // clang-format off
  return {
      // plane  request                    row                                 fields of the unit row
      {"XC", {"PT-XC", I64_select_pt_xc}, HoleRow(codes.xc, face)},
      {"XY", {"PT-XC", I64_select_pt_xc}, HoleRow(codes.xy, face),         {}, {{IsAny, {{kPosC, "0."}}}}},
      {"ZC", {"PT-ZC", I64_select_pt_zc}, HoleRow(codes.zc, offset)},
      {"ZY", {"PT-ZY", I64_select_pt_zy}, HoleRow(codes.zy, three),        {}, {{IsAny, {{kPosC, V{4}}}}}},
      {"/C", {"PT-C",  I64_select_pt_c},  HoleRow(codes.xc, three),        {}, {{IsAny, {{kPosB, V{4}}}}}},
      {"/Y", {"PT-Y",  I64_select_pt_y},  HoleRow(codes.sloped_y, sloped), {}, {{IsAny, {{kPosB, V{4}}, {kPosC, V{5}}}}}},
  };
  // clang-format on
}

// Unlike Holes, it has no /C plane. In ZY the angle C is value 6 of a line but value 7 of an arc,
// because the arc's radius comes before it; hence the two unit rules.
Shapes MilledContour(PlaneCodes codes) {
  return {
      ContourOnFace("XC", codes.xc, {}),
      ContourOnFace("XY", codes.xy, {{IsAny, {{kPosC, "0."}}}}),
      ContourOnSide("ZC", {"KT-ZC", I64_select_kt_zc}, codes.zc, {}),
      ContourOnSide("ZY", {"KT-ZY", I64_select_kt_zy}, codes.zy,
                    {{IsLine, {{kPosC, V{6}}}}, {IsAny, {{kPosC, V{7}}}}}),
      ContourOnSlope(codes.sloped_y),
  };
}

}  // namespace qvr::mastercam
