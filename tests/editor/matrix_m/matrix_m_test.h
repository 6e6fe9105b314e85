#pragma once

#include "editor/matrix_m/editor.h"
#include "tests/editor/support/editor_test.h"

namespace qvr::testing {

class MatrixM : public EditorTest {
 protected:
  MatrixM() : EditorTest(editor::matrix_m::Describe()) {}
};

}  // namespace qvr::testing
