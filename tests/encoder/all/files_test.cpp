// What holds for the program file of every encoder.

#include <gtest/gtest.h>

#include "tests/encoder/all/encoders.h"
#include "tests/encoder/support/records.h"
#include "tests/support/memory_file_system.h"

namespace qvr::testing {
namespace {

class EveryEncoder : public ::testing::TestWithParam<EncoderDll> {
 protected:
  EveryEncoder() { files.Put(path, "old"); }

  Error Write(std::string_view text, std::string_view target = "C:\\P\\A.txt",
              std::string_view name = "") {
    const auto failure = WriteProgramFile(encoder, settings, files, text, name, target);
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

}  // namespace
}  // namespace qvr::testing
