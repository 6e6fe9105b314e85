// The point, line, chamfer and face units. In all of them the name is followed by fields of ten
// columns each, so a table only has to say what kind each field is.

#include "editor/matrix_m/tables.h"
#include "editor/matrix_t/milling_units.h"

namespace qvr::editor::matrix_m {
namespace {

using namespace keyword;

constexpr Column kFirstColumn = {17, 10};

enum Kind {
  kValue,
  kGrade,  // of roughness
  kOnOff,
  kThread,     // a thread's designation
  kPreReamer,  // the tool that prepares a hole for the reamer
  kEnd,        // whether the cut is free to run past the contour's start or end
  kValueAndR,  // an "R" in its last column makes the chamfer of the next field a rounding
};

// The "R" counts only in the last column, however the value before it was changed.
Rule KeepsRInLastColumn(FieldKey key) {
  return [key](Form& form) {
    const std::string_view text = form[key];
    if (!text.ends_with('R')) return;
    form.SetValue(key, Fit(Trim(Left(text, text.size() - 1)), kFirstColumn.width - 1) + 'R');
  };
}

void AddField(LineDialog& dialog, Kind kind, FieldKey key, Column column) {
  const auto choice = [&](List<Text> entries) {
    dialog.Combo(key, column, kIdByKey, Caption(), entries);
  };
  if (kind == kGrade) return choice(matrix_t::kRoughnessGrades);
  if (kind == kOnOff) return choice(kSwitch);
  if (kind == kPreReamer) return choice({kDrill, kBoringBar, kEndMill});
  if (kind == kEnd) return choice({kOpen, kClosed});

  dialog.Edit(key, column, kIdByKey, Caption());
  if (kind == kThread) dialog.Amend(key, Opens(Opens::kThreadDialog));
  if (kind == kValueAndR) dialog.BeforeWriting(KeepsRInLastColumn(key));
}

// The fields are Wert2, Wert3 and so on.
LineDialog Unit(int id, Text title, List<Kind> kinds) {
  const int count = static_cast<int>(kinds.size());
  LineDialog dialog(id, title, {75 + 50 * count, 70});
  dialog.Fixed(kNameColumn, kIdByKey, Caption());
  for (int i = 0; i < count; ++i) {
    AddField(dialog, kinds[i], KeyAfter(Wert2, i), kFirstColumn.Shifted(i * kFirstColumn.width));
  }
  return dialog;
}

// clang-format off
// BOHREN
LineDialog DLG_20Ein() {
  //                              D       TIEFE   FASE
  return Unit(11100, Text(1416), {kValue, kValue, kValue});
}

// ANSENKEN
LineDialog DLG_21Ein() {
  //                              FS-DIA  FS-DEP  FASE    GRT     D       TIEFE
  return Unit(11101, Text(1417), {kValue, kValue, kValue, kGrade, kValue, kValue});
}

// R.SENKEN
LineDialog DLG_22Ein() {
  //                              FS-DIA  FS-DEP  D       TIEFE   FASE
  return Unit(11102, Text(1418), {kValue, kValue, kValue, kValue, kValue});
}

// REIBEN
LineDialog DLG_23Ein() {
  //                              D       TIEFE   FASE    VOR-REIB    SPS
  return Unit(11103, Text(1419), {kValue, kValue, kValue, kPreReamer, kOnOff});
}

// GEW.BOH
LineDialog DLG_24Ein() {
  //                              NOM      DURCHM  ABST.   GEW-TIE FASE    SPS
  return Unit(11104, Text(1420), {kThread, kValue, kValue, kValue, kValue, kOnOff});
}

// R.AUSBOH
LineDialog DLG_25Ein() {
  //                              D       TIEFE   GRT     WA      VORGE D VORGTIE FASE    WA
  return Unit(11105, Text(1421), {kValue, kValue, kGrade, kGrade, kValue, kValue, kValue, kGrade});
}

// KRS.FRAS. The tornado cycle needs no hole to start from, and has two pitches instead.
LineDialog DLG_26Ein() {
  //                              TORNA.  D       TIEFE   FASE    GRT     VORGE-D FASE    ABST.1  ABST.2
  return Unit(11106, Text(1422), {kOnOff, kValue, kValue, kValue, kGrade, kValue, kValue, kValue, kValue})
      .OnChoice(Wert2,  {Wert7, Wert8, Wert9, Wert10},
          {{{"0"},      {"",    "",    "*",   "*"}},
           {kOtherwise, {"*",   "*",   "",    ""}}});
}

// SGEW.BOH
LineDialog DLG_27Ein() {
  //                              NOM      DURCHM  ABST.   GEW-TIE FASE    FS-DIA  FS-DEP  FASE    GRT     SPS
  return Unit(11107, Text(1423), {kThread, kValue, kValue, kValue, kValue, kValue, kValue, kValue, kGrade, kOnOff});
}

// A.BOH T1
LineDialog DLG_28Ein() {
  //                              D       TIEFE   FASE    WA
  return Unit(11108, Text(1424), {kValue, kValue, kValue, kGrade});
}

// A.BOH S1
LineDialog DLG_29Ein() {
  //                              D       TIEFE   FASE    GRT     WA      VRB-DIA
  return Unit(11109, Text(1425), {kValue, kValue, kValue, kGrade, kGrade, kValue});
}

// A.BOH T2
LineDialog DLG_2AEin() {
  //                              FS-DIA  FS-DEP  FASE    GRT     WA      D       TIEFE   FASE    WA
  return Unit(11110, Text(1426), {kValue, kValue, kValue, kGrade, kGrade, kValue, kValue, kValue, kGrade});
}

// A.BOH S2
LineDialog DLG_2BEin() {
  //                              FS-DIA  FS-DEP  FASE    GRT     WA      VRB-DIA D       TIEFE   FASE    GRT     WA
  return Unit(11111, Text(1427), {kValue, kValue, kValue, kGrade, kGrade, kValue, kValue, kValue, kValue, kGrade, kGrade});
}

// LINIE MT
LineDialog DLG_40Ein() {
  //                              TIEFE   AUF-Z   AUF-R   RT      FIN-Z   START ENDE
  return Unit(11200, Text(1428), {kValue, kValue, kValue, kGrade, kValue, kEnd, kEnd});
}

// LINIE RE and LI
LineDialog DLG_41Ein() {
  //                              TIEFE   AUF-Z   AUF-R   RT      FIN-Z   FIN-RAD START ENDE  EINMIS-R    FASE
  return Unit(11201, Text(1429), {kValue, kValue, kValue, kGrade, kValue, kValue, kEnd, kEnd, kValueAndR, kValue});
}
LineDialog DLG_42Ein() { return DLG_41Ein().Named(11202, Text(1430)); }

// LINIE AU and IN
LineDialog DLG_43Ein() {
  //                              TIEFE   AUF-Z   AUF-R   RT      FIN-Z   FIN-RAD EINMIS-R    FASE
  return Unit(11203, Text(1431), {kValue, kValue, kValue, kGrade, kValue, kValue, kValueAndR, kValue});
}
LineDialog DLG_44Ein() { return DLG_43Ein().Named(11204, Text(1432)); }

// FASE RE and LI
LineDialog DLG_50Ein() {
  //                              TIEFE   EINMIS-Z EINMIS-R    FASE    START ENDE
  return Unit(11205, Text(1433), {kValue, kValue,  kValueAndR, kValue, kEnd, kEnd});
}
LineDialog DLG_51Ein() { return DLG_50Ein().Named(11206, Text(1434)); }

// FASE AU and IN
LineDialog DLG_52Ein() {
  //                              TIEFE   EINMIS-Z EINMIS-R    FASE
  return Unit(11207, Text(1435), {kValue, kValue,  kValueAndR, kValue});
}
LineDialog DLG_53Ein() { return DLG_52Ein().Named(11208, Text(1436)); }

// FLACH and PLAN
LineDialog DLG_60Ein() {
  //                              TIEFE   AUF-Z   GRT     FIN-Z
  return Unit(11300, Text(1437), {kValue, kValue, kGrade, kValue});
}
LineDialog DLG_61Ein() { return DLG_60Ein().Named(11301, Text(1438)); }

// A boss, a pocket with a boss, and a pocket with a hollow.
LineDialog DLG_62Ein() {
  //                              TIEFE   AUF-Z   GRT     WA      FIN-Z   FIN-RAD
  return Unit(11302, Text(1439), {kValue, kValue, kGrade, kGrade, kValue, kValue});
}
LineDialog DLG_64Ein() { return DLG_62Ein().Named(11304, Text(1441)); }
LineDialog DLG_65Ein() { return DLG_62Ein().Named(11305, Text(1442)); }

// TASCHE
LineDialog DLG_63Ein() {
  //                              TIEFE   AUF-Z   GRT     WA      FIN-Z   FIN-RAD EINMIS-R FASE
  return Unit(11303, Text(1440), {kValue, kValue, kGrade, kGrade, kValue, kValue, kValue,  kValue});
}

// NUTEN
LineDialog DLG_66Ein() {
  //                              TIEFE   AUF-Z   NUTBREI GRT     WA      FIN-Z   FIN-RAD
  return Unit(11306, Text(1443), {kValue, kValue, kValue, kGrade, kGrade, kValue, kValue});
}

}  // namespace

LineTypes MachiningUnits() {
  return {
      {"2000", DLG_20Ein}, {"2100", DLG_21Ein}, {"2200", DLG_22Ein}, {"2300", DLG_23Ein},
      {"2400", DLG_24Ein}, {"2500", DLG_25Ein}, {"2600", DLG_26Ein}, {"2700", DLG_27Ein},
      {"2800", DLG_28Ein}, {"2900", DLG_29Ein}, {"2A00", DLG_2AEin}, {"2B00", DLG_2BEin},
      {"4000", DLG_40Ein}, {"4100", DLG_41Ein}, {"4200", DLG_42Ein}, {"4300", DLG_43Ein}, {"4400", DLG_44Ein},
      {"5000", DLG_50Ein}, {"5100", DLG_51Ein}, {"5200", DLG_52Ein}, {"5300", DLG_53Ein},
      {"6000", DLG_60Ein}, {"6100", DLG_61Ein}, {"6200", DLG_62Ein}, {"6300", DLG_63Ein},
      {"6400", DLG_64Ein}, {"6500", DLG_65Ein}, {"6600", DLG_66Ein},
  };
}
// clang-format on

}  // namespace qvr::editor::matrix_m
