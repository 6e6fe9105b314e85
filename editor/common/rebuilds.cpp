/*
 * Inserts, removes or replaces the lines of a block that follow from its unit line. The two
 * factories return follow-ups that compare the unit line before and after an edit and then change
 * the block in place, using the session's editor tables or the groups they captured.
 */
#include "editor/common/rebuilds.h"

#include <algorithm>

namespace qvr::editor {

void InsertSequenceGroup(Block& block, const Sequences& sequences, const Texts& texts) {
  const auto group =
      std::ranges::find(sequences.groups, block.UnitCode(), &SequenceGroup::unit_code);
  // A unit without a group of its own is left alone, and a second call adds nothing.
  if (group == sequences.groups.end() || block.HasLine(group->line_code)) return;

  size_t row = block.rows().size();
  // The new lines go in front of a last row that is a header or separator; otherwise they go to
  // the very end.
  if (group->place == SequenceGroup::kBeforeClosingLine &&
      block.rows().back().IsHeaderOrSeparator()) {
    --row;
  }
  block.Insert(row, group->header(texts), kHeaderCode);
  block.Insert(row + 1, " 1", group->line_code);
}

void RemoveSequenceGroup(Block& block, const Sequences& sequences) {
  const std::vector<Row>& rows = block.rows();
  const auto is_removable = [&](const Row& row) {
    return sequences.removable.Has(UnitTypeOf(row.code()));
  };
  bool is_first_run = true;
  for (size_t row = 0; row < rows.size(); ++row) {
    // Each pass handles one unbroken run of removable lines. With a header in row 1 and sequences
    // in rows 2 and 3, the run is 2 to 4 exclusive, and the header widens it to 1 to 4.
    if (!is_removable(rows[row])) continue;
    const size_t end =
        std::find_if_not(rows.begin() + row, rows.end(), is_removable) - rows.begin();
    const bool has_header =
        row > 0 && rows[row - 1].IsHeaderOrSeparator() && !rows[row - 1].IsSeparator();
    if (has_header && (is_first_run || sequences.removes_every_header)) --row;
    // The row that moves up into the gap is the one that ended the run, so the loop may step past
    // it.
    block.Erase(row, end);
    is_first_run = false;
  }
}

FollowUp SequencesIf(Column column, Text keyword) {
  return [=](UnitEdit& edit) {
    if (!edit.confirmed) return;
    const Session& session = edit.session;
    // The keyword is looked up only now, because its wording depends on the texts of the session.
    if (edit.After(column) == session.TextOf(keyword)) {
      InsertSequenceGroup(edit.block, session.editor.sequences, session.texts);
    } else {
      RemoveSequenceGroup(edit.block, session.editor.sequences);
    }
  };
}

const Group* FindGroup(const std::vector<GroupFor>& groups, std::string_view value) {
  for (const auto& [values, group] : groups) {
    if (std::ranges::count(values, value) != 0) return &group;
  }
  return nullptr;
}

FollowUp ShapesByPlane(Column plane, std::vector<GroupFor> groups) {
  return [plane, groups = std::move(groups)](UnitEdit& edit) {
    // Only the first two characters count, so going from "XC" to "XCi" keeps the shapes already
    // entered.
    if (Left(edit.Before(plane), 2) == Left(edit.After(plane), 2)) return;
    const Group* group = FindGroup(groups, edit.After(plane));
    // If no group fits the new value, the old shape lines are still cut off and nothing replaces
    // them.
    if (edit.block.CutOffGroup(LineKind::kShape)) {
      if (group) edit.block.AppendGroup(*group);
    } else {
      edit.block.DropClosingLine();
      if (group) edit.block.Append(group->header, kHeaderCode);
    }
  };
}

}  // namespace qvr::editor
