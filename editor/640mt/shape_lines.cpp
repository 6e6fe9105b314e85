// The shape lines of the milling units. They are those of the Matrix T with fewer fields, and there
// is a fifth plane, /Y, in which both corrections apply.

#include "editor/640mt/tables.h"

namespace qvr::editor::mt640 {
namespace {

using matrix_t::ContourPlane;

constexpr ui::ControlId kHintBox = 5200;
constexpr ui::ControlId kStartPointBox = 5202;

constexpr ContourPlane kPlaneSlashY = {"/Y", false, kNoField, matrix_t::kAxisRx, matrix_t::kAxisY};

// This one serves XC, XCi and /C, and its title says which the unit has.
LineDialog DLG_PktXCFrm(const Block& block) {
  constexpr TypeRange kPointUnits = {0x30, 0x3B};
  constexpr TypeRange kLineAndFaceUnits = {0x68, 0x7E};
  std::string_view plane;
  for (const Row& row : block.rows()) {
    if (kPointUnits.Has(row.type) || kLineAndFaceUnits.Has(row.type)) {
      plane = ReadField(row.line, kPlane);
    }
  }
  return matrix_t::DLG_PktXCFrm().Named(11309, Text(1590, plane));
}

// clang-format off
LineDialog DLG_Pkt_YFrm() {
  LineDialog dialog = matrix_t::FlatPattern(11321, "/Y", {575, 70}, kHintBox)
      .Edit(Wert2, {17, 10}, kIdByKey, Caption(), Hint(1631))   // Z-KOR
      .Edit(Wert3, {27, 10}, kIdByKey, Caption(), Hint(1632))   // R-KOR
      .Edit(Wert5, {37, 10}, kIdByKey, Caption(), Hint(1537))   // SPT-X
      .Edit(Wert6, {47, 10}, kIdByKey, Caption(), Hint(1538));  // SPT-Y
  return matrix_t::AddPatternFields(dialog, 57, " Z");
}
// clang-format on

// All four corners of a rectangle are alike.
LineDialog FixedShape(int id, const ContourPlane& plane) {
  return matrix_t::FixedShape(id, plane, 1, kHintBox).Amend(Wert13, Hint(1554, "R"));
}

// An element has no roughing feed of its own, and the finishing value takes that place.
LineDialog ArbitraryShape(int id, const ContourPlane& plane) {
  constexpr int kFieldPitch = 50;
  LineDialog dialog = matrix_t::ArbitraryShape(id, plane, kHintBox, kStartPointBox)
                          .Without({Wert14})
                          .Amend(Wert15, Column{106, 1})
                          .Amend(Wert16, Column{107, 9});
  dialog.size.width -= kFieldPitch;
  dialog.FieldOf(kMarker).at->x -= kFieldPitch;
  return dialog;
}

LineDialog DLG_FesZCFrm() { return FixedShape(11312, matrix_t::kPlaneZC); }
LineDialog DLG_FesXCFrm() { return FixedShape(11314, matrix_t::kPlaneXC); }
LineDialog DLG_FesZYFrm() { return FixedShape(11313, matrix_t::kPlaneZY); }
LineDialog DLG_FesXYFrm() { return FixedShape(11315, matrix_t::kPlaneXY); }
LineDialog DLG_Fes_YFrm() { return FixedShape(11330, kPlaneSlashY); }

LineDialog DLG_BelZCFrm() { return ArbitraryShape(11316, matrix_t::kPlaneZC); }
LineDialog DLG_BelXCFrm() { return ArbitraryShape(11318, matrix_t::kPlaneXC); }
LineDialog DLG_BelZYFrm() { return ArbitraryShape(11317, matrix_t::kPlaneZY); }
LineDialog DLG_BelXYFrm() { return ArbitraryShape(11319, matrix_t::kPlaneXY); }

// The hints call the first axis X at the point, but Z at I, as they do in the /Y patterns.
LineDialog DLG_Bel_YFrm() {
  ContourPlane plane = kPlaneSlashY;
  plane.first = matrix_t::kAxisZ;
  return ArbitraryShape(11331, plane).Amend(Wert5, Hint(1537));
}

}  // namespace

LineTypes ShapeLines() {
  // clang-format off
  return {
      {"B800", matrix_t::DLG_PktZCFrm}, {"C000", DLG_FesZCFrm}, {"C800", DLG_BelZCFrm},
      {"B900", DLG_PktXCFrm},           {"C100", DLG_FesXCFrm}, {"C900", DLG_BelXCFrm},
      {"BA00", matrix_t::DLG_PktZYFrm}, {"C200", DLG_FesZYFrm}, {"CA00", DLG_BelZYFrm},
      {"BB00", matrix_t::DLG_PktXYFrm}, {"C300", DLG_FesXYFrm}, {"CB00", DLG_BelXYFrm},
      {"BF00", DLG_Pkt_YFrm},           {"C700", DLG_Fes_YFrm}, {"CF00", DLG_Bel_YFrm},
  };
  // clang-format on
}

}  // namespace qvr::editor::mt640
