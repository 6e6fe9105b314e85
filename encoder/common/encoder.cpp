#include "encoder/common/encoder.h"

#include <algorithm>
#include <cstdint>

namespace qvr::encoder {
namespace {

struct Program {
  std::string records;
  std::string tool_list;
  UnitContext unit;
};

// A line code as one number, so that finding a line's encoders compares numbers: its characters,
// and their count, as a short line is its own code.
uint64_t CodeKey(std::string_view code) {
  uint64_t key = 0;
  for (const char c : code) key = key << 8 | static_cast<uint8_t>(c);
  return key << 8 | code.size();
}

// The line encoders of a control by line code, in the order of its list. A program looks up every
// one of its lines, and a control has up to some eighty line encoders.
class LineTable {
 public:
  struct Entry {
    uint64_t key;
    int type;  // of the line code
    bool begins_program;
    const LineEncoder* encoder;
  };

  explicit LineTable(const Encoder& encoder) {
    entries_.reserve(encoder.lines.size());
    const uint64_t head_key = CodeKey(encoder.head_code);
    for (const LineEncoder& line : encoder.lines) {
      if (line.line_code.size() > kLineCodeWidth) continue;  // no line has such a code
      const uint64_t key = CodeKey(line.line_code);
      entries_.push_back({key, LineTypeOf(line.line_code), key == head_key, &line});
    }
    // Entries of one code keep their order, since the first whose condition holds takes a line.
    std::ranges::stable_sort(entries_, {}, &Entry::key);
  }

  const Entry* Find(const Line& line) const {
    const uint64_t key = CodeKey(LineCodeOf(line.text));
    for (auto entry = std::ranges::lower_bound(entries_, key, {}, &Entry::key);
         entry != entries_.end() && entry->key == key; ++entry) {
      const std::optional<Condition>& condition = entry->encoder->condition;
      if (!condition || condition->HoldsFor(line)) return &*entry;
    }
    return nullptr;
  }

 private:
  std::vector<Entry> entries_;
};

// `tested` is the text by which the field's presence is judged.
bool Applies(const Field& field, std::string_view tested, const Line& line) {
  if (tested.empty() && field.absence != kNeverAbsent) return false;
  if (field.absence == kStarIsAbsent && Equals(tested, kStar)) return false;
  return std::ranges::all_of(field.conditions, [&](const auto& c) { return c.HoldsFor(line); });
}

// Returns the reason if a field is refused.
std::optional<std::string> FillRecord(const Layout& layout, Line& line) {
  for (const Field& field : layout.fields) {
    const std::string_view text = line.Text(field.column);
    if (!Applies(field, field.given_by ? line.Text(*field.given_by) : text, line)) continue;
    std::string_view refusal;
    if (const int scale = field.conversion.ScaleIn(line.settings)) {
      refusal = StoreNumber(line.record, text, scale, field.bytes);
    } else {
      Cell cell = {line, text, field.bytes};
      field.conversion(cell);
      refusal = cell.refusal;
    }
    if (!refusal.empty()) return Join({field.title, " \"", text, "\" ", refusal});
    if (field.bit.mask != 0) line.record.Set(field.bit);
    for (const Mark& mark : field.marks) {
      if (line.Untrimmed({mark.column, 1}).starts_with(mark.character)) line.record.Set(mark.bit);
    }
  }
  return std::nullopt;
}

std::optional<Failure> EncodeLines(const Encoder& encoder, const Settings& settings,
                                   std::string_view text, Program& program) {
  const LineTable table(encoder);
  const FileFormat& format = encoder.format;
  program.records.reserve(text.size() / kLineWidth * format.record_size);
  // One record serves every line in turn.
  ProgramRecord record(format.record_size, format.byte_order);
  std::string_view line_text;
  for (size_t number = 1; TakeLine(text, line_text); ++number) {
    record.Reset();
    Line line = {line_text, settings, record, program.unit, program.tool_list};
    const LineTable::Entry* type = table.Find(line);
    if (!type) continue;

    if (type->begins_program) {
      program.records.clear();
      program.tool_list.clear();
    }
    // A record begins with the two bytes of its line code; a layout may put a number in the second.
    record.Store(Byte(0), type->type);
    record.Store(Byte(1), type->type >> 8);
    if (const std::optional<std::string> reason = FillRecord(type->encoder->layout, line)) {
      return Failure{Error::kInvalidData, Join({"line ", std::to_string(number), ": ", *reason})};
    }
    program.records += record.bytes();
  }
  if (program.records.empty()) return Failure{Error::kInvalidData, "the text has no program line"};
  return std::nullopt;
}

std::string ProgramHeader(const FileFormat& format, std::string_view name) {
  constexpr Column kName = {80, 56};
  std::string header(format.header_size, '\0');
  header[32] = static_cast<char>(format.id);
  header[44] = 1;
  name.copy(&header[kName.start], kName.width);
  header[136] = 1;
  return header;
}

constexpr size_t kSetupBlockSize = 250;

// The same in every program that has one.
std::string SetupBlock() {
  std::string block(kSetupBlockSize, '\0');
  for (const size_t index : {21, 45}) block[index] = '\xC0';
  for (const size_t index : {68, 94, 120, 146, 172, 198}) block[index] = '\x3F';
  return block;
}

std::optional<Failure> AssembleProgramFile(const FileFormat& format, const Program& program,
                                           std::string_view name, std::string& file) {
  file = ProgramHeader(format, name);
  file.reserve(file.size() + kSetupBlockSize + program.records.size() + program.tool_list.size());
  for (const auto& [content, length_offset] : format.sections) {
    const size_t start = file.size();
    if (content == Section::kSetupBlock) file += SetupBlock();
    if (content == Section::kRecords) file += program.records;
    if (content == Section::kToolList) file += program.tool_list;
    if (!length_offset) continue;

    const size_t length = file.size() - start;
    if (length > 0xFFFF) {
      return Failure{Error::kFileTooLarge, "the program is too long for the control's file"};
    }
    file[*length_offset] = static_cast<char>(length);
    file[*length_offset + 1] = static_cast<char>(length >> 8);
  }
  return std::nullopt;
}

}  // namespace

LineEncoders operator+(LineEncoders first, LineEncoders second) {
  std::ranges::move(second, std::back_inserter(first));
  return first;
}

Settings LoadSettings(const Encoder& encoder, FileSystem& files, Loader& loader) {
  if (!encoder.keyword_id_base) return {};
  const CommonSettings common = ReadConfiguration(files);
  return {.keywords = LoadKeywordTexts(loader, common, *encoder.keyword_id_base),
          .length_unit_factor = EqualsIgnoringCase(Trim(common.spec), "MM") ? 1 : 10};
}

std::optional<Failure> EncodeProgram(const Encoder& encoder, const Settings& settings,
                                     std::string_view text, std::string_view name,
                                     std::string& file) {
  Program program;
  if (auto failure = EncodeLines(encoder, settings, text, program)) return failure;
  return AssembleProgramFile(encoder.format, program, name, file);
}

std::optional<Failure> WriteProgramFile(const Encoder& encoder, const Settings& settings,
                                        FileSystem& files, std::string_view text,
                                        std::string_view name, std::string_view target) {
  const std::string_view extension = encoder.format.extension;
  if (target.size() < extension.size() || target.find('\0') != std::string_view::npos) {
    return Failure{Error::kInvalidName, Join({"\"", target, "\" is no path for a program file"})};
  }
  std::string file;
  if (auto failure = EncodeProgram(encoder, settings, text, name, file)) return failure;

  const std::string path = Join({Left(target, target.size() - extension.size()), extension});
  const Error error = files.Replace(path, file);
  if (error != Error::kNone) return Failure{error, "cannot write " + path};
  return std::nullopt;
}

}  // namespace qvr::encoder
