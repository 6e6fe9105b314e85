// The block that is being edited. As a rule it is a separator, the unit's header line, the unit
// line, and groups of lines that each begin with a header line; but nothing here relies on that.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/program_line.h"

namespace qvr::editor {

enum class LineKind { kNone, kUnit, kSequence, kTool, kShape };

struct TypeRange {
  constexpr bool Has(int type) const { return type >= first && type <= last; }

  int first;
  int last;
};

// How a control classes its lines.
struct LineKinds {
  std::vector<std::pair<LineKind, TypeRange>> ranges;
  int (*type_of)(std::string_view line_code) = LineTypeOf;
};

struct Row {
  bool IsHeaderOrSeparator() const { return code() == kHeaderCode; }
  bool IsSeparator() const { return IsHeaderOrSeparator() && line.starts_with("----"); }

  // A line of the wrong length has no code, type or kind, and so is never touched.
  std::string_view code() const { return line.size() == kLineWidth ? LineCodeOf(line) : ""; }
  std::string_view display() const { return DisplayOf(line); }

  std::string line;
  int type = 0;
  LineKind kind = LineKind::kNone;
};

// A header line and the first line under it.
struct Group {
  std::string header;
  std::string_view line_code;
  std::string first_line = " 1";
};

class Block {
 public:
  Block(const LineKinds& kinds, std::string_view text);

  BlockText Text() const;
  const std::vector<Row>& rows() const { return rows_; }

  // The code of the first line that is neither a header line nor a separator.
  std::string_view UnitCode() const;
  bool HasLine(std::string_view code) const;
  size_t Count(LineKind kind) const;

  // The header line whose titles belong to this row: for a shape line the nearest above it, for any
  // other the one over the first line of its kind.
  std::optional<size_t> HeaderRowOf(size_t row) const;

  // Displays are cut or padded to their width.
  void SetDisplay(size_t row, std::string_view display);
  void Insert(size_t row, std::string_view display, std::string_view code);
  void Append(std::string_view display, std::string_view code);
  void Erase(size_t first, size_t end);

  // Gives the sequence, tool and shape lines their running numbers, each kind over the whole block.
  void RenumberLines();

  // Removes the first line of the kind, its header line and all that follows; false if there is
  // none.
  bool CutOffGroup(LineKind kind);
  // Removes the last row if it is a header line or a separator.
  void DropClosingLine();
  // Appends the group and a separator.
  void AppendGroup(const Group& group);

  // The rows of the unit in `unit_row`, from its header line to that of the next unit.
  std::pair<size_t, size_t> ExtentOfUnit(size_t unit_row) const;
  Block Extract(size_t first, size_t end);
  void Insert(size_t row, const Block& rows);

 private:
  Row MakeRow(std::string line) const;
  std::optional<size_t> FirstRowOf(LineKind kind) const;
  bool IsHeaderLine(size_t row) const;

  const LineKinds* kinds_;
  std::vector<Row> rows_;
};

}  // namespace qvr::editor
