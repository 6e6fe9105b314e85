#include <gtest/gtest.h>

#include "tests/encoder/all/encoders.h"
#include "tests/encoder/support/records.h"
#include "tests/support/installation.h"

namespace qvr::testing {
namespace {

TEST(EveryEncoderDll, WritesWhatItsTablesGiveOrSetsTheLastError) {
  for (const EncoderDll& dll : kEncoderDlls) {
    SCOPED_TRACE(dll.file);
    const encoder::Encoder encoder = dll.describe();
    const std::string program = FullProgram(encoder, 100);
    const std::string path = Join({"C:\\QVR\\A.", encoder.format.extension});
    std::string expected;
    ASSERT_FALSE(EncodeProgram(encoder, SettingsOf(encoder), program, "NAME", expected));

    Installation installation;
    installation.Put("C:\\QVR\\A.MAZ", "the user's own");
    const auto library = installation.Load(dll.file);
    for (int call = 0; call < 2; ++call) {
      EXPECT_EQ(library->Call(dll.export_name, {program, "NAME", "C:\\QVR\\A.txt"}), Error::kNone);
      EXPECT_EQ(installation.files.Read(path), expected);
    }
    EXPECT_EQ(library->Call(dll.export_name, {"", "", path}), Error::kInvalidData);
    EXPECT_EQ(library->Call(dll.export_name, {program, "", "C:\\no\\A.txt"}), Error::kPathNotFound);
    EXPECT_EQ(installation.files.Read(path), expected);
    EXPECT_EQ(installation.files.Read("C:\\QVR\\A.MAZ"), "the user's own");
  }
}

}  // namespace
}  // namespace qvr::testing
