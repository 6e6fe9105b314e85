#include "mastercam/common/merge.h"

#include <utility>

namespace qvr::mastercam {
namespace {

constexpr size_t kNumberColumn = 1;
constexpr size_t kUnitFieldWidth = 10;

// The corners of a turning row. The mark "R" stands just before the radius.
constexpr size_t kStartCornerColumn = 16;
constexpr size_t kEndCornerColumn = 66;
constexpr size_t kCornerRadiusValue = 5;

const RowRule* RuleFor(const RowRules& rules, const Record& record) {
  for (const RowRule& rule : rules) {
    if (rule.applies(record)) return &rule;
  }
  return nullptr;
}

void Put(std::string& row, size_t column, std::string_view text) {
  WriteField(row, {column, text.size()}, text);
}

// After a change of plane, an editor leaves one shape row that has nothing but its number.
bool IsEmptyShapeRow(const Description& description, std::string_view row) {
  return HasTypeIn(row, description.shape_row_types) &&
         DisplayOf(row).find_first_not_of(" *", kNumberColumn + 1) == std::string_view::npos;
}

class Merge {
 public:
  Merge(const Unit& unit, const Shape& shape, const TextTable& keywords, const Options& options,
        const Rows& block)
      : unit_(unit), shape_(shape), keywords_(keywords), options_(options), block_(block) {}

  Rows Run(const std::vector<Record>& records) && {
    rows_.reserve(block_.size() + records.size() + 1);
    for (const Record& record : records) Add(record);
    if (rows_.empty()) return block_;
    return std::move(rows_);
  }

 private:
  void Add(const Record& record) {
    if (record.kind == Record::kIndex) return;
    if (rows_.empty()) AddBlock(record);
    if (record.opens_chain) OpenChain(record);

    const std::string_view end_radius =
        record.ends_in_radius ? record.Value(kCornerRadiusValue) : std::string_view();
    // A line across the axis has no row. Its corner is then the start corner of the next row.
    const std::string_view start_radius = std::exchange(radius_without_row_, {});
    const RowRule* rule = RuleFor(shape_.rows, record);
    if (!rule) {
      radius_without_row_ = end_radius;
      return;
    }
    std::string& row = AddRow(*rule, record);
    if (!start_radius.empty()) Put(row, kStartCornerColumn, Join({"R", start_radius}));
    if (!end_radius.empty()) Put(row, kEndCornerColumn, Join({"R", end_radius}));
  }

  void AddBlock(const Record& record) {
    const size_t unit_row = rows_.size() + kUnitRow;
    rows_.insert(rows_.end(), block_.begin(), block_.end());
    next_number_ = 1;

    const RowRule* rule = RuleFor(shape_.unit_fields, record);
    if (!rule || unit_row >= rows_.size()) return;
    for (const Cell& cell : rule->cells) {
      WriteField(rows_[unit_row], {cell.column, kUnitFieldWidth}, TextOf(cell, record));
    }
  }

  void OpenChain(const Record& record) {
    const RowRule* rule = RuleFor(shape_.start_row, record);
    if (!rule) return;
    if (next_number_ > 1 && unit_.chains == Unit::kBlockPerChain) AddBlock(record);
    Put(AddRow(*rule, record), 0, "S");
  }

  std::string& AddRow(const RowRule& rule, const Record& record) {
    std::string& row = rows_.emplace_back(kLineWidth, ' ');
    Put(row, kNumberColumn, std::to_string(next_number_));
    for (const Cell& cell : rule.cells) {
      if (cell.when == Cell::kWithXyOutput && !options_.xy_ausgabe) continue;
      if (cell.when == Cell::kInFirstRow && next_number_ != 1) continue;
      Put(row, cell.column, TextOf(cell, record));
    }
    ++next_number_;
    return row.replace(kDisplayWidth, std::string::npos, rule.line_code);
  }

  std::string_view TextOf(const Cell& cell, const Record& record) const {
    if (const auto* value = std::get_if<Value>(&cell.content)) return record.Value(value->number);
    if (const auto* word = std::get_if<Keyword>(&cell.content)) return keywords_[*word];
    return std::get<std::string_view>(cell.content);
  }

  const Unit& unit_;
  const Shape& shape_;
  const TextTable& keywords_;
  const Options& options_;
  const Rows& block_;

  Rows rows_;
  int next_number_ = 1;
  std::string_view radius_without_row_;
};

}  // namespace

Rows MergeGeometryResult(const Description& description, const TextTable& keywords,
                         const Options& options, Rows block, const std::vector<Record>& records) {
  const int type = description.RememberedUnit(block);
  const Shape* shape = description.FindShape(type, options.request_plane);
  if (shape && !records.empty()) {
    // After a separator, the join would take the shape rows for a new unit.
    while (!block.empty() && IsSeparator(block.back())) block.pop_back();
    if (!block.empty() && IsEmptyShapeRow(description, block.back())) block.pop_back();
    block = Merge(*description.FindUnit(type), *shape, keywords, options, block).Run(records);
  }
  block.push_back(Join({SeparatorLine(), kHeaderCode}));
  return block;
}

}  // namespace qvr::mastercam
