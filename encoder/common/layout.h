// A layout is the table that turns one type of line into its record: one field, one row.
//
//   // title   column    conversion    bytes         presence
//   {"WINKL",  {67, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04), kStarIsAbsent},
//
// Rows apply in their order. A blank field is absent: its bytes stay 0 and its bit clear. After the
// bit, a row may list any of Absence, GivenBy, Mark, Condition and kOverlays.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "encoder/common/condition.h"

namespace qvr::encoder {

struct Code {
  Word word;
  int value;
};

// Stores a cell's text. Most fields hold a number or one of a list of words, which the engine
// stores itself, as they are the bulk of every program; any other conversion is a function of the
// cell. See conversions.h; a plain function serves as well.
class Conversion {
 public:
  enum class Kind : uint8_t { kNumber, kCodes, kFunction };

  template <std::invocable<Cell&> Function>
  Conversion(Function function) : kind_(Kind::kFunction), function_(std::move(function)) {}

  // The number times `scale`, a power of ten; a length also by the factor of the configured unit.
  static Conversion Number(int scale, bool is_length);

  // The code of the first word that equals the text; 0 for any other text.
  static Conversion CodeList(std::vector<Code> codes);

  Kind kind() const { return kind_; }

  // A number's scale in these settings; 1 for any other conversion.
  int ScaleIn(const Settings& settings) const {
    return is_length_ ? scale_ * settings.length_unit_factor : scale_;
  }

  const std::vector<Code>& codes() const { return codes_; }

  // A function's own, which the engine calls without asking the kind again.
  const std::function<void(Cell&)>& function() const { return function_; }

  void operator()(Cell& cell) const;

 private:
  explicit Conversion(Kind kind) : kind_(kind) {}

  Kind kind_;
  std::function<void(Cell&)> function_;  // for a function
  int scale_ = 1;                        // for a number
  bool is_length_ = false;
  std::vector<Code> codes_;  // for a code list
};

enum Absence : uint8_t { kBlankIsAbsent, kStarIsAbsent, kNeverAbsent };

// Presence is judged by this column in place of the field's own: a value by its address letter.
struct GivenBy {
  explicit GivenBy(Column tested) : column(tested) {}
  Column column;
};

// A character beside a value that sets a flag, if the value is present: "R" before a corner.
struct Mark {
  Mark(size_t mark_column, char mark, Bit flag) : column(mark_column), character(mark), bit(flag) {}
  size_t column;
  char character;
  Bit bit;
};

// Declares that the row is meant to share columns, bytes or its bit with an earlier one.
inline constexpr struct Overlays {
} kOverlays;

struct Field {
  template <typename... Options>
  Field(std::string_view field_title, Column field_column, Conversion convert, Bytes field_bytes,
        Bit presence, Options... options)
      : Field(field_title, field_column, std::move(convert), field_bytes) {
    bit = presence;
    (Add(std::move(options)), ...);
  }
  Field(std::string_view field_title, Column field_column, Conversion convert, Bytes field_bytes);

  void Add(Absence rule) { absence = rule; }
  void Add(GivenBy other) { given_by = other.column; }
  void Add(Mark mark);
  void Add(Condition condition);
  void Add(Overlays) { overlays = true; }

  std::string_view title;
  Column column;
  Conversion conversion;
  Bytes bytes;
  Bit bit = kNoBit;
  Absence absence = kBlankIsAbsent;
  std::optional<Column> given_by;
  std::vector<Mark> marks;
  std::vector<Condition> conditions;
  bool overlays = false;
};

struct Layout {
  Layout(std::initializer_list<Field> rows = {});

  Layout& operator+=(Layout more);

  // For a layout that is told by how it differs from another. An unknown title throws.
  Layout Only(std::initializer_list<std::string_view> titles) const;
  Layout Without(std::initializer_list<std::string_view> titles) const;
  Layout Replacing(const Layout& rows_of_the_same_titles) const;

  // Moves the fields and their marks to the right. Conditions keep their columns.
  Layout Shifted(size_t distance) const;

  std::vector<Field> fields;
};

Layout operator+(Layout first, Layout second);

// The rows, each with the condition added.
Layout When(const Condition& condition, Layout rows);

// Rows that read no column.
Layout Constant(Bytes place, int32_t value);
Layout Remember(int UnitContext::*member, size_t record_byte);
Layout Recall(int UnitContext::*member, size_t record_byte);
Layout Then(std::string_view title, Conversion action);

}  // namespace qvr::encoder
