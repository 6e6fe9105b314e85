// The dialogs of the turned contours, which later controls build on.
#pragma once

#include "editor/common/line_dialog.h"

namespace qvr::editor::matrix_t {

LineDialog DLG_10Ein();  // ROU: the blank, from outside or inside
LineDialog DLG_10Seq();  // an element of its contour

LineDialog DLG_30Frm();  // WELLE and KOPIEREN
LineDialog DLG_32Frm();  // FASE
LineDialog DLG_33Frm();  // SCHNITT
LineDialog DLG_34Frm();  // GEWINDE
LineDialog DLG_35Frm();  // EINSTICH
LineDialog DLG_36Frm();  // T.BOHREN and T.GBO

}  // namespace qvr::editor::matrix_t
