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

std::optional<Rows> FetchFrameBlock(const Addin& addin, int block_type) {
  const std::string path = addin.names().TemplateFile();
  if (!addin.CallBauVava(block_type)) {
    addin.TellOfFile(kCannotWrite, path);
    return std::nullopt;
  }
  Rows rows = ReadTemplate(addin.files().Read(path).value_or(""));
  const auto ends_block = [&](const std::string& row) {
    return HasTypeIn(row, addin.description().frame.ending_types);
  };
  rows.erase(std::ranges::find_if(rows, ends_block), rows.end());
  if (!rows.empty()) return rows;
  addin.TellOfFile(kCannotRead, path);
  return std::nullopt;
}

std::optional<Rows> FetchMacro(const Addin& addin, const std::string& path) {
  std::optional<Rows> rows = ReadMacro(addin.files().Read(path).value_or(""));
  if (!rows) addin.TellOfFile(kCannotRead, path);
  return rows;
}

}  // namespace

std::optional<Rows> JoinMacroProgram(const Addin& addin,
                                     const std::vector<std::string>& macro_paths) {
  const ProgramFrame& frame = addin.description().frame;
  Program program;

  const std::optional<Rows> head = FetchFrameBlock(addin, frame.head_type);
  if (!head) return std::nullopt;
  program.AddHead(*head);

  for (const std::string& path : macro_paths) {
    const std::optional<Rows> macro = FetchMacro(addin, path);
    if (!macro) return std::nullopt;
    program.AddMacro(*macro);
  }

  const std::optional<Rows> end = FetchFrameBlock(addin, frame.end_type);
  if (!end) return std::nullopt;
  program.AddEnd(*end, frame.end_unit_code);
  return program.Take();
}

}  // namespace qvr::mastercam
