/*
 * Runs the window in which a block is edited as a list of lines. Choosing a line changes, deletes
 * or inserts, depending on the mode set by the radio buttons; a change opens the line's own
 * dialog. Edits go straight into a Block, and the lists in the window are then filled again from
 * it, so the block is the one source of what is shown. EditBlock owns that block and returns its
 * text only after OK, which is how Cancel drops the edits.
 */
#include "editor/common/list_editor.h"

#include <algorithm>

#include "editor/common/import_dialog.h"
#include "editor/common/line_window.h"
#include "editor/common/rebuilds.h"

namespace qvr::editor {
namespace {

using ui::ControlId;
using ui::Kind;
using ui::Window;

class DLG_BauLaden final : public ui::Dialog {
 public:
  DLG_BauLaden(Session& session, Block& block, Caller caller)
      : session_(session),
        editor_(session.editor),
        ids_(editor_.ids),
        block_(block),
        caller_(caller) {}

  ui::Description Describe() const override {
    const auto text = [&](int id) { return session_.TextOf(Text(id)); };
    // The ids of the modes and of the data buttons follow one another from these two, in the order
    // of the enums Mode and DataButton. OnClick turns an id back into its enum value by
    // subtraction.
    const ControlId mode = ids_.first_mode;
    const ControlId data = ids_.first_data_button;
    const ui::Style material = caller_ == Caller::kAddIn ? ui::kDisabled : ui::kPlain;
    const ui::Style sequences = HasSequenceButtons() ? ui::kPlain : ui::kHidden;
    // clang-format off
    ui::Description dialog = {ids_.dialog, text(1450), {574, 300}, ui::Font::kFixedPitch, {
        {Kind::kListBox,     ids_.lines,            {7, 7, 560, 218}},
        {Kind::kListBox,     ids_.line_codes,       {7, 230, 40, 40},   "", ui::kHidden},
        {Kind::kGroupBox,    ids_.mode_box,         {281, 228, 133, 47}, text(1451)},
        {Kind::kRadioButton, mode + kChange,        {289, 238, 117, 11}, text(1452)},
        {Kind::kRadioButton, mode + kDelete,        {289, 249, 117, 11}, text(1453)},
        {Kind::kRadioButton, mode + kInsert,        {289, 260, 117, 11}, text(1454)},
        {Kind::kButton,      data + kImportTools,     {7, 279, 60, 14},   text(1455)},
        {Kind::kButton,      data + kResetTools,      {72, 279, 60, 14},  text(1456)},
        {Kind::kButton,      data + kImportMaterials, {137, 279, 60, 14}, text(1457), material},
        {Kind::kButton,      data + kResetMaterials,  {202, 279, 60, 14}, text(1458), material},
        {Kind::kButton,      ids_.remove_sequences, {281, 279, 64, 14}, text(1459), sequences},
        {Kind::kButton,      ids_.insert_sequences, {350, 279, 64, 14}, text(1460), sequences},
        {Kind::kButton,      ui::kOk,               {462, 279, 50, 14}, "OK"},
        {Kind::kButton,      ui::kCancel,           {517, 279, 50, 14}, "Cancel"},
    }};
    // clang-format on
    if (const std::optional<ExtraButton>& extra = editor_.extra_button) {
      // Whether the extra button shows is decided here, when the window is described; ShowBlock
      // does not ask again.
      dialog.controls.push_back({Kind::kButton,
                                 extra->id,
                                 {517, 232, 50, 14},
                                 session_.TextOf(extra->label),
                                 extra->is_shown(block_) ? ui::kPlain : ui::kHidden});
    }
    return dialog;
  }

  void OnOpen(Window& window) override {
    // Must agree with the initial value of mode_.
    window.Check(ids_.first_mode + kChange, true);
    LoadTools();
    ShowBlock(window);
  }

  void OnChoice(Window& window, ControlId id) override {
    // The hidden list of line codes is no place to act from.
    if (id != ids_.lines) return;
    const size_t row = *window.Selection(id);
    // Headers and separators ignore a choice in all three modes.
    if (block_.rows().at(row).IsHeaderOrSeparator()) return;
    if (mode_ == kChange) {
      OpenLineDialog(row);
      return ShowBlock(window);
    }

    const LineKind kind = block_.rows()[row].kind;
    // Lines of the kinds kNone and kUnit can be changed, but neither deleted nor inserted.
    const bool is_numbered = kind != LineKind::kNone && kind != LineKind::kUnit;
    // The new line is blank, has the same code as the chosen one and stands right below it.
    if (is_numbered && mode_ == kInsert) block_.Insert(row + 1, "", block_.rows()[row].code());
    // The last line of a kind stays: of two, one can be deleted, and after that none.
    const bool deletes = is_numbered && mode_ == kDelete && block_.Count(kind) > 1;
    if (deletes) block_.Erase(row, row + 1);
    block_.RenumberLines();
    ShowBlock(window);

    // A row that has been rewritten loses the selection, so that choosing it again is a change.
    if (!is_numbered) window.Select(id, row);
    // The selection moves to the line above the deleted one; if that was the first row, nothing is
    // selected. After an insertion nothing is selected either.
    if (deletes && row > 0) window.Select(id, row - 1);
  }

  void OnClick(Window& window, ControlId id) override {
    if (id >= ids_.first_mode && id <= ids_.first_mode + kInsert) {
      // The third radio button, first_mode + 2, gives kInsert.
      mode_ = static_cast<Mode>(id - ids_.first_mode);
      window.CheckOneOf(ids_.first_mode, ids_.first_mode + kInsert, id);
    } else if (id == ids_.remove_sequences) {
      RemoveSequenceGroup(block_, editor_.sequences);
      ShowBlock(window);
      // ShowBlock has just switched which of the two buttons is enabled, so the focus goes to the
      // one that can now be used. Before ShowBlock that button would still be disabled.
      window.Focus(ids_.insert_sequences);
    } else if (id == ids_.insert_sequences) {
      InsertSequenceGroup(block_, editor_.sequences, session_.texts);
      ShowBlock(window);
      window.Focus(ids_.remove_sequences);
    } else if (editor_.extra_button && id == editor_.extra_button->id) {
      editor_.extra_button->on_click(session_, block_);
    } else {
      // Ids of other controls also end up here; their numbers match no DataButton, so nothing
      // happens.
      OnDataButton(id - ids_.first_data_button);
    }
  }

 private:
  enum Mode { kChange, kDelete, kInsert };
  enum DataButton { kImportTools, kResetTools, kImportMaterials, kResetMaterials };

  void OpenLineDialog(size_t row) {
    // A copy, because SetDisplay below changes the row while the follow-up still needs the line as
    // it was.
    const Row before = block_.rows()[row];
    const auto type = std::ranges::find_if(editor_.line_types, [&](const LineType& candidate) {
      return editor_.kinds.type_of(candidate.code) == before.type;
    });
    // A line whose type has no entry in the table cannot be edited, and choosing it does nothing.
    if (type == editor_.line_types.end()) return;

    const std::optional<size_t> header = block_.HeaderRowOf(row);
    const std::optional<std::string> edited =
        RunLineDialog(session_, type->dialog(block_),
                      header ? block_.rows()[*header].display() : "", before.display());
    if (edited) block_.SetDisplay(row, *edited);
    // The follow-up also runs after Cancel, and learns from the last member of UnitEdit whether
    // the line was edited.
    if (!type->follow_up) return;

    const auto [first, end] = block_.ExtentOfUnit(row);
    // The unit is taken out, so the follow-up can add or remove rows without touching the rest,
    // and goes back in at the same place. Its row counts from the start of the unit: row 12 of a
    // unit that starts at 10 becomes 2.
    Block unit = block_.Extract(first, end);
    UnitEdit edit = {session_, unit, row - first, before.line, edited.has_value()};
    type->follow_up(edit);
    block_.Insert(first, unit);
  }

  void OnDataButton(int button) {
    const MachineData& data = editor_.data;
    if (button == kImportMaterials) ImportFile(session_, data.material_file, Text(1479));
    if (button == kResetMaterials) RemoveImportedFile(session_, data.material_file);
    // The material buttons are dealt with above this line, so they work even where there is no
    // tool file.
    if (data.tool_file.empty()) return;
    if (button == kImportTools) ImportFile(session_, data.tool_file, Text(1478));
    if (button == kResetTools) RemoveImportedFile(session_, data.tool_file);
    // The dialogs offer the tools kept in the session, so these must be read again once the file
    // has changed.
    if (button == kImportTools || button == kResetTools) LoadTools();
  }

  void LoadTools() {
    // Without a loader the session's list of tools stays as it is.
    if (!editor_.load_tools) return;
    const int unit_type = UnitTypeOf(block_.UnitCode());
    session_.tools = editor_.load_tools(session_.platform.files, session_.texts, unit_type);
  }

  // Goes by the unit's code, so the buttons appear even while the block holds none of the
  // sequences. ShowBlock looks for the lines themselves.
  bool HasSequenceButtons() const {
    return std::ranges::any_of(editor_.sequences.groups, [&](const SequenceGroup& group) {
      return group.use == SequenceGroup::kByButtons && group.unit_code == block_.UnitCode();
    });
  }

  void ShowBlock(Window& window) {
    // Both lists are built in one pass, so entry i of either stands for row i of the block.
    // OnChoice uses the index as the row.
    std::vector<std::string> lines, codes;
    for (const Row& row : block_.rows()) {
      lines.emplace_back(row.display());
      codes.emplace_back(LineCodeOf(row.line));
    }
    window.SetItems(ids_.lines, lines);
    window.SetItems(ids_.line_codes, codes);

    // One line of one such group is enough to offer removal, and only a block with none offers
    // insertion, so exactly one of the two buttons is enabled.
    const bool has_sequences =
        std::ranges::any_of(editor_.sequences.groups, [&](const SequenceGroup& group) {
          return group.use == SequenceGroup::kByButtons && block_.HasLine(group.line_code);
        });
    window.Enable(ids_.remove_sequences, has_sequences);
    window.Enable(ids_.insert_sequences, !has_sequences);
  }

  Session& session_;
  const Editor& editor_;
  const ListEditorIds& ids_;
  Block& block_;
  const Caller caller_;
  Mode mode_ = kChange;
};

}  // namespace

std::optional<BlockText> EditBlock(Platform platform, const Editor& editor, const Texts& texts,
                                   std::string_view text, Caller caller) {
  Session session = {platform, editor, texts};
  // The block is a working copy made from the text. It and the session are declared before the
  // window, which refers to both and so must be destroyed first.
  Block block(editor.kinds, text);
  DLG_BauLaden list_editor(session, block, caller);
  if (platform.desktop.Run(list_editor) != ui::Outcome::kOk) return std::nullopt;
  return block.Text();
}

}  // namespace qvr::editor
