// Walks every table for the slips that one makes in writing down numbers.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/editor/all/editors.h"
#include "tests/support/fake_loader.h"
#include "tests/support/lines.h"

namespace qvr::editor {
namespace {

// Collects the slips of one dialog in a single string, empty if there are none. Dialog and texts
// are held by reference, so a finder made from temporaries must be used up within the same
// expression, as the tests below do.
class SlipFinder {
 public:
  SlipFinder(const LineDialog& dialog, const Texts& texts) : dialog_(dialog), texts_(texts) {}

  std::string Find() {
    if (dialog_.title.In(texts_).empty()) Note(dialog_.id, "has no title");
    for (const Field& field : dialog_.fields) CheckField(field);
    CheckControls(LayOut(dialog_, texts_).controls);
    TryRules();
    return slips_;
  }

 private:
  void Note(int id, std::string_view slip) {
    slips_ += Join({std::to_string(id), " ", slip, "; "});
  }

  void CheckField(const Field& field) {
    // Some fields blank more columns than they fill. Where such a range is given, it is the one
    // that must stay inside the line.
    if (field.blanked.value_or(field.column).end() > kDisplayWidth)
      Note(field.id, "leaves the line");
    // Only the fields before this one are compared, so each pair is noted once, under the later
    // field. The loop ends by address, which means that field must be an element of dialog_.fields
    // and not a copy.
    for (const Field* other = dialog_.fields.data(); other != &field; ++other) {
      // The end of a column range is exclusive. Columns {0, 10} and {9, 2} overlap because 9, the
      // later start, lies below 10, the earlier end.
      const bool overlap = std::max(field.column.start, other->column.start) <
                           std::min(field.column.end(), other->column.end());
      // Two fields may share columns if both are bound to a condition. One conditional field
      // beside an unconditional one is still a slip.
      if (overlap && field.IsWritten() && other->IsWritten() &&
          !(field.only_if && other->only_if)) {
        Note(field.id, "shares columns with " + std::to_string(other->id));
      }
    }
    for (const auto& [condition, entries] : field.entries) {
      for (const Text& entry : entries) {
        if (field.IsWritten() && entry.In(texts_).size() > field.column.width) {
          Note(field.id, "has no room for " + entry.In(texts_));
        }
      }
    }
    for (const auto& [condition, hint] : field.hints) {
      if (!dialog_.hint_box || hint.In(texts_).empty()) Note(field.id, "shows no hint");
    }
  }

  bool LiesOverAnother(ui::ControlId id) const {
    return std::ranges::any_of(dialog_.fields,
                               [&](auto& f) { return f.id == id && f.over != kNoField; });
  }

  // Takes the controls by value because it changes their heights.
  void CheckControls(std::vector<ui::Control> controls) {
    std::set<ui::ControlId> ids;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
      ui::Rect& a = control->rect;
      // The height of a combo box in a Windows dialog includes its drop-down list, which would
      // seem to cover everything below it. The change is made in the list itself, so the control
      // also counts as 13 high when later ones are compared with it.
      if (control->kind == ui::Kind::kComboBox) a.height = 13;
      // Controls without a number of their own share kUnnamed, which may therefore occur many
      // times.
      if (control->id != ui::kUnnamed && !ids.insert(control->id).second)
        Note(control->id, "stands twice");
      if (a.x < 0 || a.x + a.width > dialog_.size.width || a.y + a.height > dialog_.size.height) {
        Note(control->id, "leaves the dialog");
      }
      for (auto other = controls.begin(); other != control; ++other) {
        const ui::Rect& b = other->rect;
        // The comparisons are strict, so controls that merely touch do not cover each other.
        if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
            b.y < a.y + a.height && !LiesOverAnother(control->id) && !LiesOverAnother(other->id)) {
          Note(control->id, "covers " + std::to_string(other->id));
        }
      }
    }
  }

  // A rule or condition that names a field which the dialog does not have throws.
  void TryRules() {
    Form form(dialog_.fields, texts_, "", "");
    const auto run = [&](const std::vector<Rule>& rules) {
      for (const Rule& rule : rules) rule(form);
    };
    run(dialog_.on_open);
    for (const auto& [key, rule] : dialog_.on_choice) {
      // Has to come before the search: an unknown key throws here, whereas the search would give
      // the end of the fields, which must not be dereferenced.
      form.Clear({key});
      std::vector<std::string> entries =
          form.EntriesOf(*std::ranges::find(dialog_.fields, key, &Field::key));
      // The empty entry stands for a field in which nothing is chosen; rules must cope with that
      // too.
      entries.emplace_back();
      for (const std::string& entry : entries) {
        form.SetValue(key, entry);
        rule(form);
        // These run after the rule of the choice on the same form, so they meet the state that the
        // rule has left behind.
        run(dialog_.always);
      }
    }
    for (const Field& field : dialog_.fields) {
      for (const FieldKey piece : field.pieces) {
        if (piece != kNoField) form.Clear({piece});
      }
      form.EntriesOf(field);
      // The answers are not used. Asking is enough to make a condition with a wrong key throw.
      for (const auto& [condition, hint] : field.hints) form.Holds(condition);
      if (field.trigger) form.Holds(field.trigger->condition);
    }
    run(dialog_.before_writing);
  }

  const LineDialog& dialog_;
  const Texts& texts_;
  std::string slips_;
};

TEST(Tables, HaveNoSlipsInTheBlockOfAnyUnit) {
  for (const testing::EditorDll& dll : testing::kEditorDlls) {
    const Editor editor = dll.describe();
    testing::FakeLoader loader;
    const Texts texts = editor.load_texts(loader, {});
    std::vector<Block> unit_blocks;
    std::set<std::string_view> codes;
    for (const LineType& type : editor.line_types) {
      const Block block(editor.kinds, testing::Line(type.code));
      EXPECT_NE(block.rows()[0].kind, LineKind::kNone) << type.code;
      if (block.rows()[0].kind == LineKind::kUnit) unit_blocks.push_back(block);
      codes.insert(type.code);
    }
    // The set drops duplicates and the list does not, so both counts agree with the table only if
    // no code is entered twice.
    EXPECT_EQ(codes.size(), dll.line_dialogs) << dll.file;
    EXPECT_EQ(editor.line_types.size(), dll.line_dialogs) << dll.file;

    for (const LineType& type : editor.line_types) {
      SCOPED_TRACE(Join({dll.file, " ", type.code}));
      std::string slips;
      for (const Block& block : unit_blocks) {
        EXPECT_NO_THROW(slips = SlipFinder(type.dialog(block), texts).Find());
        // A dialog that does not depend on the block needs only one try. Stopping at the first
        // slip matters as well, because the next block would overwrite slips with its own result.
        if (!slips.empty() || !type.depends_on_block) break;
      }
      EXPECT_EQ(slips, "");
    }
  }
}

// Such a dialog is built from whatever unit line the block brings, and must serve any.
TEST(Tables, ThatDependOnTheBlockServeEveryUnitType) {
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const testing::EditorDll& dll : testing::kEditorDlls) {
    const Editor editor = dll.describe();
    testing::FakeLoader loader;
    const Texts texts = editor.load_texts(loader, {});
    for (const LineType& type : editor.line_types) {
      if (!type.depends_on_block) continue;
      for (int unit_type = 0; unit_type < 256; ++unit_type) {
        // The two hex digits of the number make the type: 47 gives 2 and 15, hence "2F00".
        const std::string unit_code = {kHex[unit_type / 16], kHex[unit_type % 16], '0', '0'};
        const Block block(editor.kinds, testing::Line(unit_code) + testing::Line(type.code));
        // Only exceptions count here; the slips that Find returns are dropped.
        EXPECT_NO_THROW(SlipFinder(type.dialog(block), texts).Find())
            << dll.file << " " << type.code << " in a block of " << unit_code;
      }
    }
  }
}

TEST(Tables, SlipsAreFound) {
  const LineDialog dialog = LineDialog(9, "title", {120, 70})
                                .Edit(Wert1, {0, 10}, 10, Caption(11))
                                .Combo(Wert2, {9, 2}, 11, kNoCaption, {"abc"}, At(50))
                                .Edit(Wert3, {125, 10}, 12, kNoCaption);
  // The slips come in the order of the checks, fields before controls. The second field shares
  // column 9 with the first, and "abc" needs three columns where it has two. The third would end
  // at column 135. Number 11 stands twice because it is both the combo box and the caption of the
  // first field.
  EXPECT_EQ(SlipFinder(dialog, {}).Find(),
            "11 shares columns with 10; 11 has no room for abc; 12 leaves the line; 11 covers 10; "
            "12 leaves the dialog; 11 stands twice; ");
}

}  // namespace
}  // namespace qvr::editor
