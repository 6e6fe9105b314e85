// The units that make holes with a driven tool.

#include "editor/matrix_t/milling_units.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {

// clang-format off
LineDialog MillingUnit(int dialog_id, Text title, int width, List<ui::ControlId> value_ids,
                       List<ui::ControlId> caption_ids) {
  // Wert3 is skipped, and the units' own fields start at Wert5 in column 44, right behind POS-C
  // (34 + 10). Both id lists hold three numbers, for the fixed field, MODE and POS-C in that
  // order. They are handed out before a unit appends its fields, so those fields bring their ids
  // along. The table gives POS-C an empty value for ZY, XY and XYi, and "*" for ZC, XC and XCi.
  return LineDialog(dialog_id, title, {width, 70})
      .Fixed(       {6, 10},  kIdByKey, Caption())
      .Combo(Wert2, kPlane,   kIdByKey, Caption(), {"ZC", "XC", "XCi", "ZY", "XY", "XYi"})  // MODE
      .Edit( Wert4, {34, 10}, kIdByKey, Caption())                                          // POS-C
      .ValueIds(value_ids)
      .CaptionIds(caption_ids)
      .OnChoice(Wert2,           {Wert4},
          {{{"ZY", "XY", "XYi"}, {""}},
           {kOtherwise,          {"*"}}});
}

LineDialog DLG_20Ein() {
  // The number in front of Caption belongs to the value and the one inside it to the caption:
  // DURCH is 3444 under caption 3443. Ten columns per field lead from 44 to 54 and 64.
  return MillingUnit(3036, Text(1416), 325, {3438, 3440, 3442}, {3437, 3439, 3441})
      //    key    column    id    caption
      .Edit(Wert5, {44, 10}, 3444, Caption(3443))   // DURCH
      .Edit(Wert6, {54, 10}, 3446, Caption(3445))   // TIEFE
      .Edit(Wert7, {64, 10}, 3448, Caption(3447));  // FASE
}

LineDialog DLG_21Ein() {
  // The last field uses 3465 and 3466, numbers that DLG_22Ein gives to its first field. An id
  // therefore tells controls apart only within one dialog, and looking one up needs the dialog as
  // well.
  return MillingUnit(3037, Text(1417), 450, {3450, 3452, 3454}, {3449, 3451, 3453})
      .Edit( Wert5,  {44, 10}, 3456, Caption(3455))                             // FS-DIA
      .Edit( Wert6,  {54, 10}, 3458, Caption(3457))                             // FS-DEP
      .Edit( Wert7,  {64, 10}, 3460, Caption(3459))                             // FASE
      .Combo(Wert8,  {74, 10}, 3462, Caption(3461), kRoughnessGrades, kNarrow)  // GRT
      .Edit( Wert9,  {84, 10}, 3464, Caption(3463))                             // DURCH
      .Edit( Wert10, {94, 10}, 3466, Caption(3465));                            // TIEFE
}

LineDialog DLG_22Ein() {
  // The fields are those of DLG_21Ein without GRT, but FASE comes last here. The same key thus
  // means different things: Wert7 is DURCH in this unit and FASE in that one.
  return MillingUnit(3038, Text(1418), 425, {3466, 3468, 3470}, {3465, 3467, 3469})
      .Edit(Wert5, {44, 10}, 3472, Caption(3471))   // FS-DIA
      .Edit(Wert6, {54, 10}, 3474, Caption(3473))   // FS-DEP
      .Edit(Wert7, {64, 10}, 3476, Caption(3475))   // DURCH
      .Edit(Wert8, {74, 10}, 3478, Caption(3477))   // TIEFE
      .Edit(Wert9, {84, 10}, 3480, Caption(3479));  // FASE
}

LineDialog DLG_23Ein() {
  // VOR-REIB offers words instead of roughness grades. The longest, "BOHRST.", has seven
  // characters and fits the ten columns from 74.
  return MillingUnit(3039, Text(1419), 375, {3482, 3484, 3486}, {3481, 3483, 3485})
      .Edit( Wert5, {44, 10}, 3488, Caption(3487))                                  // DURCH
      .Edit( Wert6, {54, 10}, 3490, Caption(3489))                                  // TIEFE
      .Edit( Wert7, {64, 10}, 3492, Caption(3491))                                  // FASE
      .Combo(Wert8, {74, 10}, 3494, Caption(3493), {"BOHRER", "BOHRST.", "SFRA"});  // VOR-REIB
}

LineDialog DLG_24Ein() {
  // DLG_27Ein starts from this dialog and renumbers its eight fields by position. Adding, removing
  // or reordering a field here means adapting the two id lists there, and the columns from 94 on
  // as well.
  return MillingUnit(3040, Text(1420), 425, {3496, 3498, 3500}, {3495, 3497, 3499})
      .Edit(Wert5, {44, 10}, 3502, Caption(3501), Opens(Opens::kThreadDialog))  // NOM
      .Edit(Wert6, {54, 10}, 3504, Caption(3503))                               // DURCH
      .Edit(Wert7, {64, 10}, 3506, Caption(3505))                               // ABST
      .Edit(Wert8, {74, 10}, 3508, Caption(3507))                               // GEW-TIE
      .Edit(Wert9, {84, 10}, 3510, Caption(3509));                              // FASE
}

LineDialog DLG_25Ein() {
  // WA appears twice, as Wert8 in column 74 and as Wert12 in column 114, so code that wants one of
  // them has to go by key, not by caption. The ids do not rise evenly with the columns; copy them
  // one by one when fields move.
  return MillingUnit(3041, Text(1421), 500, {3512, 3513, 3515}, {3511, 3531, 3514})
      .Edit( Wert5,  {44, 10},  3517, Caption(3516))                              // DURCH
      .Edit( Wert6,  {54, 10},  3519, Caption(3518))                              // TIEFE
      .Combo(Wert7,  {64, 10},  3522, Caption(3467), kRoughnessGrades, kNarrow)   // GRT
      .Combo(Wert8,  {74, 10},  3521, Caption(3520), kRoughnessGrades, kNarrow)   // WA
      .Edit( Wert9,  {84, 10},  3524, Caption(3523))                              // VORGE-D
      .Edit( Wert10, {94, 10},  3526, Caption(3525))                              // VORGTIE
      .Edit( Wert11, {104, 10}, 3529, Caption(3527))                              // FASE
      .Combo(Wert12, {114, 10}, 3530, Caption(3528), kRoughnessGrades, kNarrow);  // WA
}

// The tornado cycle needs no hole to start from, and has two pitches instead.
LineDialog DLG_26Ein() {
  // TORN decides which pair of fields is in use. With "1" VORGE-D and the second FASE, Wert10 and
  // Wert11, get "*" while both ABST fields are empty; any other value turns this round.
  // AfterCancel lists the ABST fields by control id, 3554 and 3555, so those numbers must change
  // together with the fields. GRT is seven columns wide, which is why the next field starts at 91
  // and not at 94.
  return MillingUnit(3042, Text(1422), 575, {3533, 3535, 3537}, {3532, 3534, 3536})
      .Combo(Wert5,  {44, 10},  3539, Caption(3538), {"0", "1"}, kNarrow)        // TORN
      .Edit( Wert6,  {54, 10},  3541, Caption(3540))                             // DURCH
      .Edit( Wert7,  {64, 10},  3543, Caption(3542))                             // TIEFE
      .Edit( Wert8,  {74, 10},  3545, Caption(3544))                             // FASE
      .Combo(Wert9,  {84, 7},   3547, Caption(3546), kRoughnessGrades, kNarrow)  // GRT
      .Edit( Wert10, {91, 10},  3549, Caption(3548))                             // VORGE-D
      .Edit( Wert11, {101, 10}, 3551, Caption(3550))                             // FASE
      .Edit( Wert12, {111, 10}, 3554, Caption(3552))                             // ABST.1
      .Edit( Wert13, {121, 10}, 3555, Caption(3553))                             // ABST.2
      .AfterCancel({3554, 3555})
      .OnChoice(Wert5,  {Wert10, Wert11, Wert12, Wert13},
          {{{"1"},      {"*",    "*",    "",     ""}},
           {kOtherwise, {"",     "",     "*",    "*"}}});
}

// A tapped hole under a counterbore.
LineDialog DLG_27Ein() {
  // The inherited fields keep their columns, their keys and the thread dialog behind NOM; only
  // title, size and ids are replaced. The id lists must come before the new fields, since their
  // eight entries cover Wert1, Wert2 and Wert4 to Wert9. The new fields continue at 94, where FASE
  // (84 + 10) ends.
  return DLG_24Ein()
      .Named(3043, Text(1423))
      .Sized({610, 70})
      .ValueIds({3553, 3555, 3557, 3559, 3561, 3563, 3565, 3567})
      .CaptionIds({3552, 3554, 3556, 3558, 3560, 3562, 3564, 3566})
      .Edit( Wert10, {94, 10},  3571, Caption(3568))                              // FS-DIA
      .Edit( Wert11, {104, 10}, 3572, Caption(3569))                              // FS-DEP
      .Edit( Wert12, {114, 10}, 3573, Caption(3570))                              // FASE
      .Combo(Wert13, {124, 7},  3575, Caption(3574), kRoughnessGrades, kNarrow);  // GRT
}

LineDialog DLG_28Ein() {
  // The same first three fields as DLG_20Ein, with a WA grade added in column 74.
  return MillingUnit(3044, Text(1424), 350, {3569, 3571, 3573}, {3568, 3570, 3572})
      .Edit( Wert5, {44, 10}, 3575, Caption(3574))                              // DURCH
      .Edit( Wert6, {54, 10}, 3577, Caption(3576))                              // TIEFE
      .Edit( Wert7, {64, 10}, 3579, Caption(3578))                              // FASE
      .Combo(Wert8, {74, 10}, 3581, Caption(3580), kRoughnessGrades, kNarrow);  // WA
}

LineDialog DLG_29Ein() {
  // GRT and WA stand side by side with the same list of grades, so only key and column tell them
  // apart: Wert8 at 74, Wert9 at 84.
  return MillingUnit(3045, Text(1425), 425, {3583, 3585, 3587}, {3582, 3584, 3586})
      .Edit( Wert5,  {44, 10}, 3589, Caption(3588))                             // DURCH
      .Edit( Wert6,  {54, 10}, 3591, Caption(3590))                             // TIEFE
      .Edit( Wert7,  {64, 10}, 3593, Caption(3592))                             // FASE
      .Combo(Wert8,  {74, 10}, 3595, Caption(3594), kRoughnessGrades, kNarrow)  // GRT
      .Combo(Wert9,  {84, 10}, 3597, Caption(3596), kRoughnessGrades, kNarrow)  // WA
      .Edit( Wert10, {94, 10}, 3599, Caption(3598));                            // VORGE-D
}

LineDialog DLG_2AEin() {
  // Two groups in a row: Wert5 to Wert9 for the wider FS part, Wert10 to Wert13 for the hole. FASE
  // and WA occur in both, so the key decides which is meant: FASE is Wert7 or Wert12, WA is Wert9
  // or Wert13. The last field is cut to seven columns, 124 to 130.
  return MillingUnit(3046, Text(1426), 550, {3601, 3603, 3605}, {3600, 3602, 3604})
      .Edit( Wert5,  {44, 10},  3607, Caption(3606))                              // FS-DIA
      .Edit( Wert6,  {54, 10},  3609, Caption(3608))                              // FS-DEP
      .Edit( Wert7,  {64, 10},  3611, Caption(3610))                              // FASE
      .Combo(Wert8,  {74, 10},  3613, Caption(3612), kRoughnessGrades, kNarrow)   // GRT
      .Combo(Wert9,  {84, 10},  3615, Caption(3614), kRoughnessGrades, kNarrow)   // WA
      .Edit( Wert10, {94, 10},  3617, Caption(3616))                              // DURCH
      .Edit( Wert11, {104, 10}, 3619, Caption(3618))                              // TIEFE
      .Edit( Wert12, {114, 10}, 3620, Caption(3621))                              // FASE
      .Combo(Wert13, {124, 7},  3623, Caption(3622), kRoughnessGrades, kNarrow);  // WA
}

LineDialog DLG_2BEin() {
  // Eleven own fields fit because the four grade fields take four columns each: GRT at 74 and WA
  // at 78 let VORGE-D start at 82, and the second pair ends at column 129. AfterCancel names the
  // second GRT, Wert14, by its control id 3652, so renumbering that field means changing both
  // lines.
  return MillingUnit(3047, Text(1427), 625, {3629, 3631, 3633}, {3628, 3630, 3632})
      .Edit( Wert5,  {44, 10},  3635, Caption(3634))                             // FS-DIA
      .Edit( Wert6,  {54, 10},  3637, Caption(3636))                             // FS-DEP
      .Edit( Wert7,  {64, 10},  3639, Caption(3638))                             // FASE
      .Combo(Wert8,  {74, 4},   3641, Caption(3640), kRoughnessGrades, kNarrow)  // GRT
      .Combo(Wert9,  {78, 4},   3643, Caption(3642), kRoughnessGrades, kNarrow)  // WA
      .Edit( Wert10, {82, 10},  3645, Caption(3644))                             // VORGE-D
      .Edit( Wert11, {92, 10},  3647, Caption(3646))                             // DURCH
      .Edit( Wert12, {102, 10}, 3649, Caption(3648))                             // TIEFE
      .Edit( Wert13, {112, 10}, 3651, Caption(3650))                             // FASE
      .Combo(Wert14, {122, 4},  3652, Caption(3624), kRoughnessGrades, kNarrow)  // GRT
      .Combo(Wert15, {126, 4},  3627, Caption(3626), kRoughnessGrades, kNarrow)  // WA
      .AfterCancel({3652});
}
// clang-format on

LineTypes PointUnits() {
  // AllWith gives the twelve units one common follow-up, which depends on MODE. With ZY, for
  // example, it supplies the ZY header and a "BA02" line, which PointPatterns opens with
  // DLG_PktZYFrm. A unit listed outside this call would have no such follow-up.
  return AllWith(RebuildPointShapeLines(), {{"2000", DLG_20Ein},
                                            {"2100", DLG_21Ein},
                                            {"2200", DLG_22Ein},
                                            {"2300", DLG_23Ein},
                                            {"2400", DLG_24Ein},
                                            {"2500", DLG_25Ein},
                                            {"2600", DLG_26Ein},
                                            {"2700", DLG_27Ein},
                                            {"2800", DLG_28Ein},
                                            {"2900", DLG_29Ein},
                                            {"2A00", DLG_2AEin},
                                            {"2B00", DLG_2BEin}});
}

}  // namespace qvr::editor::matrix_t
