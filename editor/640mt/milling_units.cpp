// The point, line and face units: those of the Matrix T, with the inclined planes of the B axis.

#include "editor/matrix_t/milling_units.h"

#include "editor/640mt/tables.h"

namespace qvr::editor::mt640 {
namespace {

// clang-format off
constexpr Text kPointPlanes[] = {"ZC", "XC", "XCi", "ZY", "XY", "XYi", "/C", "/Y"};
constexpr Text kLinePlanes[] =  {"ZC", "XC", "XCi", "ZY", "XY", "XYi", "/Y"};

// Adds POS-B, the angle of an inclined plane, before POS-C. In the upright planes the Matrix T's
// rule has already decided on POS-C.
LineDialog PointUnit(LineDialog dialog, int width, ui::ControlId id = kIdByKey, Caption caption = Caption()) {
  return dialog
      .Sized({width, 70})
      .Amend(Wert2, Entries(kPointPlanes))
      .Edit(Wert3, {24, 10}, id, caption)
      .PutAfter(Wert2, Wert3)
      .OnChoice(Wert2,  {Wert3, Wert4},
          {{{"/C"},     {"",    "*"}},
           {{"/Y"},     {"",    ""}},
           {kOtherwise, {"*",   kKeep}}});
}

// There is no plane /C, and the dialog opens on the plane, not on OK as the Matrix T's does.
LineDialog LineUnit(const LineDialog& dialog, int width, ui::ControlId id = kIdByKey, Caption caption = Caption()) {
  return PointUnit(dialog, width, id, caption).Amend(Wert2, Entries(kLinePlanes)).FirstInTabOrder({});
}

//                                         table                  width POS-B
LineDialog DLG_30Ein() { return PointUnit(matrix_t::DLG_20Ein(), 386, 3450, Caption(3449)); }  // BOHREN
LineDialog DLG_31Ein() { return PointUnit(matrix_t::DLG_21Ein(), 515, 3468, Caption(3467)); }  // ANSENKEN
LineDialog DLG_32Ein() { return PointUnit(matrix_t::DLG_22Ein(), 482, 3482, Caption(3481)); }  // R. SENKEN
LineDialog DLG_33Ein() { return PointUnit(matrix_t::DLG_23Ein(), 425, 3496, Caption(3495)); }  // REIBEN
LineDialog DLG_34Ein() { return PointUnit(matrix_t::DLG_24Ein(), 475, 3512, Caption(3511)); }  // GEW.BOH.
LineDialog DLG_35Ein() { return PointUnit(matrix_t::DLG_25Ein(), 550, 3533, Caption(3532)); }  // R. AUSBOH
LineDialog DLG_38Ein() { return PointUnit(matrix_t::DLG_28Ein(), 400, 3583, Caption(3582)); }  // A.BOH T1
LineDialog DLG_39Ein() { return PointUnit(matrix_t::DLG_29Ein(), 475, 3601, Caption(3600)); }  // A.BOH S1
LineDialog DLG_3AEin() { return PointUnit(matrix_t::DLG_2AEin(), 600, 3625, Caption(3624)); }  // A.BOH T2
LineDialog DLG_3BEin() { return PointUnit(matrix_t::DLG_2BEin(), 675, 3654, Caption(3653)); }  // A.BOH S2

// KRS.FRAS, with all its fields before OK in the tab order.
LineDialog DLG_36Ein() { return PointUnit(matrix_t::DLG_26Ein(), 625, 3557, Caption(3556)).AfterCancel({}); }

// SGEW.BOH
LineDialog DLG_37Ein() {
  return PointUnit(matrix_t::DLG_27Ein(), 650)
      .Named(11320, Text(1423))
      .ValueIds({24046, 24048, 24050, 24052, 24053, 24054, 3563, 3565, 3567, 3571, 3572, 3573, 3575})
      .CaptionIds({24045, 24047, 24049, 24051, 24055, 3560, 3562, 3564, 3566, 3568, 3569, 3570, 3574});
}

// LINIE MT
LineDialog DLG_68Ein() {
  return LineUnit(matrix_t::DLG_40Ein(), 425, 23519, Caption(23518)).Without({Wert10, Wert11});
}

// LINIE RE, LI, AU and IN
LineDialog DLG_69Ein() {
  return LineUnit(matrix_t::DLG_41Ein(), 475, 3701, Caption(3693))
      .Without({Wert10, Wert11, Wert12, Wert13})
      .Amend(Wert8, Caption(24083));
}

LineDialog DLG_6AEin() {
  return DLG_69Ein()
      .Named(11322, Text(1430))
      .ValueIds({24085, 24087, 24089, 24091, 24093, 24095, 24097, 24099, 24101})
      .CaptionIds({24084, 24086, 24088, 24090, 24092, 24094, 24096, 24098, 24100});
}

LineDialog DLG_6BEin() {
  return DLG_69Ein()
      .Named(11323, Text(1431))
      .ValueIds({24103, 24105, 24107, 24109, 24111, 24113, 24115, 24117, 24119})
      .CaptionIds({24102, 24104, 24106, 24108, 24110, 24112, 24114, 24116, 24118});
}

LineDialog DLG_6CEin() {
  return DLG_69Ein()
      .Named(11324, Text(1432))
      .ValueIds({24121, 24123, 24125, 24127, 24129, 24131, 24133, 24135, 24137})
      .CaptionIds({24120, 24122, 24124, 24126, 24128, 24130, 24132, 24134, 24136});
}

// FASE RE, LI, AU and IN
LineDialog DLG_70Ein() { return LineUnit(matrix_t::DLG_52Ein(), 375).Named(11205, Text(1433)).IdsByKey(); }
LineDialog DLG_71Ein() { return DLG_70Ein().Named(11325, Text(1434)); }
LineDialog DLG_72Ein() { return DLG_70Ein().Named(11327, Text(1435)); }
LineDialog DLG_73Ein() { return DLG_70Ein().Named(11326, Text(1436)); }

// FLACH and PLAN
LineDialog DLG_78Ein() { return LineUnit(matrix_t::DLG_60Ein(), 350).Amend(Wert6, kNarrow).IdsByKey(); }
LineDialog DLG_79Ein() { return DLG_78Ein().Named(11328, Text(1438)); }

// TASCHE
LineDialog DLG_7BEin() {
  return LineUnit(matrix_t::DLG_63Ein(), 525).Amend(Wert6, kNarrow).Amend(Wert7, kNarrow).IdsByKey();
}

// NUTEN
LineDialog DLG_7EEin() {
  return LineUnit(matrix_t::DLG_66Ein(), 475).Amend(Wert7, kNarrow).Amend(Wert8, kNarrow).IdsByKey();
}

}  // namespace

LineTypes MillingUnits() {
  return AllWith(RebuildPointShapeLines(), {
      {"3000", DLG_30Ein}, {"3100", DLG_31Ein}, {"3200", DLG_32Ein}, {"3300", DLG_33Ein},
      {"3400", DLG_34Ein}, {"3500", DLG_35Ein}, {"3600", DLG_36Ein}, {"3700", DLG_37Ein},
      {"3800", DLG_38Ein}, {"3900", DLG_39Ein}, {"3A00", DLG_3AEin}, {"3B00", DLG_3BEin},
  }) + AllWith(RebuildLineShapeLines(), {
      {"6800", DLG_68Ein}, {"6900", DLG_69Ein}, {"6A00", DLG_6AEin}, {"6B00", DLG_6BEin}, {"6C00", DLG_6CEin},
      {"7000", DLG_70Ein}, {"7100", DLG_71Ein}, {"7200", DLG_72Ein}, {"7300", DLG_73Ein},
      {"7800", DLG_78Ein}, {"7900", DLG_79Ein}, {"7B00", DLG_7BEin}, {"7E00", DLG_7EEin},
  });
}
// clang-format on

}  // namespace qvr::editor::mt640
