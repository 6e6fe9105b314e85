// When a row of a layout applies. `!` turns a condition round; a row may have several.
#pragma once

#include <bitset>
#include <vector>

#include "encoder/common/line.h"

namespace qvr::encoder {

// Values of a byte: {49, 61}, Range(52, 56), or a sum of such.
struct CodeSet {
  CodeSet(std::initializer_list<int> codes = {});
  friend CodeSet operator+(CodeSet a, const CodeSet& b);

  bool Has(int code) const { return members[code & 0xFF]; }

  std::bitset<256> members;
};

CodeSet Range(int first, int last);

struct Condition {
  enum class Subject { kRecordByte, kUnitType, kUnitPosition, kText, kUntrimmedText };

  bool HoldsFor(const Line& line) const;

  // Whether the two can be seen never to hold together.
  bool Excludes(const Condition& other) const;

  Subject subject;
  size_t byte = 0;
  Column column;
  CodeSet codes;
  std::vector<Word> words;
  bool negated = false;
};

Condition operator!(Condition condition);

// On a byte that an earlier row has written, such as the tool code.
Condition ByteIn(size_t byte, CodeSet codes);

Condition UnitTypeIn(CodeSet codes);
Condition UnitPositionIn(CodeSet codes);
Condition TextIn(Column column, std::initializer_list<Word> words);
Condition UntrimmedTextIn(Column column, std::initializer_list<Word> words);
Condition NotBlank(Column column);

}  // namespace qvr::encoder
