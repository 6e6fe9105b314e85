/*
 * Turns the binary records of a tool file into entries for a tool list, and offers default names
 * from a table as an alternative. ReadToolData finds the records and leaves the wording of each to
 * the caller's function, which can query the record and join the pieces. Joining and splitting
 * entries rely on the same piece width.
 */
#include "editor/common/tool_data.h"

#include <cmath>

namespace qvr::editor {
namespace {

constexpr size_t kPieceWidth = 10;

// Counts from 1; any other number has no letter.
std::string_view NthLetter(std::string_view letters, uint32_t number) {
  // Zero is caught first because number - 1 is unsigned and would wrap around.
  return number == 0 ? "" : Mid(letters, number - 1, 1);
}

// Three decimals of a single-precision quotient without their trailing zeros; the point stays.
std::string FormatScaledValue(int64_t value, float divisor) {
  const double quotient = static_cast<float>(value) / divisor;
  // The sign is set apart so that -0.5 keeps its minus in front of a zero. 8500000 with divisor
  // 1000000 becomes 8500 thousandths, "8.500" and then "8.5".
  const int64_t thousandths = std::llrint(std::fabs(quotient) * 1000);
  const std::string text = Join({value < 0 ? "-" : "", std::to_string(thousandths / 1000), ".",
                                 Right(std::to_string(1000 + thousandths % 1000), 3)});
  return text.substr(0, text.find_last_not_of('0') + 1);
}

}  // namespace

uint32_t ToolDataRecord::Number(size_t offset, size_t size) const {
  // Starts with the highest byte, so the bytes 34 12 (hexadecimal) give 0x1234. Reading past the
  // end of the bytes throws std::out_of_range.
  uint32_t number = 0;
  while (size-- > 0) number = number << 8 | static_cast<uint8_t>(bytes_.at(offset + size));
  return number;
}

std::string ToolDataRecord::Size() const {
  if (!IsTap()) {
    // A top byte of 0xFF marks a negative number, whose lower three bytes count up from
    // -0x1000000: all ones give -1.
    const int64_t negative = int64_t{Number(20, 3)} - 0x1000000;
    return FormatScaledValue(Number(23) == 0xFF ? negative : Number(20, 4), 1000000);
  }
  const std::string size = std::to_string(Number(22));
  const std::string threads_per_inch = std::to_string(Number(23));
  const std::string_view fraction = NthLetter("HQES", Number(21));
  switch (Number(20)) {
    case 1:
      // Metric taps use bytes 22 and 23 as one number in tenths, so 100 gives "M 10.". The inch
      // kinds read them separately.
      return "M " + FormatScaledValue(Number(22, 2), 10);
    case 2:
      return Join({"UNn ", size, "-", threads_per_inch});
    case 3:
      return Join({"UN ", size, fraction, "-", threads_per_inch});
    case 4:
      return Join({"PT ", size, fraction});
    case 5:
      return Join({"PF ", size, fraction});
    case 6:
      return Join({"PS ", size, fraction});
    default:
      return "";
  }
}

std::string_view ToolDataRecord::SuffixLetter() const {
  return NthLetter("ABCDEFGHJKLMNPQRSTUVWXYZ", Number(10));
}

std::optional<NameList> ReadToolData(FileSystem& files, const std::string& path,
                                     const std::function<std::string(ToolDataRecord)>& entry_of) {
  constexpr size_t kHeaderSize = 252;
  constexpr size_t kMaxTools = 199;
  const std::optional<std::string> file = files.Read(path);
  if (!file || file->size() < kHeaderSize) return std::nullopt;

  // Two areas of other data lie between the header, which gives their lengths, and the tools.
  const ToolDataRecord header(*file);
  const size_t first_tool = kHeaderSize + header.Number(160, 4) + header.Number(164, 4);
  // A file that ends exactly here is valid and gives an empty list.
  if (first_tool > file->size()) return std::nullopt;

  NameList entries;
  for (std::string_view rest = Mid(*file, first_tool);
       rest.size() >= ToolDataRecord::kSize && entries.size() < kMaxTools;
       rest.remove_prefix(ToolDataRecord::kSize)) {
    const bool is_empty_slot = rest[0] == 0;
    // The record sees all the remaining bytes, but its offsets count from its own start. Empty
    // slots do not count towards the limit.
    if (!is_empty_slot) entries.push_back(entry_of(ToolDataRecord(rest)));
  }
  return entries;
}

std::string JoinToolEntry(std::initializer_list<std::string_view> pieces) {
  std::string entry;
  for (const std::string_view piece : pieces) {
    // Only shorter pieces are padded; a longer one is kept whole.
    entry += Fit(piece, std::max(piece.size(), kPieceWidth));
  }
  return entry;
}

std::string_view ToolEntryPiece(std::string_view entry, size_t index) {
  return Trim(Mid(entry, index * kPieceWidth, kPieceWidth));
}

NameList LoadDefaultTools(int unit_type, const Texts& texts, List<DefaultTools> table) {
  NameList tools;
  for (const auto& [units, names] : table) {
    if (!units.Has(unit_type)) continue;
    for (const Text& name : names) tools.push_back(name.In(texts));
    break;
  }
  return tools;
}

}  // namespace qvr::editor
