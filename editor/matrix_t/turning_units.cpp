// The turning units. Their tools follow in B400 lines.

#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {
namespace {

// The unit's name and the side of the workpiece that it machines.
LineDialog TurningUnit(int id, Text title, int width, ui::ControlId name, Caption name_caption,
                       ui::ControlId side, Caption side_caption) {
  return LineDialog(id, title, {width, 70})
      .Fixed({6, 10}, name, name_caption)
      .Combo(Wert2, {17, 7}, side, side_caption, kToolDirections);  // ABSCH.
}

// clang-format off
// WELLE
LineDialog DLG_30Ein() {
  return TurningUnit(3021, Text(1575), 325, 3243, Caption(3242), 3245, Caption(3244))
      //    key    column    id    caption
      .Edit(Wert3, {34, 10}, 3247, Caption(3246))   // CPT-X
      .Edit(Wert4, {44, 10}, 3249, Caption(3248))   // CPT-Z
      .Edit(Wert5, {54, 10}, 3251, Caption(3250))   // FIN-X
      .Edit(Wert6, {64, 10}, 3253, Caption(3252));  // FIN-Z
}

// KOPIEREN
LineDialog DLG_31Ein() {
  return TurningUnit(3022, Text(1577), 425, 3262, Caption(3254), 3263, Caption(3255))
      .Edit(Wert3, {34, 10}, 3264, Caption(3256))   // CPT-X
      .Edit(Wert4, {44, 10}, 3265, Caption(3257))   // CPT-Z
      .Edit(Wert5, {54, 10}, 3266, Caption(3258))   // AUF-X
      .Edit(Wert6, {64, 10}, 3267, Caption(3259))   // AUF-Z
      .Edit(Wert7, {74, 10}, 3268, Caption(3260))   // FIN-X
      .Edit(Wert8, {84, 10}, 3269, Caption(3261));  // FIN-Z
}

// FASE
LineDialog DLG_32Ein() {
  return TurningUnit(3023, Text(1578), 225, 3269, Caption(3268), 3271, Caption(3270))
      .Edit(Wert3, {54, 10}, 3273, Caption(3272))   // FIN-X
      .Edit(Wert4, {64, 10}, 3275, Caption(3274));  // FIN-Z
}

// SCHNITT
LineDialog DLG_33Ein() {
  return TurningUnit(3024, Text(1580), 175, 3279, Caption(3276), 3280, Caption(3277))
      .Edit(Wert3, {64, 10}, 3281, Caption(3278));  // FIN-Z
}

// GEWINDE
LineDialog DLG_34Ein() {
  return TurningUnit(3025, Text(1582), 375, 3283, Caption(3282), 3284, Caption(3285))
      .Combo(Wert3, {34, 10}, 3287, Caption(3286), {"0", "1", "2"})  // AUSLF
      .Edit( Wert4, {44, 10}, 3289, Caption(3288))                   // STEIG
      .Edit( Wert5, {54, 10}, 3291, Caption(3290), kInteger)         // WINKL
      .Edit( Wert6, {64, 10}, 3293, Caption(3292), kInteger)         // GANGE
      .Edit( Wert7, {74, 10}, 3294, Caption(3254));                  // TIEF
}

// EINSTICH
LineDialog DLG_35Ein() {
  return TurningUnit(3026, Text(1584), 375, 3297, Caption(3296), 3299, Caption(3298))
      .Combo(Wert3, {34, 10}, 3309, Caption(3300), {"0", "1", "2", "3", "4", "5"})  // TYP
      .Edit( Wert4, {44, 10}, 3302, Caption(3301), kInteger)                        // NR.
      .Edit( Wert5, {54, 10}, 3304, Caption(3303))                                  // ABSTAND
      .Edit( Wert6, {64, 10}, 3306, Caption(3305))                                  // BRT
      .Edit( Wert7, {74, 10}, 3308, Caption(3307));                                 // S-MASS
}

// T.BOHREN
LineDialog DLG_36Ein() {
  return TurningUnit(3027, Text(1586), 175, 3312, Caption(3309), 3313, Caption(3310))
      .Edit(Wert3, {34, 10}, 3314, Caption(3311));  // DURCH
}

// T.GBO
LineDialog DLG_37Ein() {
  return TurningUnit(3028, Text(1588), 225, 3316, Caption(3315), 3318, Caption(3317))
      .Edit(Wert3, {34, 10}, 3320, Caption(3319),   // NOM-D
            Opens(Opens::kThreadDialog, Is(kUnitName, {"T.GBO"})).Then(Wert4))
      .Edit(Wert4, {44, 10}, 3322, Caption(3321));  // ABSTAND
}
// clang-format on

}  // namespace

LineTypes TurningUnits() {
  return {{"3000", DLG_30Ein}, {"3100", DLG_31Ein}, {"3200", DLG_32Ein}, {"3300", DLG_33Ein},
          {"3400", DLG_34Ein}, {"3500", DLG_35Ein}, {"3600", DLG_36Ein}, {"3700", DLG_37Ein}};
}

}  // namespace qvr::editor::matrix_t
