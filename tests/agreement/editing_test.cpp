// A template must come through its control's editor: opening a line and pressing OK loses no value.

#include "blocks/640t/library.h"
#include "blocks/smart_m/library.h"
#include "blocks/zevoro_d/library.h"
#include "editor/640t/editor.h"
#include "editor/matrix_m/editor.h"
#include "editor/matrix_t/editor.h"
#include "tests/editor/support/editor_test.h"

namespace qvr::testing {
namespace {

// From the first column in which two lines differ to the last: 6 '  C45' -> 'C45  '.
std::string Difference(std::string_view before, std::string_view after) {
  size_t first = 0;
  size_t end = kLineWidth;
  while (before.at(first) == after.at(first)) ++first;
  while (before.at(end - 1) == after.at(end - 1)) --end;
  const Column column = {first, end - first};
  return Join(
      {std::to_string(first), " '", Mid(before, column), "' -> '", Mid(after, column), "'"});
}

class TemplateEditing : public EditorTest {
 protected:
  using EditorTest::EditorTest;

  // What the library's templates suffer, each as the unit's code, the line's code and the change.
  Strings ChangesIn(const blocks::BlockLibrary& library) {
    Strings changes;
    for (const blocks::BlockTemplate& unit : library.templates) {
      const BlockText block = unit.Render();
      const std::vector<std::string_view> before = SplitBlock(block);
      for (size_t row = 0; row < before.size(); ++row) {
        const std::string_view code = LineCodeOf(before[row]);
        if (code == kHeaderCode) continue;
        const auto note = [&](std::string_view change) {
          changes.push_back(Join({unit.code(), " ", code, " ", change}));
        };
        const std::optional<BlockText> edited = Confirm(block, row);
        if (!edited) {
          note("has no dialog");
          continue;
        }
        const std::vector<std::string_view> after = SplitBlock(*edited);
        if (after.size() != before.size()) {
          note("changes the number of lines");
          continue;
        }
        for (size_t i = 0; i < before.size(); ++i) {
          if (after[i] != before[i]) note(Difference(before[i], after[i]));
        }
      }
    }
    return changes;
  }

 private:
  // The block after OK in the dialog of this row; nothing if the row has no dialog.
  std::optional<BlockText> Confirm(const BlockText& block, size_t row) {
    Open(block);
    SelectRow(row);
    const int opened = user.DialogId();
    if (opened == editor.value_list.dialog || opened == editor.thread_dialog.dialog) user.Cancel();
    const bool has_dialog = opened != editor.ids.dialog;
    if (has_dialog) user.Ok();
    const BlockText edited = Finish();
    return has_dialog ? std::optional(edited) : std::nullopt;
  }
};

struct MatrixTEditing : TemplateEditing {
  MatrixTEditing() : TemplateEditing(editor::matrix_t::Describe()) {}
};

struct MatrixMEditing : TemplateEditing {
  MatrixMEditing() : TemplateEditing(editor::matrix_m::Describe()) {}
};

struct T640Editing : TemplateEditing {
  T640Editing() : TemplateEditing(editor::t640::Describe()) {}
};

TEST_F(MatrixTEditing, KeepsTheValuesOfTheZevoroDTemplates) {
  const Strings harmless = {
      "0B00 0B00 has no dialog",  // EINH-ENDE has no values
  };
  EXPECT_EQ(ChangesIn(blocks::ZevoroDLibrary()), harmless);
}

TEST_F(MatrixMEditing, KeepsTheValuesOfTheSmartMTemplates) {
  const Strings harmless = {
      "0100 0100 6 '  C45' -> 'C45  '",  // the material moves to the start of its field
      "0B00 0B00 has no dialog",         // EINH-ENDE has no values
  };
  EXPECT_EQ(ChangesIn(blocks::SmartMLibrary()), harmless);
}

TEST_F(T640Editing, KeepsTheValuesOfThe640TTemplates) {
  // A blank field of a shape line gets a "*" where the unit's position has no use for it.
  const Strings harmless = {
      "2300 6100 67 ' ' -> '*'",  // EPT-Z of a groove on the face
      "2400 6200 47 ' ' -> '*'",  // EPT-Y/C of a contour that is cut without the Y axis
      "2500 6200 47 ' ' -> '*'",
      "2600 6200 47 ' ' -> '*'",
  };
  EXPECT_EQ(ChangesIn(blocks::T640Library()), harmless);
}

}  // namespace
}  // namespace qvr::testing
