// Every editor, for the tests that hold for them all.
#pragma once

#include "editor/640mt/editor.h"
#include "editor/640t/editor.h"
#include "editor/matrix_m/editor.h"
#include "editor/matrix_t/editor.h"

namespace qvr::testing {

struct EditorDll {
  const char* file;
  const char* start_export;
  const char* add_in_export;
  // A function instead of a finished Editor keeps the table constexpr; each test builds its own.
  editor::Editor (*describe)();
  // Compared with the number of line types and of their distinct codes, so it has to be raised
  // together with every new dialog.
  size_t line_dialogs;
};

inline constexpr EditorDll kEditorDlls[] = {
    {"QVR_I64_Edit.dll", "Edit640MTStart", "Edit640Vava", editor::mt640::Describe, 77},
    {"QVR_MMA_Edit.dll", "EditMatrixMStart", "EditMatrixVava", editor::matrix_m::Describe, 49},
    {"QVR_T64_Edit.dll", "Edit640TStart", "Edit640Vava", editor::t640::Describe, 45},
    {"QVR_TMA_Edit.dll", "EditMatrixTStart", "EditMatrixVava", editor::matrix_t::Describe, 76},
};

}  // namespace qvr::testing
