#include "tests/editor/support/editor_test.h"

namespace qvr::testing {

void EditorTest::Open(const std::string& block, editor::Caller caller) {
  user.Start([this, block, caller] {
    const editor::Texts texts = editor.load_texts(loader, ReadConfiguration(files));
    result = EditBlock(platform(), editor, texts, block, caller);
  });
}

std::string EditorTest::Finish() {
  EXPECT_EQ(user.DialogId(), editor.ids.dialog);
  user.Ok();
  return result.value_or("(cancelled)");
}

void EditorTest::OpenLine(std::string_view code, Placed texts, const std::string& unit_line) {
  row_ = unit_line.empty() ? 0 : 1;
  Open(unit_line + Line(code, texts));
  SelectRow(row_);
}

void EditorTest::ExpectWritten(Placed texts) {
  user.Ok();
  EXPECT_EQ(user.Items(editor.ids.lines).at(row_), ComposeLine(texts));
}

}  // namespace qvr::testing
