#include "blocks/common/block_template.h"

#include <algorithm>

namespace qvr::blocks {
namespace {

// A blank cell is left out, so that the text before it may use its room.
void Place(Row& row, size_t column, const Text& text) {
  const auto* fixed = std::get_if<std::string_view>(&text);
  if (!fixed || !fixed->empty()) row.cells.push_back({column, text});
}

void PlaceFields(Row& header_line, Row& line, const Fields& fields) {
  for (const auto& [column, title, value] : fields) {
    Place(header_line, column, title);
    Place(line, column, value);
  }
}

// A language library should bring a header line complete with line code and line end.
std::string_view WithoutCodeAndLineEnd(std::string_view line) {
  while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
  if (line.ends_with(kHeaderCode)) line.remove_suffix(kHeaderCode.size());
  return line;
}

// Each text is cut where the next begins.
std::string Compose(const std::vector<Cell>& cells, const Texts& texts) {
  std::string line;
  for (const auto& [column, text] : cells) line = Join({Fit(line, column), texts[text]});
  return line;
}

std::string RenderRow(const Row& row, const Texts& texts) {
  const std::string_view translated = texts.keyword_texts[static_cast<int>(row.slot)];
  std::string display =
      Fit(translated.empty() ? Compose(row.cells, texts) : WithoutCodeAndLineEnd(translated),
          kDisplayWidth);
  std::ranges::replace_if(display, IsSpace, ' ');  // a line end within a text would split the row
  return Join({display, row.code, "\n"});
}

Fields NumberAndName(const Text& name, UnitStart start) {
  return {{0, "ENr.", start.number}, {start.name_column, "", name}, {8, "EINH"}};
}

}  // namespace

BlockTemplate::BlockTemplate(std::string_view code, Frame frame)
    : rows_{Titles({}), Row{code}}, frame_(frame) {}

BlockTemplate& BlockTemplate::Add(const Fields& fields) {
  PlaceFields(rows_[kHeaderLine], rows_[kUnitLine], fields);
  return *this;
}

BlockTemplate& BlockTemplate::TitledBy(HeaderSlot slot) {
  rows_[kHeaderLine].slot = slot;
  return *this;
}

BlockTemplate& BlockTemplate::Then(const Rows& rows) {
  rows_.insert(rows_.end(), rows.begin(), rows.end());
  return *this;
}

BlockText BlockTemplate::Render(const Texts& texts) const {
  const std::string separator = Join({SeparatorLine(), kHeaderCode, "\n"});
  BlockText block;
  if (frame_ != Frame::kBelowOnly) block += separator;
  for (const Row& row : rows_) block += RenderRow(row, texts);
  if (frame_ != Frame::kAboveOnly) block += separator;
  return block;
}

BlockTemplate Unit(std::string_view code, Text name, UnitStart start) {
  return BlockTemplate(code, BlockTemplate::Frame::kAboveAndBelow).Add(NumberAndName(name, start));
}

BlockTemplate EndBlock(std::string_view code, Text name) {
  return BlockTemplate(code, BlockTemplate::Frame::kAboveOnly)
      .Add(NumberAndName(name, {.name_column = 8}));
}

BlockTemplate ProgramHead(std::string_view code) {
  return BlockTemplate(code, BlockTemplate::Frame::kBelowOnly);
}

Rows Sequence(std::string_view code, const Fields& fields, HeaderSlot slot) {
  Rows rows = {Titles({}, slot), Row{code}};
  PlaceFields(rows.front(), rows.back(), fields);
  return rows;
}

Row Titles(std::vector<Cell> titles, HeaderSlot slot) {
  return {kHeaderCode, std::move(titles), slot};
}

Rows ToolSequence(const Row& titles, std::string_view code, std::span<const size_t> columns,
                  const std::vector<ToolLine>& lines) {
  Rows rows = {titles};
  for (const ToolLine& values : lines) {
    Row& row = rows.emplace_back(Row{code});
    for (size_t i = 0; i < columns.size(); ++i) Place(row, columns[i], values.at(i));
  }
  return rows;
}

}  // namespace qvr::blocks
