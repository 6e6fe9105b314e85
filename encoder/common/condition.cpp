/*
 * Decides whether a row or a whole layout applies to a line. The builder functions set the subject
 * and the members it reads; HoldsFor fetches that subject's value from the line, looks it up in
 * the list and turns the answer round if negated. Excludes compares two conditions without a line.
 */
#include "encoder/common/condition.h"

#include <algorithm>

namespace qvr::encoder {

using Subject = Condition::Subject;

CodeSet::CodeSet(std::initializer_list<int> codes) {
  // A code outside 0 to 255 throws std::out_of_range here, whereas Has() takes the low byte: asked
  // for 300, it looks up 44.
  for (const int code : codes) members.set(code);
}

CodeSet operator+(CodeSet a, const CodeSet& b) {
  a.members |= b.members;
  return a;
}

CodeSet Range(int first, int last) {
  CodeSet set;
  // Both ends belong to the set; it stays empty if `first` is above `last`.
  for (int code = first; code <= last; ++code) set.members.set(code);
  return set;
}

bool Condition::HoldsFor(const Line& line) const {
  const auto is_listed = [&](std::string_view text) {
    return std::ranges::any_of(words,
                               [&](const Word& word) { return word.Is(text, line.settings); });
  };
  switch (subject) {
    case Subject::kRecordByte:
      return codes.Has(line.record[byte]) != negated;
    case Subject::kUnitType:
      return codes.Has(line.unit.type) != negated;
    case Subject::kUnitPosition:
      return codes.Has(line.unit.position) != negated;
    case Subject::kText:
      return is_listed(line.Text(column)) != negated;
    case Subject::kUntrimmedText:
      return is_listed(line.Untrimmed(column)) != negated;
  }
  return false;
}

bool Condition::Excludes(const Condition& other) const {
  if (subject != other.subject || byte != other.byte || column != other.column) return false;
  // Swaps the two, so that the list compared below is a plain one. Two negated conditions count as
  // not excluding each other.
  if (negated) return !other.negated && other.Excludes(*this);

  // No value that meets this condition may meet the other.
  const auto meets_other = [&](Word word) {
    return (std::ranges::count(other.words, word) != 0) != other.negated;
  };
  // {"4", "5"} excludes the negated {"0", "4", "5"}, as both its words are in the negated list.
  // The list that a subject does not use is empty and so passes its half of the test.
  const std::bitset<256> other_codes = other.negated ? ~other.codes.members : other.codes.members;
  return (codes.members & other_codes).none() && std::ranges::none_of(words, meets_other);
}

Condition operator!(Condition condition) {
  condition.negated = !condition.negated;
  return condition;
}

Condition ByteIn(size_t byte, CodeSet codes) {
  return {.subject = Subject::kRecordByte, .byte = byte, .codes = codes};
}

Condition UnitTypeIn(CodeSet codes) { return {.subject = Subject::kUnitType, .codes = codes}; }

Condition UnitPositionIn(CodeSet codes) {
  return {.subject = Subject::kUnitPosition, .codes = codes};
}

Condition TextIn(Column column, std::initializer_list<Word> words) {
  return {.subject = Subject::kText, .column = column, .words = words};
}

Condition UntrimmedTextIn(Column column, std::initializer_list<Word> words) {
  return {.subject = Subject::kUntrimmedText, .column = column, .words = words};
}

Condition NotBlank(Column column) { return !TextIn(column, {""}); }

}  // namespace qvr::encoder
