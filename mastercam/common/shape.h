// How the records of a pick become the shape rows of a unit: the types of the tables that say so.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "core/keywords.h"
#include "mastercam/common/geometry_result.h"
#include "mastercam/common/pick.h"

namespace qvr::mastercam {

// A record's value, counted from 1.
struct Value {
  size_t number;
};

struct Cell {
  enum When { kAlways, kWithXyOutput, kInFirstRow };

  size_t column;
  std::variant<Value, std::string_view, Keyword> content;
  When when = kAlways;
};

// Of a list of rules, a record takes the first that applies to it, and without one gives no row.
struct RowRule {
  bool (*applies)(const Record&);
  std::vector<Cell> cells;
  std::string_view line_code = {};
};

using RowRules = std::vector<RowRule>;

inline bool IsAny(const Record&) { return true; }
inline bool IsLine(const Record& record) { return record.kind == Record::kLine; }
inline bool IsRightArc(const Record& record) { return record.kind == Record::kRightArc; }
inline bool IsLeftArc(const Record& record) { return record.kind == Record::kLeftArc; }
inline bool IsCuttingPoint(const Record& record) { return record.kind == Record::kCuttingPoint; }

// The word in the request file, and the picker that answers it.
struct Request {
  std::string_view keyword;
  Picker picker;
};

inline constexpr std::string_view kAnyPlane = "*";

// The geometry of a unit in one machining plane.
struct Shape {
  std::string_view plane;
  Request request;
  RowRules rows;

  // The row "S" that opens each chain of a milled contour.
  RowRules start_row = {};

  // Fields of the unit row, ten characters wide, that the first record after it fills.
  RowRules unit_fields = {};
};

using Shapes = std::vector<Shape>;

}  // namespace qvr::mastercam
