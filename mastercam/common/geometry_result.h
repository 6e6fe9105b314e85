// The GeometryResult: the text in which a picker hands its geometry to the merge. A record is a tag
// line such as "[LINIE]" and a line of numbers, each with three decimals and a blank after it.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvr::mastercam {

// Empty for a value that is not finite or would not fit the narrowest column of a row.
std::optional<std::string> FormatRecord(std::string_view tag, std::initializer_list<double> values);

// Gathers the records of one pick. The pick fails for a record that FormatRecord refuses, or when
// the records pass 65535 characters; the buffer takes nothing more then.
class ChainBuffer {
 public:
  void Add(std::string_view tag, std::initializer_list<double> values);
  void OpenChain();
  void CloseChain();

  // For a failure that only the picker can see.
  void Fail() { has_failed_ = true; }
  bool has_failed() const { return has_failed_; }

  // Empty once the pick has failed, for then no part of it may be used.
  std::optional<std::string> Result() const;

 private:
  void Append(std::string_view text);

  std::string text_;
  int chain_number_ = 0;
  bool has_failed_ = false;
};

struct Record {
  enum Kind { kPoint, kLine, kRightArc, kLeftArc, kCuttingPoint, kIndex };

  Kind kind;
  bool opens_chain = false;
  bool ends_in_radius = false;  // a line up to a corner, whose radius is value 5
  std::string value_line;

  // Counted from 1, as written; empty when the record has no such value.
  std::string_view Value(size_t number) const;
};

// None at all from a damaged text, with a value that would run into the next column.
std::vector<Record> ReadGeometryResult(std::string_view text);

}  // namespace qvr::mastercam
