#include "mastercam/common/join.h"

#include <algorithm>

namespace qvr::mastercam {
namespace {

constexpr Column kUnitNumber = {0, 3};

class Program {
 public:
  void AddHead(const Rows& head) { rows_.insert(rows_.end(), head.begin(), head.end()); }

  // A macro may hold several units. Each has a header line, then its unit row, and a separator ends
  // it.
  void AddMacro(const Rows& macro) {
    int rows_of_unit = 0;
    for (const std::string& row : macro) {
      if (IsSeparator(row)) {
        if (rows_of_unit < 2) continue;
        rows_.push_back(row);
        rows_of_unit = 0;
      } else if (!IsEndMark(row) && !row.starts_with(kHeaderCode)) {
        rows_.push_back(row);
        if (++rows_of_unit == 2) NumberLastRow();
      }
    }
  }

  void AddEnd(const Rows& end, std::string_view end_unit_code) {
    for (const std::string& row : end) {
      if (row.starts_with('-')) continue;
      rows_.push_back(row);
      if (LineCodeOf(row) == end_unit_code) NumberLastRow();
    }
  }

  Rows Take() { return std::move(rows_); }

 private:
  void NumberLastRow() { WriteField(rows_.back(), kUnitNumber, std::to_string(++unit_count_)); }

  Rows rows_;
  int unit_count_ = 0;
};

FetchedRows FetchFrameBlock(const Addin& addin, int block_type) {
  const std::string path = addin.names().TemplateFile();
  FetchedRows fetched = addin.CallBauVava(block_type);
  if (fetched.library_missing) return fetched;
  if (!fetched.rows) {
    addin.TellOfFile(kCannotWrite, path);
    return fetched;
  }
  Rows& rows = *fetched.rows;
  const auto ends_block = [&](const std::string& row) {
    return HasTypeIn(row, addin.description().frame.ending_types);
  };
  rows.erase(std::ranges::find_if(rows, ends_block), rows.end());
  if (!rows.empty()) return fetched;
  addin.TellOfFile(kCannotRead, path);
  return {};
}

std::optional<Rows> FetchMacro(const Addin& addin, const std::string& path) {
  std::optional<Rows> rows = ReadMacro(addin.files().Read(path).value_or(""));
  if (!rows) addin.TellOfFile(kCannotRead, path);
  return rows;
}

}  // namespace

FetchedRows JoinMacroProgram(const Addin& addin, const std::vector<std::string>& macro_paths) {
  const ProgramFrame& frame = addin.description().frame;
  Program program;

  const FetchedRows head = FetchFrameBlock(addin, frame.head_type);
  if (!head.rows) return head;
  program.AddHead(*head.rows);

  for (const std::string& path : macro_paths) {
    const std::optional<Rows> macro = FetchMacro(addin, path);
    if (!macro) return {};
    program.AddMacro(*macro);
  }

  const FetchedRows end = FetchFrameBlock(addin, frame.end_type);
  if (!end.rows) return end;
  program.AddEnd(*end.rows, frame.end_unit_code);
  return {program.Take()};
}

}  // namespace qvr::mastercam
