// A block as the add-ins hold it, and the files that hold one: templates, macros, the current
// block.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_line.h"

namespace qvr::mastercam {

// Program lines without their line ends.
using Rows = std::vector<std::string>;

// Rows that took a call to another library. That library or its export may be missing: the user
// has been told so then, and this use of the add-in ends, each open dialog closing as on Cancel.
struct FetchedRows {
  std::optional<Rows> rows;
  bool library_missing = false;
};

// A block opens with a separator and a header line, and then comes its unit.
inline constexpr size_t kUnitRow = 2;

struct TypeRange {
  int first;
  int last = first;

  constexpr bool Contains(int type) const { return type >= first && type <= last; }
};

using TypeSet = std::vector<TypeRange>;

inline int UnitTypeOfRow(std::string_view row) { return UnitTypeOf(LineCodeOf(row)); }
bool HasTypeIn(std::string_view row, const TypeSet& types);

inline bool IsSeparator(std::string_view row) { return row.starts_with("----"); }

// The row that ends a template or a macro.
inline bool IsEndMark(std::string_view row) { return row.starts_with(kStar); }

// Makes each line exactly as long as a program line, and leaves out empty ones.
Rows RowsOf(const std::vector<std::string_view>& lines);

BlockText BlockTextOf(const Rows& rows);
std::vector<std::string> DisplaysOf(const Rows& rows);

// Without the end mark.
Rows ReadTemplate(std::string_view file);

// Without the end mark. Empty when the file does not begin with a row, or has a line that is none.
std::optional<Rows> ReadMacro(std::string_view file);
std::string MacroFileOf(const Rows& rows);

}  // namespace qvr::mastercam
