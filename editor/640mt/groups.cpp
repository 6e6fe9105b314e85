// The empty groups of lines that a unit is given: by "SEQ einfügen", or when it starts again with
// another measuring type or in another plane.

#include "editor/640mt/tables.h"
#include "editor/common/rebuilds.h"
#include "editor/matrix_t/shape_groups.h"

namespace qvr::editor::mt640 {
namespace {

// clang-format off
auto GCodeHeader(std::string_view radius) {
  // Both G code sequences share these titles, and only the one at 56 differs. The longer text,
  // "RADIUS/VARIABLE", takes columns 56 to 70 and so stays clear of UPM at 77.
  return FixedHeader({{0, "SEQ"}, {8, "G"}, {20, "DATEN-1"}, {32, "DATEN-2"}, {44, "DATEN-3"}, {56, radius},
                      {77, "UPM"}, {87, "VORSCHUB"}, {97, "M"}, {107, "KOR"}});
}

// Pairs measuring types with the titles and the line code of the sequences they use. ABS, EST, BRT
// and VER share one layout.
std::vector<GroupFor> MeasuringGroups() {
  return {
      {{"BEI"},
       {ComposeLine({{0, "SEQ"}, {17, "SPT-X"}, {37, "SPT-Z"}, {87, "TOL-1"}, {97, "TOL-2"}, {107, "B"}}), "4100"}},
      {{"ABS", "EST", "BRT", "VER"},
       {ComposeLine({{0, "SEQ"}, {17, "SPT-X"}, {37, "SPT-Z"}, {57, "EPT-X"}, {77, "EPT-Z"}, {87, "TOL-1"},
                     {97, "TOL-2"}, {107, "B"}}), "4200"}},
      {{"WER"},
       {ComposeLine({{0, "SEQ"}, {87, "TOL-X"}, {97, "TOL-Z"}, {107, "WKZ.EINS"}}), "4300"}},
      {{"EXT"},
       {ComposeLine({{0, "SEQ"}, {17, "MES-PT."}, {37, "SOLL DATEN"}, {87, "TOL-1"}, {97, "TOL-2"}}), "4400"}},
      {{"ZKO"},
       {ComposeLine({{0, "SEQ"}, {17, "SPT-X"}, {37, "SPT-Z"}, {57, "SOLL-Z"}, {77, "Z-KOR."}, {87, "FESTE."},
                     {97, "BEWG"}}), "4500"}},
      {{"CKO"},
       {ComposeLine({{0, "SEQ"}, {17, "SPT-X"}, {37, "SPT-Z"}, {47, "SPT-C"}, {57, "MES-BRT"}, {67, "C-KOR"},
                     {77, "RICHT"}, {87, "FESTE."}, {97, "BEWG"}}), "4600"}},
  };
}

}  // namespace

// Each entry holds the unit's line code, the code of its sequences and their titles. The closing
// range equals the kSequence range in Describe, and the types 0x49, 0x56 and 0x63 must lie within
// it.
Sequences OptionalSequences() {
  return {{{"1800", "5600", GCodeHeader("RADIUS/VARIABLE")},
           {"2700", "6300", GCodeHeader("RADIUS")},
           {"0B00", "4900", FixedHeader({{0, "SEQ"}, {7, "ARGM  1"}, {23, "ARGM  2"}, {39, "ARGM  3"},
                                         {55, "ARGM  4"}, {71, "ARGM  5"}, {87, "ARGM  6"}})}},
          {0x40, 0x63}};
}

FollowUp RebuildPointShapeLines() {
  const std::string inclined_y = ComposeLine({
      {0, "FRM"}, {8, "PTN"}, {17, "Z-KOR"}, {27, "R-KOR"}, {37, "SPT-X"}, {47, "SPT-Y"}, {57, "CX/PX"},
      {67, "CY/PY"}, {77, "F"}, {82, "M"}, {87, "N"}, {92, "WINKL"}, {102, "P"}, {107, "Q"}, {112, "R"}});
  // The plane picks both the titles and the line code. Here /C goes with XC, while the line shapes
  // have no entry for it.
  return ShapesByPlane(kPlane, {
      {{"ZC"},              {matrix_t::PointHeaderZC(), "B800"}},
      {{"XC", "XCi", "/C"}, {matrix_t::PointHeaderXC(), "B900"}},
      {{"ZY"},              {matrix_t::PointHeaderZY(), "BA00"}},
      {{"XY", "XYi"},       {matrix_t::PointHeaderXY(), "BB00"}},
      {{"/Y"},              {inclined_y,                "BF00"}},
  });
}

FollowUp RebuildLineShapeLines() {
  // Only the titles of the two coordinates depend on the plane; the other columns are common to
  // all five layouts.
  const auto header = [](std::string_view first, std::string_view second) {
    return ComposeLine({{0, "FRM"}, {8, "PTN"}, {17, "Z-KOR"}, {27, "R-KOR"}, {37, first}, {47, second},
                        {57, "R/th"}, {67, "I"}, {77, "J"}, {87, "P"}, {97, "CNR"}, {107, "RT"}});
  };
  // A shape on the circumference has no Z-KOR, and one on the face no R-KOR.
  const std::string on_circumference = ComposeLine({{1, "1"}, {17, kStar}});
  const std::string on_face =          ComposeLine({{1, "1"}, {27, kStar}});
  // The third text is the first shape line, numbered 1, with its star under the correction that
  // does not apply. The /Y entry gives none, so it stars neither Z-KOR nor R-KOR.
  return ShapesByPlane(kPlane, {
      {{"ZC"},        {header("Z", "C"),     "C800", on_circumference}},
      {{"XC", "XCi"}, {header("R/x", "C/y"), "C900", on_face}},
      {{"ZY"},        {header("Z", "Y"),     "CA00", on_circumference}},
      {{"XY", "XYi"}, {header("R/x", "C/y"), "CB00", on_face}},
      {{"/Y"},        {header("X", "Y"),     "CF00"}},
  });
}
// clang-format on

FollowUp RebuildMeasuringSequences() {
  // The groups are built once and owned by the closure, not built again at each edit.
  return [groups = MeasuringGroups()](UnitEdit& edit) {
    // Without this test, an edit of some other field would throw away the sequences already
    // entered. It compares types and not groups, so a change from ABS to EST rebuilds too,
    // although both use 4200.
    if (edit.Before(kMeasuringType) == edit.After(kMeasuringType)) return;
    const Group* group = FindGroup(groups, edit.After(kMeasuringType));
    Block& block = edit.block;
    // Where there was no sequence group to cut off, header and separator lines may still close the
    // block, and they must go before a new group brings its own. The loop needs a row of another
    // kind to stop at, since back() requires a row.
    if (!block.CutOffGroup(LineKind::kSequence)) {
      while (block.rows().back().IsHeaderOrSeparator()) block.DropClosingLine();
    }
    // A type without a group leaves the unit with no sequences.
    if (group) block.AppendGroup(*group);
  };
}

}  // namespace qvr::editor::mt640
