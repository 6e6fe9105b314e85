/*
 * Runs each editor through its DLL's exports rather than through its classes. The fixture loads
 * the library named by the test parameter and takes the editor's description from the same table,
 * so the dialogs can be checked against the fields they are described with. Call starts an export
 * under the simulated user, and its return value lands in result once the dialogs are closed;
 * until then result is empty.
 */
#include <gtest/gtest.h>

#include "tests/editor/all/editors.h"
#include "tests/support/installation.h"
#include "tests/support/lines.h"
#include "tests/support/user.h"

namespace qvr::testing {
namespace {

using editor::Field;

class EveryEditorDll : public ::testing::TestWithParam<EditorDll>, public Installation {
 protected:
  void Call(const char* name, const std::string& block) {
    user.Start([this, name, block] { result = library->CallForText(name, {block}); });
  }

  const editor::Editor editor = GetParam().describe();
  const std::unique_ptr<Library> library = Load(GetParam().file);
  std::optional<std::string> result;
  // Declared last and therefore destroyed first, while the library and the result that the started
  // call refers to still exist.
  User user;
};

// The start exports name the tests because they differ for every DLL; the add-in exports occur
// twice, and test names must be unique.
INSTANTIATE_TEST_SUITE_P(, EveryEditorDll, ::testing::ValuesIn(kEditorDlls),
                         [](const auto& test) { return test.param.start_export; });

// Each edit gets another number, which must arrive in the edit's own column.
TEST_P(EveryEditorDll, OpensEveryLineDialogAndWritesItsColumns) {
  const std::string header = Join({std::string(kDisplayWidth, 'T'), kHeaderCode, "\n"});
  for (const editor::LineType& type : editor.line_types) {
    SCOPED_TRACE(type.code);
    const std::string block = header + Line(type.code);
    // Built from the same block that the DLL gets, since some dialogs depend on the lines around
    // them.
    const editor::LineDialog dialog = type.dialog(editor::Block(editor.kinds, block));
    Call(GetParam().start_export, block);
    user.ChooseRow(editor.ids.lines, 1);
    // A line dialog may come up with the thread dialog already on top of it, which has to go
    // first.
    if (user.DialogId() == editor.thread_dialog.dialog) user.Cancel();
    ASSERT_EQ(user.DialogId(), dialog.id);

    std::vector<std::pair<Column, std::string>> entered;
    for (const Field& field : dialog.fields) {
      if (field.kind != Field::kEdit || field.trigger || !user.IsEnabled(field.id) ||
          !user.IsVisible(field.id))
        continue;
      // The number is cut to the width of its column, otherwise it could not be read back whole.
      entered.emplace_back(field.column, Right(std::to_string(field.key), field.column.width));
      user.Enter(field.id, entered.back().second);
    }
    user.Ok();
    // The first Ok closes the line dialog, the second the list editor.
    user.Ok();
    const std::string_view line = SplitBlock(result.value()).at(1);
    EXPECT_EQ(LineCodeOf(line), type.code);
    EXPECT_EQ(line.size(), kLineWidth);
    for (const auto& [column, text] : entered) EXPECT_EQ(ReadField(line, column), text);
  }
}

TEST_P(EveryEditorDll, ForAnAddInHasNoMaterialButtonsAndReturnsTheInputAfterCancel) {
  InstallEnglish({{1450, "Block"}});
  // The CR LF and the unended last line must both survive, as Cancel has to return the input
  // unchanged.
  const std::string block = WithCrLf(Line("0100")) + "unended";
  Call(GetParam().add_in_export, block);
  EXPECT_EQ(user.Title(), "Block");
  EXPECT_EQ(user.Text(editor.ids.first_mode), "ämdern");
  EXPECT_TRUE(user.IsEnabled(editor.ids.first_data_button + 1));
  EXPECT_FALSE(user.IsEnabled(editor.ids.first_data_button + 2));
  EXPECT_FALSE(user.IsEnabled(editor.ids.first_data_button + 3));
  user.Cancel();
  EXPECT_EQ(result, block);
}

}  // namespace
}  // namespace qvr::testing
