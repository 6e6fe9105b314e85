// The sequences of the common unit, the end unit, the sub-program call, the G-code unit and MMS.

#include "editor/matrix_m/tables.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_m {
namespace {

using namespace keyword;

// A sequence of the Matrix T, under the ids that it has here.
LineDialog Renumbered(LineDialog dialog, int id, ui::ControlId hint_box) {
  dialog.id = id;
  dialog.hint_box->id = hint_box;
  return dialog.IdsByKey();
}

// clang-format off
// The common unit: where one of several workpieces lies.
LineDialog DLG_01Seq() {
  return LineDialog(11011, Text(1402), {225, 85})
      //    key    column    id     caption
      .Edit(Wert1, {17, 10}, 21118, Caption(21114), Hint(1485))  // X
      .Edit(Wert2, {27, 10}, 21119, Caption(21115), Hint(1486))  // Y
      .Edit(Wert3, {37, 10}, 21120, Caption(21116), Hint(1487))  // WINKEL
      .Edit(Wert4, {47, 10}, 21121, Caption(21117), Hint(1488))  // Z
      .HintBox(21122, 195, 47)
      .WithoutTab();
}

// ENDE: the way to an arbitrary return point.
LineDialog DLG_04Seq() { return Renumbered(matrix_t::DLG_04Seq(), 11015, 21441); }

// UNTER PR: the arguments of the call.
LineDialog DLG_05Seq() { return Renumbered(matrix_t::DLG_05Seq(), 11017, 21524); }

// KONVENT: one block of G code.
LineDialog DLG_06Seq() {
  constexpr Text kGCodes[] = {"", "0", "1", "2", "3", "40", "41", "42", "94", "95"};
  return Renumbered(matrix_t::DLG_06Seq(), 11019, 21635)
      .Sized({635, 70})
      .Amend(Wert1,  Entries(kGCodes), Width(25))  // G1
      .Amend(Wert2,  Entries(kGCodes), Width(25))  // G2
      .Amend(Wert15, kDecimal)                     // S
      .Amend(Wert17, kDecimal);                    // M/B
}

// MMS: one measurement. A face or a corner needs a distance, all else a size and a feed distance.
LineDialog DLG_08Seq() {
  constexpr Text kMeasurements[] = {kFaceX, kFaceY,  kFaceZ,  kGrooveX,       kGrooveY, kStepX,
                                    kStepY, kBoreXy, kBossXy, kCornerXyTheta, kProbeCalibration};
  constexpr Text kSurfaces[] = {kFaceX, kFaceY, kFaceZ, kCornerXyTheta};
  return LineDialog(11022, Text(1413), {475, 70})
      .Combo(Wert1, {6, 21},  kIdByKey, Caption(), kMeasurements, Hint(1494))  // PTN
      .Edit( Wert2, {27, 10}, kIdByKey, Caption(),                Hint(1485))  // X
      .Edit( Wert3, {37, 10}, kIdByKey, Caption(),                Hint(1486))  // Y
      .Edit( Wert4, {47, 10}, kIdByKey, Caption(),                Hint(1488))  // Z
      .Edit( Wert5, {57, 10}, kIdByKey, Caption(),                Hint(1495))  // A
      .Edit( Wert6, {67, 10}, kIdByKey, Caption(),                Hint(1496))  // C
      .Edit( Wert7, {77, 10}, kIdByKey, Caption(),                Hint(1497))  // R
      .Edit( Wert8, {87, 10}, kIdByKey, Caption(),                Hint(1498))  // D/L
      .Edit( Wert9, {97, 10}, kIdByKey, Caption(),                Hint(1499))  // K
      .HintBox(21829, 160)
      .OnChoice(Wert1,  {Wert2, Wert3, Wert4, Wert5, Wert6, Wert7, Wert8, Wert9},
          {{kSurfaces,  {"",    "",    "",    "",    "",    "",    "*",   "*"}},
           {kOtherwise, {"",    "",    "",    "",    "",    "*",   "",    ""}}});
}
// clang-format on

}  // namespace

LineTypes ProgramSequences() {
  return {{"A000", DLG_01Seq},
          {"A100", DLG_06Seq},
          {"A200", DLG_08Seq},
          {"A500", DLG_05Seq},
          {"A600", DLG_04Seq}};
}

}  // namespace qvr::editor::matrix_m
