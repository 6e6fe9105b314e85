// The engine behind every encoder: it turns a program's text into the control's program file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/file_system.h"
#include "encoder/common/layout.h"

namespace qvr::encoder {

// A stretch of the program file after its header.
struct Section {
  enum Content { kSetupBlock, kRecords, kToolList };

  Content content;
  std::optional<size_t> length_offset;  // where the header holds its length, in 16 bits
};

struct FileFormat {
  std::string_view extension;
  int id;
  size_t header_size;
  size_t record_size;
  ByteOrder byte_order = ByteOrder::kLittleEndian;  // of the records; never of the header
  std::vector<Section> sections;
};

struct LineEncoder {
  std::string_view line_code;
  Layout layout;
  std::optional<Condition> condition;  // where a line code has several layouts, or at times none
};

using LineEncoders = std::vector<LineEncoder>;

LineEncoders operator+(LineEncoders first, LineEncoders second);

// All that tells one control's encoder from another's.
struct Encoder {
  FileFormat format;
  std::string_view head_code;  // the line that begins a program, and drops what came before it
  LineEncoders lines;          // a line that none of them takes gives no record
  std::optional<int> keyword_id_base;  // set if it reads the configuration and the keywords
};

Settings LoadSettings(const Encoder& encoder, FileSystem& files, Loader& loader);

// An encoder readied for one set of settings: a line finds its layouts by a number, and each row
// has at hand what encoding needs of it, such as its scale or the texts of its words. Readying
// costs about as much as encoding a few hundred lines, so an export keeps one between calls. It
// refers to the encoder and the settings, which must outlive it.
class PreparedEncoder {
 public:
  PreparedEncoder(const Encoder& encoder, const Settings& settings);
  // It would outlive them.
  PreparedEncoder(Encoder&&, const Settings&) = delete;
  PreparedEncoder(const Encoder&, Settings&&) = delete;
  PreparedEncoder(Encoder&&, Settings&&) = delete;
  PreparedEncoder(const PreparedEncoder&) = delete;
  PreparedEncoder& operator=(const PreparedEncoder&) = delete;

  // A row of a layout, in a few bytes: the lines of a program take turns among many layouts, and
  // each of their rows is read for every line, so that the rows of all should stay in the cache.
  struct Step {
    Column column() const { return {column_start, column_width}; }
    Column tested() const { return {tested_start, tested_width}; }
    Bytes bytes() const { return {bytes_first, bytes_count}; }

    const Field* field;   // for its title, its conversion if a function, and its marks
    uint32_t first_code;  // of a code list
    uint16_t code_count;
    uint16_t first_condition;
    uint8_t column_start;
    uint8_t column_width;
    uint8_t tested_start;  // the column whose text tells whether the row applies
    uint8_t tested_width;
    uint8_t bytes_first;
    uint8_t bytes_count;
    uint8_t bit_index;  // of the presence bit's byte in the record's byte order
    uint8_t bit_mask;
    int8_t decimals;  // of a number, in these settings
    Conversion::Kind kind;
    Absence absence;
    bool tested_apart;
    uint8_t condition_count;
    bool has_marks;
  };

  // A word of a code list, in these settings.
  struct CodeText {
    std::string_view text;
    int value;
  };

  // The layouts of one line code, in the order of the encoder's list.
  struct LineType {
    uint64_t key;  // of the line code
    int type;
    bool begins_program;
    const Condition* condition;  // none if the layout takes every line of its code
    size_t first_step;
    size_t step_count;
  };

  // The first of the line's layouts whose condition holds, if any.
  const LineType* Find(const Line& line) const;

  std::span<const Step> StepsOf(const LineType& type) const {
    return {steps_.data() + type.first_step, type.step_count};
  }
  std::span<const CodeText> CodesOf(const Step& step) const {
    return {codes_.data() + step.first_code, step.code_count};
  }
  std::span<const Condition> ConditionsOf(const Step& step) const {
    return {conditions_.data() + step.first_condition, step.condition_count};
  }

  const Encoder& encoder;
  const Settings& settings;

 private:
  size_t SlotOf(uint64_t key) const {
    // Fibonacci hashing: the high bits of the key times 2^64 over the golden ratio.
    return slot_bits_ == 0 ? 0
                           : static_cast<size_t>((key * 0x9E3779B97F4A7C15) >> (64 - slot_bits_));
  }

  std::vector<LineType> types_;  // by key; those of one key in the order of the list
  // The index of the first type of each key, or -1, at the key's hash or after it: every line is
  // looked up, and a hash finds most at the first try.
  std::vector<int> first_of_key_;
  int slot_bits_ = 0;  // of an index into it
  std::vector<Step> steps_;
  std::vector<CodeText> codes_;
  std::vector<Condition> conditions_;  // of the rows, side by side for the same reason
};

struct Failure {
  Error error;
  std::string reason;
};

// Puts the bytes of the program file into `file`, or says why the program cannot be represented.
std::optional<Failure> EncodeProgram(const PreparedEncoder& prepared, std::string_view text,
                                     std::string_view name, std::string& file);
std::optional<Failure> EncodeProgram(const Encoder& encoder, const Settings& settings,
                                     std::string_view text, std::string_view name,
                                     std::string& file);

// Writes the program file to the target path, whose last three characters become the extension.
// After a failure a file that was there is as it was.
std::optional<Failure> WriteProgramFile(const PreparedEncoder& prepared, FileSystem& files,
                                        std::string_view text, std::string_view name,
                                        std::string_view target);

}  // namespace qvr::encoder
