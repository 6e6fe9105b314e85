#include <algorithm>
#include <stdexcept>

#include "encoder/t_plus_t2/t_plus_tables.h"

namespace qvr::encoder::t_plus {
namespace {

size_t LastByteOfSlot(size_t first_byte) {
  constexpr size_t kFirstSlot = 6;
  constexpr size_t kFirstWideSlot = 18;
  if (first_byte < kFirstSlot) return first_byte;
  return first_byte + (first_byte < kFirstWideSlot ? 1 : 3);
}

Field& Row(Layout& layout, std::string_view title) {
  const auto row = std::ranges::find(layout.fields, title, &Field::title);
  if (row == layout.fields.end()) throw std::logic_error(Join({"the layout has no row ", title}));
  return *row;
}

}  // namespace

Layout FromMt640(Layout rows) {
  for (Field& field : rows.fields) {
    if (field.bytes.count == 1) field.bytes = Byte(LastByteOfSlot(field.bytes.first));
    for (Condition& condition : field.conditions) condition.byte = LastByteOfSlot(condition.byte);
  }
  return rows;
}

Layout UnitFromMt640(const LineEncoders& units, std::string_view line_code) {
  const auto unit = std::ranges::find(units, line_code, &LineEncoder::line_code);
  if (unit == units.end()) throw std::logic_error(Join({"the 640MT has no unit ", line_code}));
  Layout rows;
  std::ranges::copy_if(unit->layout.fields, std::back_inserter(rows.fields), [](const Field& row) {
    return !IsOneOf(row.title, {"position", "unit", "tool", "direction", "suffix", "tool list"});
  });
  return FromMt640(std::move(rows));
}

Layout WithBytes(Layout layout, std::string_view title, Bytes bytes) {
  Row(layout, title).bytes = bytes;
  return layout;
}

Layout WithBit(Layout layout, std::string_view title, Bit bit) {
  Row(layout, title).bit = bit;
  return layout;
}

Layout Position(PositionKind kind) {
  return Layout{{"position", {10, 4}, PositionCode(kind), Byte(7)}} +
         Remember(&UnitContext::position, 7);
}

// clang-format off
Layout Tool(std::string_view title, Column column, ToolSlot slot) {
  const Column suffix = {column.start + 4, 1};
  return {
      {title, column, Whole(),        Byte(slot.tool_byte + 1), slot.bit},
      {title, suffix, SuffixNumber(), Byte(slot.tool_byte + 3), kNoBit, GivenBy(column), kOverlays},
  };
}
// clang-format on

Layout ListedTool(std::string_view title, Column column, ToolSlot slot, int index) {
  const auto list = [index, byte = slot.tool_byte](Cell& cell) {
    const ProgramRecord& record = cell.line.record;
    AppendToolListRecord(cell.line, index, record[7], record[byte + 1], record[byte + 3]);
  };
  return Tool(title, column, slot) + When(NotBlank(column), Then("tool list", list));
}

void AppendToolListRecord(Line& line, int index, int position, int tool, int suffix) {
  line.AppendToolListRecord(
      {line.record[0], line.record[1], index, position, 0, 0, 0, tool, 0, suffix});
}

}  // namespace qvr::encoder::t_plus
