// All that tells one control's editor from another's.
#pragma once

#include <functional>

#include "editor/common/block.h"
#include "editor/common/line_dialog.h"
#include "editor/common/session.h"

namespace qvr::editor {

// What has just happened in the dialog of a unit line, for the lines that depend on it.
struct UnitEdit {
  std::string_view Before(Column column) const { return ReadField(line_before, column); }
  std::string_view After(Column column) const { return ReadField(block.rows()[row].line, column); }

  const Session& session;
  Block& block;  // only that unit's rows, so that no follow-up can harm another unit
  size_t row;
  std::string_view line_before;
  bool confirmed;  // after Cancel the line is as before
};

using FollowUp = std::function<void(UnitEdit&)>;

// The dialog of a line type. Its table is built when it is needed, and may depend on the block.
struct LineType {
  LineType(std::string_view line_code, LineDialog (*table)(), FollowUp after = nullptr);
  LineType(std::string_view line_code, LineDialog (*table)(const Block&), FollowUp after = nullptr);

  std::string_view code;
  std::function<LineDialog(const Block&)> dialog;
  bool depends_on_block;
  FollowUp follow_up;
};

using LineTypes = std::vector<LineType>;

LineTypes operator+(LineTypes first, const LineTypes& second);

// A family of units with one follow-up.
LineTypes AllWith(const FollowUp& follow_up, LineTypes types);

// The sequence lines that a unit may have or not.
struct SequenceGroup {
  enum Place { kBeforeClosingLine, kAtEnd };
  enum Use { kByButtons, kByFollowUp };

  std::string_view unit_code;
  std::string_view line_code;
  std::function<std::string(const Texts&)> header;
  Use use = kByButtons;
  Place place = kBeforeClosingLine;
};

// A header line that is the same in every language.
std::function<std::string(const Texts&)> FixedHeader(std::initializer_list<PlacedText> titles);

struct Sequences {
  std::vector<SequenceGroup> groups;
  TypeRange removable;  // the lines that "SEQ löschen" takes
  // It takes the header line of the first run of these lines, or that of every run.
  bool removes_every_header = false;
};

struct ListEditorIds {
  int dialog = 3000;
  ui::ControlId lines = 3000;
  ui::ControlId line_codes = 3001;
  ui::ControlId mode_box = ui::kUnnamed;
  ui::ControlId first_mode = 3002;         // change, delete, insert
  ui::ControlId first_data_button = 3683;  // import and reset of tools, then of materials
  ui::ControlId remove_sequences = 3038;
  ui::ControlId insert_sequences = 3039;
};

// A further button of the list editor, shown if the block has something for it when it opens.
struct ExtraButton {
  ui::ControlId id;
  Text label;
  bool (*is_shown)(const Block&);
  void (*on_click)(Session&, const Block&);
};

// A machine's files are imported into the editor's folder under their own names.
struct MachineData {
  std::string machine_list;
  std::string folder;
  std::string tool_file;  // without one, the two tool buttons do nothing
  std::string material_file;
};

struct ValueListForm {
  int dialog = 3002;
  ui::ControlId list = 3014;
  ui::ControlId typed_value = 3015;
  std::string_view title_suffix = "MAT";
  std::vector<std::string> material_files;  // the first that exists is read
};

struct ThreadDialogForm {
  int dialog = 3008;
  ui::Style list_style = ui::kSorted;
};

// Which entry a combo box selects, where the controls differ.
struct Preselection {
  bool of_empty_entry = false;       // an empty value selects it; else none
  bool by_prefix_if_typable = true;  // else a box that takes typing always shows its own value
};

struct Editor {
  Texts (*load_texts)(Loader&, const CommonSettings&);
  LineKinds kinds;
  LineTypes line_types;
  Sequences sequences;
  ListEditorIds ids;
  std::optional<ExtraButton> extra_button;
  MachineData data;
  // The tools to offer in a block of this unit type; none without the function.
  NameList (*load_tools)(FileSystem&, const Texts&, int unit_type) = nullptr;
  ValueListForm value_list;
  ThreadDialogForm thread_dialog;
  Preselection preselection;
};

}  // namespace qvr::editor
