/*
 * Builds the rows that carry a line's fields into its record, and derives one layout from another.
 * Only, Without, Replacing and Shifted work on a copy, so a layout that several line codes share
 * stays as it was. Naming a row that isn't there throws std::logic_error. The conversions and the
 * lambdas made here run later, on a Cell, and reach the record and the unit context through its
 * line.
 */
#include "encoder/common/layout.h"

#include <algorithm>
#include <stdexcept>

namespace qvr::encoder {
namespace {

void RequireRow(const Layout& layout, std::string_view title) {
  if (std::ranges::count(layout.fields, title, &Field::title) == 0) {
    throw std::logic_error(Join({"the layout has no row ", title}));
  }
}

// Checks every title before erasing, so a misspelt one can't pass unnoticed. Rows that share a
// listed title stay or go together, and the rest keep their order.
Layout Filtered(Layout layout, std::initializer_list<std::string_view> titles, bool keep_listed) {
  for (const std::string_view title : titles) RequireRow(layout, title);
  std::erase_if(layout.fields,
                [&](const Field& field) { return IsOneOf(field.title, titles) != keep_listed; });
  return layout;
}

// The row has no text to judge by, so it needs kNeverAbsent: under the default rule a blank field
// counts as absent.
Layout WithoutColumn(std::string_view title, Bytes place, Conversion action) {
  return {{title, {}, std::move(action), place, kNoBit, kNeverAbsent}};
}

}  // namespace

Conversion Conversion::Number(int scale, bool is_length) {
  Conversion number(Kind::kNumber);
  number.scale_ = scale;
  number.is_length_ = is_length;
  return number;
}

Conversion Conversion::CodeList(std::vector<Code> codes) {
  Conversion list(Kind::kCodes);
  list.codes_ = std::move(codes);
  return list;
}

void Conversion::operator()(Cell& cell) const {
  switch (kind_) {
    case Kind::kNumber:
      // With scale 1000, a length and a unit factor of 10, the scale is 10000, and "1.5" is stored
      // as 15000.
      return cell.StoreNumber(cell.text, ScaleIn(cell.line.settings));
    case Kind::kCodes: {
      const auto code =
          std::ranges::find_if(codes_, [&](const Code& c) { return cell.Is(c.word); });
      return cell.Store(code == codes_.end() ? 0 : code->value);
    }
    case Kind::kFunction:
      return function_(cell);
  }
}

Field::Field(std::string_view field_title, Column field_column, Conversion convert,
             Bytes field_bytes)
    : title(field_title),
      column(field_column),
      conversion(std::move(convert)),
      bytes(field_bytes) {}

void Field::Add(Mark mark) { marks.push_back(mark); }

void Field::Add(Condition condition) { conditions.push_back(std::move(condition)); }

Layout::Layout(std::initializer_list<Field> rows) : fields(rows) {}

Layout& Layout::operator+=(Layout more) {
  std::ranges::move(more.fields, std::back_inserter(fields));
  return *this;
}

Layout Layout::Only(std::initializer_list<std::string_view> titles) const {
  return Filtered(*this, titles, true);
}

Layout Layout::Without(std::initializer_list<std::string_view> titles) const {
  return Filtered(*this, titles, false);
}

Layout Layout::Replacing(const Layout& rows_of_the_same_titles) const {
  Layout layout = *this;
  for (const Field& row : rows_of_the_same_titles.fields) {
    // With two rows of one title, the assignment below would replace just the first.
    if (std::ranges::count(fields, row.title, &Field::title) != 1) {
      throw std::logic_error(Join({"the layout has not exactly one row ", row.title}));
    }
    *std::ranges::find(layout.fields, row.title, &Field::title) = row;
  }
  return layout;
}

Layout Layout::Shifted(size_t distance) const {
  Layout layout = *this;
  for (Field& field : layout.fields) {
    field.column.start += distance;
    if (field.given_by) field.given_by->start += distance;
    for (Mark& mark : field.marks) mark.column += distance;
  }
  return layout;
}

Layout operator+(Layout first, Layout second) {
  first += std::move(second);
  return first;
}

Layout When(const Condition& condition, Layout rows) {
  for (Field& field : rows.fields) field.Add(condition);
  return rows;
}

// Stores the low bytes in the record's byte order: 300 in two little-endian bytes gives 2C 01.
Layout Constant(Bytes place, int32_t value) {
  return WithoutColumn("constant", place, [=](Cell& cell) { cell.Store(value); });
}

// Reads the record, not the text, so it must follow the row that stores this byte.
Layout Remember(int UnitContext::*member, size_t record_byte) {
  return Then("unit", [=](Cell& cell) { cell.line.unit.*member = cell.line.record[record_byte]; });
}

Layout Recall(int UnitContext::*member, size_t record_byte) {
  return WithoutColumn("unit", Byte(record_byte),
                       [=](Cell& cell) { cell.Store(cell.line.unit.*member); });
}

Layout Then(std::string_view title, Conversion action) {
  return WithoutColumn(title, kNoBytes, std::move(action));
}

}  // namespace qvr::encoder
