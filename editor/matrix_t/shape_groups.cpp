// The empty shape groups with which a unit starts again in another plane.

#include "editor/matrix_t/shape_groups.h"

#include "editor/common/rebuilds.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {

// clang-format off
std::string PointHeaderZC() {
  // The columns repeat those of the fields in DLG_PktZCFrm, for example 57 for Nr. and 82 for R,
  // so that names and values line up.
  return ComposeLine({{0, "FRM"}, {8, "PTN"}, {17, "SPT-R/x"}, {27, "SPT-C/y"}, {37, "SPT-Z"}, {47, "SPT-Y"},
                      {57, "Nr."}, {67, "WINKL"}, {77, "Q"}, {82, "R"}});
}

std::string PointHeaderXC() {
  // Without SPT-Y everything from Nr. on moves ten columns to the left.
  return ComposeLine({{0, "FRM"}, {8, "PTN"}, {17, "SPT-R/x"}, {27, "SPT-C/y"}, {37, "SPT-Z"},
                      {47, "Nr."}, {57, "WINKL"}, {67, "Q"}, {72, "R"}});
}

std::string PointHeaderZY() {
  return ComposeLine({{0, "FRM"}, {8, "PTN"}, {17, "SPT-Z"}, {27, "SPT-Y"}, {37, "SPT-R"}, {47, "CZ/PZ"},
                      {57, "CY/PY"}, {67, "F"}, {72, "M"}, {77, "N"}, {82, "WINKL"}, {92, "P"}, {97, "Q"},
                      {102, "R"}});
}

std::string PointHeaderXY() {
  return ComposeLine({{0, "FRM"}, {8, "PTN"}, {17, "SPT-R/x"}, {27, "SPT-C/y"}, {37, "SPT-Z"}, {47, "CX/PX"},
                      {57, "CY/PY"}, {67, "F"}, {72, "M"}, {77, "N"}, {82, "WINKL"}, {92, "P"}, {97, "Q"},
                      {102, "R"}});
}

FollowUp RebuildPointShapeLines() {
  // A group is a header followed by the code of its empty line. The variants with "i" share the
  // group of their plane, so all six MODE choices are covered.
  return ShapesByPlane(kPlane, {
      {{"ZC"},        {PointHeaderZC(), "B802"}},
      {{"XC", "XCi"}, {PointHeaderXC(), "B902"}},
      {{"ZY"},        {PointHeaderZY(), "BA02"}},
      {{"XY", "XYi"}, {PointHeaderXY(), "BB02"}},
  });
}

FollowUp RebuildLineShapeLines() {
  const auto header = [](std::string_view first, std::string_view second) {
    // Only the names at 37 and 47 depend on the plane; the other columns are common to the four
    // headers.
    return ComposeLine({{0, "FRM"}, {8, "PTN"}, {17, "Z-KOR"}, {27, "R-KOR"}, {37, first}, {47, second},
                        {57, "R/th"}, {67, "I"}, {77, "J"}, {87, "P"}, {97, "CNR"}, {107, "R-VORS"}, {117, "RT"}});
  };
  // XC and XY have equal headers but different line codes, "C902" and "CB02", so their groups
  // cannot be merged.
  return ShapesByPlane(kPlane, {
      {{"ZC"},        {header("Z", "C"),     "C802"}},
      {{"XC", "XCi"}, {header("R/x", "C/y"), "C902"}},
      {{"ZY"},        {header("Z", "Y"),     "CA02"}},
      {{"XY", "XYi"}, {header("R/x", "C/y"), "CB02"}},
  });
}
// clang-format on

}  // namespace qvr::editor::matrix_t
