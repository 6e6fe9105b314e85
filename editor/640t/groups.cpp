// The header lines that follow a milling unit's values.

#include "editor/640t/tables.h"

namespace qvr::editor::t640 {
namespace {

// A block without shape lines is given none.
void RebuildShapeLines(UnitEdit& edit, std::string_view line_code,
                       std::initializer_list<PlacedText> titles) {
  // Only the surface counts: from "AUS" to "ausi" the shape lines stay, from "AUS" to "PLA" they
  // are dropped, since their coordinates belong to the old surface.
  if (SurfaceOf(edit.Before(kPosition)) == SurfaceOf(edit.After(kPosition))) return;
  if (edit.block.CutOffGroup(LineKind::kSequence)) {
    // The code must be a key of MillingShapes(), which finds the dialog of the new line by it.
    edit.block.AppendGroup({ComposeLine(titles), line_code});
  }
}

}  // namespace

std::string SurfaceOf(std::string_view position) {
  const std::string surface = ToUpper(Left(position, 3));
  // Three letters take in the suffix of the two-letter position: "INi" becomes "INI" and is cut
  // back to "IN", while "AUSi" has already lost its "i".
  return surface == "INI" ? "IN" : surface;
}

// clang-format off
void RebuildPointShapeLines(UnitEdit& edit) {
  RebuildShapeLines(edit, "6000", {
      {0, "SEQ"}, {8, "FIG"}, {17, "SPT-R/x"}, {27, "SPT-W/y"}, {37, "SPT-Z"}, {47, "SPT-Y/C"}, {57, "CTR1/ABS"},
      {67, "CTR2"}, {77, "Nr"}, {87, "WINKL"}, {97, "TYP"}});
}

void RebuildFetShapeLines(UnitEdit& edit) {
  RebuildShapeLines(edit, "6100", {
      {0, "SEQ"}, {17, "SPT-R"}, {27, "SPT-W"}, {37, "SPT-Z"}, {47, "SPT-Y"}, {57, "EPT-R"}, {67, "EPT-Z"},
      {77, "SRC"}});
}

void RebuildLineShapeLines(UnitEdit& edit) {
  RebuildShapeLines(edit, "6200", {
      {0, "SEQ"}, {8, "FIG"}, {17, "EPT-R/x"}, {27, "EPT-W/y"}, {37, "EPT-Z"}, {47, "EPT-Y/C"}, {57, "E-CNR"},
      {67, "RADIUS"}, {77, "RT"}});
}

// The KRS dialog reads its captions from this line, so each title must start at the column of its
// field. Without the tornado cycle nothing stands at 23 and 63, where RICH and ENTS have no
// meaning.
std::string KrsHeaderLine(bool tornado) {
  if (tornado) {
    return ComposeLine({{0, "ENr."}, {8, "EINH"}, {16, "TORNAD"}, {23, "RICH"}, {33, "DURCH"}, {43, "FASE"},
                        {53, "TIEFE"}, {63, "ENTS"}, {73, "ABST.1"}, {83, "ABST.2"}, {93, "V"}, {103, "VORS."},
                        {113, "WERKZEUG"}});
  }
  return ComposeLine({{0, "ENr."}, {8, "EINH"}, {16, "TORNAD"}, {33, "DURCH"}, {43, "VORGE.D"}, {53, "TIEFE"},
                      {73, "SA-AUF"}, {83, "V"}, {93, "VORS.1"}, {103, "VORS.2"}, {113, "WERKZEUG"}});
}
// clang-format on

}  // namespace qvr::editor::t640
