#include "mastercam/common/geometry_result.h"

#include <charconv>
#include <cmath>

#include "core/text.h"

namespace qvr::mastercam {
namespace {

constexpr size_t kMinValueLength = 2;
constexpr size_t kMaxValueLength = 9;
constexpr size_t kMaxResultLength = 65535;

struct Tag {
  std::string_view start;
  Record::Kind kind;
  bool ends_in_radius = false;
};

// clang-format off
constexpr Tag kTags[] = {
    {"[PUNKT",  Record::kPoint},
    {"[LINIE",  Record::kLine},
    {"[RECHTS", Record::kRightArc},
    {"[KAV",    Record::kRightArc},
    {"[LINKS",  Record::kLeftArc},
    {"[VEX",    Record::kLeftArc},
    {"[CPT-XZ", Record::kCuttingPoint},
    {"[UEBER",  Record::kLine, true},
    {"[INDEX",  Record::kIndex},
};
// clang-format on

bool HasOverlongValue(std::string_view line) {
  size_t length = 0;
  for (const char character : line) {
    length = character == ' ' ? 0 : length + 1;
    if (length > kMaxValueLength) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> FormatRecord(std::string_view tag,
                                        std::initializer_list<double> values) {
  std::string record = Join({"[", tag, "]\n"});
  for (const double value : values) {
    char digits[kMaxValueLength];
    const auto [end, error] =
        std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, 3);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    record.append(digits, end) += ' ';
  }
  return record += '\n';
}

void ChainBuffer::Add(std::string_view tag, std::initializer_list<double> values) {
  if (has_failed_) return;
  const std::optional<std::string> record = FormatRecord(tag, values);
  if (!record) return Fail();
  Append(*record);
}

void ChainBuffer::OpenChain() {
  Append(Join({"[START KETTE ", std::to_string(++chain_number_), "]\n"}));
}

void ChainBuffer::CloseChain() {
  Append(Join({"[ENDE KETTE ", std::to_string(chain_number_), "]\n"}));
}

void ChainBuffer::Append(std::string_view text) {
  if (has_failed_) return;
  text_ += text;
  if (text_.size() > kMaxResultLength) Fail();
}

std::optional<std::string> ChainBuffer::Result() const {
  if (has_failed_) return std::nullopt;
  return text_;
}

std::string_view Record::Value(size_t number) const {
  std::string_view rest = value_line;
  for (size_t blank = rest.find(' '); blank != std::string_view::npos; blank = rest.find(' ')) {
    if (blank >= kMinValueLength && --number == 0) return Left(rest, blank);
    rest.remove_prefix(blank + 1);
  }
  return {};
}

std::vector<Record> ReadGeometryResult(std::string_view text) {
  const std::string upper = ToUpper(text);
  const std::vector<std::string_view> lines = SplitLines(upper);
  std::vector<Record> records;
  records.reserve(lines.size() / 2);
  const Tag* tag = nullptr;
  bool opens_chain = false;
  for (const std::string_view line : lines) {
    const auto holds = [&](std::string_view part) { return line.find(part) != line.npos; };
    if (holds("[")) {
      for (const Tag& candidate : kTags) {
        if (holds(candidate.start)) tag = &candidate;
      }
      if (holds("[START")) opens_chain = true;
    } else if (tag && !line.empty()) {
      if (HasOverlongValue(line)) return {};
      records.push_back({tag->kind, opens_chain, tag->ends_in_radius, std::string(line)});
      tag = nullptr;
      opens_chain = false;
    }
  }
  return records;
}

}  // namespace qvr::mastercam
