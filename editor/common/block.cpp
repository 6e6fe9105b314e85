#include "editor/common/block.h"

#include <algorithm>
#include <array>

namespace qvr::editor {

Block::Block(const LineKinds& kinds, std::string_view text) : kinds_(&kinds) {
  for (const std::string_view line : SplitBlock(text)) rows_.push_back(MakeRow(std::string(line)));
}

BlockText Block::Text() const {
  BlockText text;
  for (const Row& row : rows_) (text += row.line) += '\n';
  return text;
}

std::string_view Block::UnitCode() const {
  for (const Row& row : rows_) {
    if (!row.code().empty() && !row.IsHeaderOrSeparator()) return row.code();
  }
  return {};
}

bool Block::HasLine(std::string_view code) const {
  return std::ranges::find(rows_, code, &Row::code) != rows_.end();
}

size_t Block::Count(LineKind kind) const { return std::ranges::count(rows_, kind, &Row::kind); }

std::optional<size_t> Block::HeaderRowOf(size_t row) const {
  const LineKind kind = rows_.at(row).kind;
  size_t below = FirstRowOf(kind).value_or(row);
  if (kind == LineKind::kShape) {
    for (below = row; below > 0 && !rows_[below - 1].IsHeaderOrSeparator();) --below;
  }
  if (below == 0 || !IsHeaderLine(below - 1)) return std::nullopt;
  return below - 1;
}

void Block::SetDisplay(size_t row, std::string_view display) {
  WriteField(rows_.at(row).line, {0, kDisplayWidth}, display);
}

void Block::Insert(size_t row, std::string_view display, std::string_view code) {
  rows_.insert(rows_.begin() + row, MakeRow(Join({Fit(display, kDisplayWidth), code})));
}

void Block::Append(std::string_view display, std::string_view code) {
  Insert(rows_.size(), display, code);
}

void Block::Erase(size_t first, size_t end) {
  rows_.erase(rows_.begin() + first, rows_.begin() + end);
}

void Block::RenumberLines() {
  constexpr Column kNumber = {1, 4};
  std::array<int, static_cast<size_t>(LineKind::kShape) + 1> counts{};
  for (Row& row : rows_) {
    if (row.kind == LineKind::kNone || row.kind == LineKind::kUnit) continue;
    const std::string number = std::to_string(++counts.at(static_cast<size_t>(row.kind)));
    if (number.size() <= kNumber.width) WriteField(row.line, kNumber, number);
  }
}

bool Block::CutOffGroup(LineKind kind) {
  const std::optional<size_t> first = FirstRowOf(kind);
  if (!first) return false;
  Erase(*first, rows_.size());
  DropClosingLine();
  return true;
}

void Block::DropClosingLine() {
  if (!rows_.empty() && rows_.back().IsHeaderOrSeparator()) rows_.pop_back();
}

void Block::AppendGroup(const Group& group) {
  Append(group.header, kHeaderCode);
  Append(group.first_line, group.line_code);
  Append(SeparatorLine(), kHeaderCode);
}

std::pair<size_t, size_t> Block::ExtentOfUnit(size_t unit_row) const {
  const auto with_header = [&](size_t row) {
    return row > 0 && IsHeaderLine(row - 1) ? row - 1 : row;
  };
  size_t next = unit_row + 1;
  while (next < rows_.size() && rows_[next].kind != LineKind::kUnit) ++next;
  return {with_header(unit_row), next == rows_.size() ? next : with_header(next)};
}

Block Block::Extract(size_t first, size_t end) {
  Block extract(*kinds_, "");
  extract.rows_.assign(rows_.begin() + first, rows_.begin() + end);
  Erase(first, end);
  return extract;
}

void Block::Insert(size_t row, const Block& rows) {
  rows_.insert(rows_.begin() + row, rows.rows_.begin(), rows.rows_.end());
}

Row Block::MakeRow(std::string line) const {
  Row row = {std::move(line)};
  row.type = kinds_->type_of(row.code());
  for (const auto& [kind, types] : kinds_->ranges) {
    if (types.Has(row.type)) row.kind = kind;
  }
  return row;
}

std::optional<size_t> Block::FirstRowOf(LineKind kind) const {
  const auto found = std::ranges::find(rows_, kind, &Row::kind);
  if (found == rows_.end()) return std::nullopt;
  return found - rows_.begin();
}

bool Block::IsHeaderLine(size_t row) const {
  return rows_[row].IsHeaderOrSeparator() && !rows_[row].IsSeparator();
}

}  // namespace qvr::editor
