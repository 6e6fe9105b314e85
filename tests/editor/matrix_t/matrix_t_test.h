#pragma once

#include "editor/matrix_t/editor.h"
#include "tests/editor/support/editor_test.h"

namespace qvr::testing {

class MatrixT : public EditorTest {
 protected:
  MatrixT() : EditorTest(editor::matrix_t::Describe()) {}
};

}  // namespace qvr::testing
