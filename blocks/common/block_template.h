// A block template: one unit with its sequence, tool and shape lines, filled with values for the
// user to overwrite. The values are placeholders, and need not make machining sense.
//
//   Unit("1600", "BOH PLA")
//       .Add({{19, "DURCH", "10."}, {29, "TIEFE-1"}})
//       .Then(Sequence("5500", {{0, "SEQ", " 1"}, {37, "SPT-Z"}}));
#pragma once

#include <array>
#include <span>
#include <vector>

#include "blocks/common/texts.h"
#include "core/program_line.h"

namespace qvr::blocks {

struct Cell {
  size_t column;
  Text text;
};

// A slot of the keyword texts in which a language library may bring a whole header line.
enum class HeaderSlot { kNone = 0 };

struct Row {
  std::string_view code;
  std::vector<Cell> cells;  // from left to right
  HeaderSlot slot = HeaderSlot::kNone;
};
using Rows = std::vector<Row>;

// A title in a header line and the value below it. Either may be left out.
struct Field {
  size_t column;
  std::string_view title;
  Text value;
};
using Fields = std::vector<Field>;

class BlockTemplate {
 public:
  // The separators around a block. A program neither begins nor ends with one.
  enum class Frame { kAboveAndBelow, kBelowOnly, kAboveOnly };

  BlockTemplate(std::string_view code, Frame frame);

  // Both concern the unit line and its header line. Fields are added from left to right.
  BlockTemplate& Add(const Fields& fields);
  BlockTemplate& TitledBy(HeaderSlot slot);

  // Lines that follow the unit line.
  BlockTemplate& Then(const Rows& rows);

  // The line code of the unit line.
  std::string_view code() const { return rows_[kUnitLine].code; }
  const Rows& rows() const { return rows_; }

  // The block's lines, each ended by "\n". No text from a language library can break their columns.
  BlockText Render(const Texts& texts = {}) const;

 private:
  static constexpr size_t kHeaderLine = 0;
  static constexpr size_t kUnitLine = 1;

  Rows rows_;
  Frame frame_;
};

// How a unit line begins.
struct UnitStart {
  std::string_view number = "1";
  size_t name_column = 6;
};

// A unit with its number and name, and no fields yet.
BlockTemplate Unit(std::string_view code, Text name, UnitStart start = {});
BlockTemplate EndBlock(std::string_view code, Text name);

// Quite empty, as it has no name and the controls spell its first title differently.
BlockTemplate ProgramHead(std::string_view code);

// A header line and one line below it.
Rows Sequence(std::string_view code, const Fields& fields, HeaderSlot slot = HeaderSlot::kNone);

Row Titles(std::vector<Cell> titles, HeaderSlot slot = HeaderSlot::kNone);

// The values of a tool line from left to right, "" for a blank one.
using ToolLine = std::array<Text, 15>;

// The same tool at another place in a sequence.
constexpr ToolLine Numbered(std::string_view number, ToolLine tool) {
  tool.front() = number;
  return tool;
}

// A header line and tool lines below it, whose values go to `columns`.
Rows ToolSequence(const Row& titles, std::string_view code, std::span<const size_t> columns,
                  const std::vector<ToolLine>& lines);

}  // namespace qvr::blocks
