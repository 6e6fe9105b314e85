// What holds for the program file of every encoder.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "tests/encoder/all/encoders.h"
#include "tests/encoder/support/records.h"
#include "tests/support/memory_file_system.h"

namespace qvr::testing {
namespace {

// Texts that fields of every kind take without refusing them: numbers, stars, blanks and words of
// the tables, so that each conversion sees some text that it converts and some that it passes over.
constexpr std::string_view kValues[] = {
    "0.1", "*",  "1",  "-0.5",  "",   "ZC",       "0.25", "G00", "?", "?3.", "M 14.",
    "XC",  "R1", "x5", "LINKS", "12", "UN 1H-20", "DRE",  "B#",  "0", "AUS", "RECHTS",
};

// Each type of line in turn, the head first, then lines of any type in a fixed random order, so
// that a tool sequence follows units of many types; and lines that no encoder takes between them.
std::string EveryLineProgram(const encoder::Encoder& encoder, const encoder::Settings& settings) {
  const auto line = [&](const encoder::LineEncoder& type, size_t variant) {
    std::string text = ComposeLine({});
    size_t value = variant;
    for (const encoder::Field& field : type.layout.fields) {
      WriteField(text, field.column, kValues[value++ % std::size(kValues)]);
    }
    // Marks beside two values in three.
    for (const encoder::Field& field : type.layout.fields) {
      for (const encoder::Mark& mark : field.marks) {
        if (++value % 3 != 0) text[mark.column] = mark.character;
      }
    }
    // Where a line code has several layouts, a word in a column may tell them apart.
    if (type.condition && !type.condition->words.empty()) {
      const std::vector<encoder::Word>& words = type.condition->words;
      WriteField(text, type.condition->column, words[variant % words.size()].TextIn(settings));
    }
    return Join({text, type.line_code, "\n"});
  };
  std::vector<const encoder::LineEncoder*> others;
  std::string program;
  for (const encoder::LineEncoder& type : encoder.lines) {
    if (type.line_code == encoder.head_code) {
      program = line(type, 0) + Separator() + program;
    } else {
      others.push_back(&type);
      program += line(type, 0);
    }
  }
  std::minstd_rand random;  // the same numbers on every platform
  for (size_t variant = 1; variant < 4 * others.size(); ++variant) {
    program += line(*others[random() % others.size()], variant);
    if (variant % 50 == 0) program += Line("0b00") + Line("ZZ00") + "*\n";
  }
  return program;
}

// 64-bit FNV-1a, which shows any change of the bytes.
uint64_t Digest(std::string_view bytes) {
  uint64_t digest = 0xCBF29CE484222325;
  for (const char c : bytes) digest = (digest ^ static_cast<uint8_t>(c)) * 0x100000001B3;
  return digest;
}

// Known-good files of that program, as their length and digest. A change that moves any of their
// bytes shows here; one that is meant to must say so by giving new figures.
struct KnownFile {
  std::string_view export_name;
  size_t size;
  uint64_t digest;
};

// clang-format off
constexpr KnownFile kKnownFiles[] = {
    // export            bytes  digest
    {"Bin640MTStart",    21484, 0x1D652C3EAED51F23},
    {"BinSmartTStart",   38052, 0x2F6B7445DD82075B},
    {"BinSmartMStart",   24652, 0x1C21E5D820AD9099},
    {"BinMatrixMStart",  24652, 0x3CF53EF7081CF530},
    {"Bin640MStart",     12250, 0x080739052BA49237},
    {"BinMplusStart",    12250, 0xEF03F30C2005ACDD},
    {"BinTplusStart",    13050, 0xEFFEBF7693F8C9A0},
    {"BinT2Start",        5002, 0xD9AF0EFE438B5CE7},
};
// clang-format on

class EveryEncoder : public ::testing::TestWithParam<EncoderDll> {
 protected:
  EveryEncoder() { files.Put(path, "old"); }

  Error Write(std::string_view text, std::string_view target = "C:\\P\\A.txt",
              std::string_view name = "") {
    const auto failure =
        WriteProgramFile(encoder::PreparedEncoder(encoder, settings), files, text, name, target);
    return failure ? failure->error : Error::kNone;
  }

  std::string Encoded(std::string_view text, std::string_view name = "") {
    EXPECT_EQ(Write(text, "C:\\P\\A.txt", name), Error::kNone);
    return *files.Read(path);
  }

  const encoder::Encoder encoder = GetParam().describe();
  const encoder::Settings settings = SettingsOf(encoder);
  const std::string program = FullProgram(encoder, 100);
  const std::string path = Join({"C:\\P\\A.", encoder.format.extension});
  MemoryFileSystem files;
};

INSTANTIATE_TEST_SUITE_P(, EveryEncoder, ::testing::ValuesIn(kEncoderDlls),
                         [](const auto& test) { return test.param.export_name; });

TEST_P(EveryEncoder, IgnoresLineEndsHeadersAndAnUnendedLine) {
  const std::string unended = program.substr(0, kLineWidth);
  EXPECT_EQ(Encoded(WithCrLf(Separator() + "\n" + program + "*\n") + unended), Encoded(program));
}

TEST_P(EveryEncoder, BeginsAnewAtAHeadLine) {
  const std::string head = Line(encoder.head_code);
  EXPECT_EQ(Encoded(program + head), Encoded(head));
}

// The file has room for records by the text's length, which lines as short as their code exceed
// many times over: none of their records may be lost.
TEST_P(EveryEncoder, TakesFarMoreLinesThanItsLengthSuggests) {
  const std::string head = Line(encoder.head_code);
  const size_t record_size = encoder.format.record_size;
  constexpr size_t kCopies = 300;
  // The records follow the header and a setup block, if the file has one; the head's comes first.
  size_t first_line_record = encoder.format.header_size + record_size;
  if (encoder.format.sections.front().content == encoder::Section::kSetupBlock) {
    first_line_record += 250;
  }
  int tried = 0;
  for (const encoder::LineEncoder& type : encoder.lines) {
    const std::string line = Join({type.line_code, "\n"});
    std::string alone, once, copies;
    // A line that gives one record and nothing else.
    if (type.line_code == encoder.head_code || EncodeProgram(encoder, settings, head, "", alone) ||
        EncodeProgram(encoder, settings, head + line, "", once) ||
        once.size() != alone.size() + record_size) {
      continue;
    }
    std::string program = head;
    for (size_t copy = 0; copy < kCopies; ++copy) program += line;
    ASSERT_FALSE(EncodeProgram(encoder, settings, program, "", copies)) << type.line_code;
    ASSERT_EQ(copies.size(), alone.size() + kCopies * record_size) << type.line_code;
    const std::string record = once.substr(first_line_record, record_size);
    for (size_t copy = 0; copy < kCopies; ++copy) {
      ASSERT_EQ(copies.substr(first_line_record + copy * record_size, record_size), record)
          << type.line_code << " " << copy;
    }
    if (++tried == 3) break;
  }
  EXPECT_EQ(tried, 3);
}

TEST_P(EveryEncoder, CutsTheNameToItsField) {
  const std::string file = Encoded(program, "ä\t" + std::string(100, 'x'));
  EXPECT_EQ(file.substr(79, 59), '\0' + ("ä\t" + std::string(54, 'x')) + '\1' + '\0');
}

TEST_P(EveryEncoder, TellsOfAFailureAndLeavesTheOldFile) {
  EXPECT_EQ(Write(Separator()), Error::kInvalidData);
  EXPECT_EQ(Write(program, "A."), Error::kInvalidName);
  EXPECT_EQ(Write(program, "C:\\none\\A.txt"), Error::kPathNotFound);
  if (encoder.format.sections.back().length_offset) {
    EXPECT_EQ(Write(FullProgram(encoder, 2100)), Error::kFileTooLarge);
  }
  for (const auto step : MemoryFileSystem::kStepsOfReplace) {
    files.Break(step);
    EXPECT_EQ(Write(program), Error::kAccessDenied);
    files.Repair();
  }
  EXPECT_EQ(files.Read(path), "old");
  EXPECT_EQ(files.file_count(), 1u);
}

TEST_P(EveryEncoder, WritesTheKnownFileOfAProgramOfEveryLine) {
  const auto known = std::ranges::find(kKnownFiles, std::string_view(GetParam().export_name),
                                       &KnownFile::export_name);
  ASSERT_NE(known, std::end(kKnownFiles));
  std::string file;
  const auto failure =
      EncodeProgram(encoder, settings, EveryLineProgram(encoder, settings), "EVERY LINE", file);
  ASSERT_FALSE(failure) << failure->reason;
  EXPECT_EQ(file.size(), known->size);
  EXPECT_EQ(Digest(file), known->digest);
}

// A readied encoder stores its rows' values without checking their places on every line, so a row
// beyond the room of a record is refused when it is readied. The room is that of the largest record
// of any control, whatever this encoder's record size; rows beyond the size are a fault of a table.
TEST(ReadiedEncoder, RefusesARowBeyondTheRoomOfARecord) {
  const auto with_row = [](encoder::Bytes bytes, encoder::Bit bit) {
    const encoder::Field row("A", {0, 5}, encoder::Conversion::Number(1, false), bytes, bit);
    return encoder::Encoder{.format = {.extension = "TST", .record_size = 8},
                            .head_code = "0100",
                            .lines = {{"0100", encoder::Layout{row}}}};
  };
  const encoder::Settings settings;
  const encoder::Encoder last_room = with_row({96, 4}, {99, 1});
  EXPECT_NO_THROW((encoder::PreparedEncoder{last_room, settings}));
  const encoder::Encoder value_beyond = with_row({97, 4}, {4, 1});
  EXPECT_THROW((encoder::PreparedEncoder{value_beyond, settings}), std::out_of_range);
  const encoder::Encoder bit_beyond = with_row({0, 4}, {100, 1});
  EXPECT_THROW((encoder::PreparedEncoder{bit_beyond, settings}), std::out_of_range);
}

}  // namespace
}  // namespace qvr::testing
