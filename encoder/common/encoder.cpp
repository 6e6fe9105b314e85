#include "encoder/common/encoder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace qvr::encoder {
namespace {

// The records of a program. Each is appended in one copy of a full record's room, whose rest the
// next record overwrites: a copy of the same length on every line needs no call of the C library,
// which costs more on Windows than the copy itself.
class RecordList {
 public:
  RecordList(size_t record_size, size_t expected_count) : record_size_(record_size) {
    Grow(expected_count * record_size);
  }

  void Append(const ProgramRecord& record) {
    if (room_ - size_ < ProgramRecord::kMaxSize) Grow(2 * room_);
    std::memcpy(&bytes_[size_], record.bytes().data(), ProgramRecord::kMaxSize);
    size_ += record_size_;
  }
  void Clear() { size_ = 0; }

  bool empty() const { return size_ == 0; }
  std::string_view bytes() const { return {bytes_.get(), size_}; }

 private:
  void Grow(size_t records_room) {
    const size_t room = records_room + ProgramRecord::kMaxSize;
    auto bytes = std::make_unique_for_overwrite<char[]>(room);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    room_ = room;
  }

  size_t record_size_;
  std::unique_ptr<char[]> bytes_;
  size_t room_ = 0;
  size_t size_ = 0;
};

struct Program {
  RecordList records;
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

// The key of a line's code. The code of almost every line is its last four characters, which are
// put together in one expression, and so read at once.
uint64_t LineCodeKey(std::string_view line) {
  if (line.size() < kLineCodeWidth) return CodeKey(line);
  const auto* code = reinterpret_cast<const uint8_t*>(line.data() + line.size() - kLineCodeWidth);
  return uint64_t{code[0]} << 32 | uint64_t{code[1]} << 24 | uint64_t{code[2]} << 16 |
         uint64_t{code[3]} << 8 | kLineCodeWidth;
}

using Step = PreparedEncoder::Step;
static_assert(sizeof(Step) <= 32, "two rows to a cache line");

// A number of a table in the few bits that a step has for it. No table of a control comes near
// their limits; one beyond them is broken.
template <typename Small>
Small Narrowed(auto value) {
  if (!std::in_range<Small>(value)) throw std::logic_error("a row of a layout too wide for a step");
  return static_cast<Small>(value);
}

// `tested` is the text by which the row's presence is judged.
bool Applies(const PreparedEncoder& prepared, const Step& step, std::string_view tested,
             const Line& line) {
  if (tested.empty() && step.absence != kNeverAbsent) return false;
  if (step.absence == kStarIsAbsent && Equals(tested, kStar)) return false;
  return step.condition_count == 0 ||
         std::ranges::all_of(prepared.ConditionsOf(step),
                             [&](const Condition& condition) { return condition.HoldsFor(line); });
}

// A number's text as the engine reads it: from its first character that is no blank to the end of
// its column. The blanks after it need no cutting, as a number ends before them, and a column of
// blanks gives an empty text, as its trimmed text is. Most fields are numbers, and cutting their
// blanks cost more than reading them.
std::string_view NumberText(const Line& line, Column column) {
  std::string_view text = line.Untrimmed(column);
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

// The text by which a number's presence is judged: it is blank, a star or neither, just as its
// trimmed text.
std::string_view PresenceOf(std::string_view number_text) {
  return number_text.starts_with(kStar) ? Trim(number_text) : number_text;
}

// Returns the reason if a field is refused.
std::optional<std::string> FillRecord(const PreparedEncoder& prepared,
                                      const PreparedEncoder::LineType& type, Line& line) {
  for (const Step& step : prepared.StepsOf(type)) {
    const bool is_number = step.kind == Conversion::Kind::kNumber;
    const std::string_view text =
        is_number ? NumberText(line, step.column()) : line.Text(step.column());
    const std::string_view tested = step.tested_apart ? line.Text(step.tested())
                                    : is_number       ? PresenceOf(text)
                                                      : text;
    if (!Applies(prepared, step, tested, line)) continue;
    std::string_view refusal;
    switch (step.kind) {
      case Conversion::Kind::kNumber:
        refusal = StoreDecimal(line.record, text, step.decimals, step.bytes());
        break;
      case Conversion::Kind::kCodes: {
        int value = 0;
        for (const PreparedEncoder::CodeText& code : prepared.CodesOf(step)) {
          if (Equals(code.text, text)) {
            value = code.value;
            break;
          }
        }
        line.record.StoreWithin(step.bytes(), value);
        break;
      }
      case Conversion::Kind::kFunction: {
        Cell cell = {line, text, step.bytes()};
        step.field->conversion.function()(cell);
        refusal = cell.refusal;
        break;
      }
    }
    if (!refusal.empty()) return Join({step.field->title, " \"", Trim(text), "\" ", refusal});
    // A row without a bit has a mask of 0, which sets nothing, and costs less than telling it
    // apart.
    line.record.SetWithin(step.bit_index, step.bit_mask);
    if (!step.has_marks) continue;
    for (const Mark& mark : step.field->marks) {
      if (line.Untrimmed({mark.column, 1}).starts_with(mark.character)) line.record.Set(mark.bit);
    }
  }
  return std::nullopt;
}

std::optional<Failure> EncodeLines(const PreparedEncoder& prepared, std::string_view text,
                                   Program& program) {
  const FileFormat& format = prepared.encoder.format;
  // One record serves every line in turn.
  ProgramRecord record(format.record_size, format.byte_order);
  std::string_view line_text;
  for (size_t number = 1; TakeLine(text, line_text); ++number) {
    record.Reset();
    Line line = {line_text, prepared.settings, record, program.unit, program.tool_list};
    const PreparedEncoder::LineType* type = prepared.Find(line);
    if (!type) continue;

    if (type->begins_program) {
      program.records.Clear();
      program.tool_list.clear();
    }
    // A record begins with the two bytes of its line code; a layout may put a number in the second.
    record.Store(Byte(0), type->type);
    record.Store(Byte(1), type->type >> 8);
    if (const std::optional<std::string> reason = FillRecord(prepared, *type, line)) {
      return Failure{Error::kInvalidData, Join({"line ", std::to_string(number), ": ", *reason})};
    }
    program.records.Append(record);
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
  file.reserve(file.size() + kSetupBlockSize + program.records.bytes().size() +
               program.tool_list.size());
  for (const auto& [content, length_offset] : format.sections) {
    const size_t start = file.size();
    if (content == Section::kSetupBlock) file += SetupBlock();
    if (content == Section::kRecords) file += program.records.bytes();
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

PreparedEncoder::PreparedEncoder(const Encoder& described, const Settings& given)
    : encoder(described), settings(given) {
  // A line's record is kept in, and copied from, room of the largest size.
  if (encoder.format.record_size > ProgramRecord::kMaxSize) {
    throw std::logic_error("a record larger than any control's");
  }
  const uint64_t head_key = CodeKey(encoder.head_code);
  for (const LineEncoder& line : encoder.lines) {
    if (line.line_code.size() > kLineCodeWidth) continue;  // no line has such a code
    const uint64_t key = CodeKey(line.line_code);
    const Condition* condition = line.condition ? &*line.condition : nullptr;
    types_.push_back({key, LineTypeOf(line.line_code), key == head_key, condition, steps_.size(),
                      line.layout.fields.size()});
    for (const Field& field : line.layout.fields) {
      // The engine stores a row's value and sets its bit without checking them on each line.
      ProgramRecord::CheckRoomFor(field.bytes);
      ProgramRecord::CheckRoomFor(field.bit);
      const Conversion& conversion = field.conversion;
      const Column tested = field.given_by.value_or(field.column);
      steps_.push_back({.field = &field,
                        .first_code = Narrowed<uint32_t>(codes_.size()),
                        .code_count = Narrowed<uint16_t>(conversion.codes().size()),
                        .first_condition = Narrowed<uint16_t>(conditions_.size()),
                        .column_start = Narrowed<uint8_t>(field.column.start),
                        .column_width = Narrowed<uint8_t>(field.column.width),
                        .tested_start = Narrowed<uint8_t>(tested.start),
                        .tested_width = Narrowed<uint8_t>(tested.width),
                        .bytes_first = Narrowed<uint8_t>(field.bytes.first),
                        .bytes_count = Narrowed<uint8_t>(field.bytes.count),
                        .bit_index = Narrowed<uint8_t>(
                            ProgramRecord::IndexOf(field.bit, encoder.format.byte_order)),
                        .bit_mask = Narrowed<uint8_t>(field.bit.mask),
                        .decimals = Narrowed<int8_t>(DecimalsOf(conversion.ScaleIn(settings))),
                        .kind = conversion.kind(),
                        .absence = field.absence,
                        .tested_apart = field.given_by.has_value(),
                        .condition_count = Narrowed<uint8_t>(field.conditions.size()),
                        .has_marks = !field.marks.empty()});
      std::ranges::copy(field.conditions, std::back_inserter(conditions_));
      for (const Code& code : conversion.codes()) {
        codes_.push_back({code.word.TextIn(settings), code.value});
      }
    }
  }
  // Layouts of one code keep their order, since the first whose condition holds takes a line.
  std::ranges::stable_sort(types_, {}, &LineType::key);

  first_of_key_.assign(std::bit_ceil(2 * types_.size() + 1), -1);
  slot_bits_ = std::countr_zero(first_of_key_.size());
  for (size_t index = 0; index < types_.size(); ++index) {
    if (index > 0 && types_[index].key == types_[index - 1].key) continue;
    size_t slot = SlotOf(types_[index].key);
    while (first_of_key_[slot] >= 0) slot = (slot + 1) & (first_of_key_.size() - 1);
    first_of_key_[slot] = static_cast<int>(index);
  }
}

const PreparedEncoder::LineType* PreparedEncoder::Find(const Line& line) const {
  const uint64_t key = LineCodeKey(line.text);
  for (size_t slot = SlotOf(key); first_of_key_[slot] >= 0;
       slot = (slot + 1) & (first_of_key_.size() - 1)) {
    auto type = types_.begin() + first_of_key_[slot];
    if (type->key != key) continue;
    for (; type != types_.end() && type->key == key; ++type) {
      if (!type->condition || type->condition->HoldsFor(line)) return &*type;
    }
    return nullptr;
  }
  return nullptr;
}

Settings LoadSettings(const Encoder& encoder, FileSystem& files, Loader& loader) {
  if (!encoder.keyword_id_base) return {};
  const CommonSettings common = ReadConfiguration(files);
  return {.keywords = LoadKeywordTexts(loader, common, *encoder.keyword_id_base),
          .length_unit_factor = EqualsIgnoringCase(Trim(common.spec), "MM") ? 1 : 10};
}

std::optional<Failure> EncodeProgram(const PreparedEncoder& prepared, std::string_view text,
                                     std::string_view name, std::string& file) {
  const FileFormat& format = prepared.encoder.format;
  Program program = {RecordList(format.record_size, text.size() / kLineWidth)};
  if (auto failure = EncodeLines(prepared, text, program)) return failure;
  return AssembleProgramFile(format, program, name, file);
}

std::optional<Failure> EncodeProgram(const Encoder& encoder, const Settings& settings,
                                     std::string_view text, std::string_view name,
                                     std::string& file) {
  return EncodeProgram(PreparedEncoder(encoder, settings), text, name, file);
}

std::optional<Failure> WriteProgramFile(const PreparedEncoder& prepared, FileSystem& files,
                                        std::string_view text, std::string_view name,
                                        std::string_view target) {
  const std::string_view extension = prepared.encoder.format.extension;
  if (target.size() < extension.size() || target.find('\0') != std::string_view::npos) {
    return Failure{Error::kInvalidName, Join({"\"", target, "\" is no path for a program file"})};
  }
  std::string file;
  if (auto failure = EncodeProgram(prepared, text, name, file)) return failure;

  const std::string path = Join({Left(target, target.size() - extension.size()), extension});
  const Error error = files.Replace(path, file);
  if (error != Error::kNone) return Failure{error, "cannot write " + path};
  return std::nullopt;
}

}  // namespace qvr::encoder
