// The T Plus's layouts, a function for each file of them, and what they share.
//
// From byte 6 on a record is a row of slots, six of two bytes and eight of four. They hold what the
// 640MT's hold, so the lines that both controls have are told by how they differ.
#pragma once

#include "encoder/640mt/tables.h"
#include "encoder/t_plus_t2/positions.h"

namespace qvr::encoder::t_plus {

LineEncoders ProgramUnits();
LineEncoders TurningUnits();
LineEncoders MillingUnits();
LineEncoders Sequences();
LineEncoders MillingShapes();

using mt640::kFirstToolSlot;
using mt640::kSecondToolSlot;
using mt640::LineNumber;
using mt640::ToolSlot;
using mt640::UnitNumber;

// Rows of the 640MT for a big-endian record: a one-byte value moves to the last byte of its slot.
Layout FromMt640(Layout rows);

// The same for a unit, less its position, tools and tool list, all of which differ here.
Layout UnitFromMt640(const LineEncoders& units, std::string_view line_code);

// The layout, with the first row of this title changed.
Layout WithBytes(Layout layout, std::string_view title, Bytes bytes);
Layout WithBit(Layout layout, std::string_view title, Bit bit);

// A unit's position, which it leaves to the lines after it.
Layout Position(PositionKind kind);

// A tool is known by its number and, four columns on, a suffix letter.
Layout Tool(std::string_view title, Column column, ToolSlot slot);

// A tool that is also entered into the tool list, as the unit's tool of this index.
Layout ListedTool(std::string_view title, Column column, ToolSlot slot, int index);

// Enters the line's unit into the tool list, by which the control orders the whole program.
void AppendToolListRecord(Line& line, int index, int position, int tool = 0, int suffix = 0);

}  // namespace qvr::encoder::t_plus
