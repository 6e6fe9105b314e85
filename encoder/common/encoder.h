// The engine behind every encoder: it turns a program's text into the control's program file.
#pragma once

#include <optional>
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

struct Failure {
  Error error;
  std::string reason;
};

// Puts the bytes of the program file into `file`, or says why the program cannot be represented.
std::optional<Failure> EncodeProgram(const Encoder& encoder, const Settings& settings,
                                     std::string_view text, std::string_view name,
                                     std::string& file);

// Writes the program file to the target path, whose last three characters become the extension.
// After a failure a file that was there is as it was.
std::optional<Failure> WriteProgramFile(const Encoder& encoder, const Settings& settings,
                                        FileSystem& files, std::string_view text,
                                        std::string_view name, std::string_view target);

}  // namespace qvr::encoder
