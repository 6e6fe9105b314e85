/*
 * Runs the shared editor fixture with the description of the 640MT editor.
 */
#pragma once

#include "editor/640mt/editor.h"
#include "tests/editor/support/editor_test.h"

namespace qvr::testing {

class Mt640 : public EditorTest {
 protected:
  Mt640() : EditorTest(editor::mt640::Describe()) {}
};

}  // namespace qvr::testing
