#pragma once

#include <gtest/gtest.h>

#include "editor/common/list_editor.h"
#include "tests/support/lines.h"
#include "tests/support/test_platform.h"

namespace qvr::testing {

using Strings = std::vector<std::string>;
using Placed = std::initializer_list<PlacedText>;

// An editor with a user in front of it.
class EditorTest : public ::testing::Test, public TestPlatform {
 protected:
  explicit EditorTest(editor::Editor described) : editor(std::move(described)) {}
  void TearDown() override { user.CloseAll(); }

  // Opens the list editor.
  void Open(const std::string& block, editor::Caller caller = editor::Caller::kHostEditor);
  void SelectRow(size_t row) { user.ChooseRow(editor.ids.lines, row); }

  // Presses OK in the list editor, and returns the block.
  std::string Finish();

  // Opens the dialog of one line, in a block of this unit if the line is not a unit line itself.
  void OpenLine(std::string_view code, Placed texts, const std::string& unit_line = "");

  // Presses OK in that dialog, and compares the line with one that has just these texts.
  void ExpectWritten(Placed texts);

  const editor::Editor editor;
  std::optional<BlockText> result;

 private:
  size_t row_ = 0;
};

}  // namespace qvr::testing
