// Changes to the lines that depend on a unit line.
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor {

// Adds the group of the block's unit with one empty line, unless the block has it already.
void InsertSequenceGroup(Block& block, const Sequences& sequences, const Texts& texts);
void RemoveSequenceGroup(Block& block, const Sequences& sequences);

// After OK, the unit has its sequence group exactly if the column holds the keyword.
FollowUp SequencesIf(Column column, Text keyword);

// The group that goes with some values of a field of the unit line.
struct GroupFor {
  std::vector<std::string_view> values;
  Group group;
};

const Group* FindGroup(const std::vector<GroupFor>& groups, std::string_view value);

// Shape lines belong to their plane, so a change of plane replaces them by one empty line. "XC" and
// "XCi" are one plane. A block without shape lines comes from an add-in, which appends the shapes
// itself, and gets just the new header line.
FollowUp ShapesByPlane(Column plane, std::vector<GroupFor> groups);

}  // namespace qvr::editor
