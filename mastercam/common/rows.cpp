/*
 * Turns the text of block files into rows of one fixed width, and rows back into text.
 */
#include "mastercam/common/rows.h"

#include <algorithm>

namespace qvr::mastercam {

bool HasTypeIn(std::string_view row, const TypeSet& types) {
  const int type = UnitTypeOfRow(row);
  return std::ranges::any_of(types, [&](TypeRange range) { return range.Contains(type); });
}

Rows RowsOf(const std::vector<std::string_view>& lines) {
  Rows rows;
  for (const std::string_view line : lines) {
    if (line.empty()) continue;
    // Text and line code are fitted separately, so that the code begins at column kDisplayWidth in
    // each row, however long the line was.
    rows.push_back(Fit(line, kDisplayWidth) + Fit(LineCodeOf(line), kLineCodeWidth));
  }
  return rows;
}

BlockText BlockTextOf(const Rows& rows) {
  BlockText block;
  for (const std::string& row : rows) (block += row) += '\n';
  return block;
}

std::vector<std::string> DisplaysOf(const Rows& rows) {
  std::vector<std::string> displays;
  for (const std::string& row : rows) displays.emplace_back(DisplayOf(row));
  return displays;
}

Rows ReadTemplate(std::string_view file) {
  Rows rows = RowsOf(SplitLines(file));
  std::erase_if(rows, IsEndMark);
  return rows;
}

std::optional<Rows> ReadMacro(std::string_view file) {
  Rows rows;
  for (const std::string_view line : SplitLines(file)) {
    // An end mark is skipped only after a first row. At the start it meets the length test below,
    // which a bare mark fails.
    if (line.empty() || (IsEndMark(line) && !rows.empty())) continue;
    // Nothing is fitted here, unlike in RowsOf: a single line of another length rejects the whole
    // file.
    if (line.size() != kLineWidth) return std::nullopt;
    rows.emplace_back(line);
  }
  if (rows.empty()) return std::nullopt;
  return rows;
}

std::string MacroFileOf(const Rows& rows) {
  return WithCrLf(Join({BlockTextOf(rows), kStar, "\n"}));
}

}  // namespace qvr::mastercam
