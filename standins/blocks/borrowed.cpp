/*
 * Cuts one control's template into parts by row position: two lines at the front, two at the back
 * and the tools between, so a template needs at least four rows.
 */
#include "standins/blocks/borrowed.h"

#include <algorithm>

namespace qvr::blocks {

BlockTemplate BorrowedUnit(const BlockTemplate& from, std::string_view code,
                           BlockTemplate::Frame frame, const std::vector<Cell>& values) {
  BlockTemplate unit(code, frame);
  for (const Cell& title : from.rows()[0].cells) {
    unit.Add({{title.column, std::get<std::string_view>(title.text)}});
  }
  for (const Cell& cell : from.rows()[1].cells) {
    const auto other = std::ranges::find(values, cell.column, &Cell::column);
    // A value without a replacement in its column keeps the text it has in `from`.
    unit.Add({{cell.column, "", other == values.end() ? cell.text : other->text}});
  }
  return unit;
}

Rows BorrowedTools(const BlockTemplate& from) {
  return {from.rows().begin() + 2, from.rows().end() - 2};
}

Rows BorrowedShape(const BlockTemplate& from, std::string_view code) {
  Rows rows(from.rows().end() - 2, from.rows().end());
  rows.back().code = code;
  return rows;
}

}  // namespace qvr::blocks
