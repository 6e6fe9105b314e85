// The dialogs of the point, line and face units, which later controls build on.
#pragma once

#include "editor/common/line_dialog.h"

namespace qvr::editor::matrix_t {

// The fields that all of them begin with: the name, the plane, and POS-C, which only the planes of
// the Y axis have.
LineDialog MillingUnit(int dialog_id, Text title, int width, List<ui::ControlId> value_ids,
                       List<ui::ControlId> caption_ids);

inline constexpr Text kRoughnessGrades[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

LineDialog DLG_20Ein();  // BOHREN
LineDialog DLG_21Ein();  // ANSENKEN
LineDialog DLG_22Ein();  // R. SENKEN
LineDialog DLG_23Ein();  // REIBEN
LineDialog DLG_24Ein();  // GEW.BOH.
LineDialog DLG_25Ein();  // R. AUSBOH
LineDialog DLG_26Ein();  // KRS.FRAS
LineDialog DLG_27Ein();  // SGEW.BOH
LineDialog DLG_28Ein();  // A.BOH T1
LineDialog DLG_29Ein();  // A.BOH S1
LineDialog DLG_2AEin();  // A.BOH T2
LineDialog DLG_2BEin();  // A.BOH S2

LineDialog DLG_40Ein();  // LINIE MT
LineDialog DLG_41Ein();  // LINIE RE
LineDialog DLG_52Ein();  // FASE AU
LineDialog DLG_60Ein();  // FLACH
LineDialog DLG_63Ein();  // TASCHE
LineDialog DLG_66Ein();  // NUTEN

}  // namespace qvr::editor::matrix_t
