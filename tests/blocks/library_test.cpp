/*
 * Writes block templates to the work file through a fake platform and checks the resulting text,
 * failures, cancelling and chooser captions. The fixture is also the platform, so files, loader
 * and user are shared between the test and the code under test. A test changes the library or
 * strings first and then writes or renders, because LoadTexts reads both again at each call.
 */
#include <gtest/gtest.h>

#include "core/paths.h"
#include "tests/blocks/libraries.h"
#include "tests/support/lines.h"
#include "tests/support/test_platform.h"

namespace qvr::blocks {
namespace {

using testing::Line;
using testing::MemoryFileSystem;
using testing::Separator;

class BlockLibraryTest : public ::testing::Test, public testing::TestPlatform {
 protected:
  // A test may end with its chooser still open, as the captions test does. The lambda behind it
  // assigns to this fixture, so it has to finish before the members are destroyed.
  void TearDown() override { user.CloseAll(); }

  Texts LoadTexts() { return LoadLanguageTexts(library, files, loader); }

  bool Write(Caller caller, int type) {
    return WriteBlockTemplate(platform(), library, LoadTexts(), caller, type);
  }

  // The result is assigned when Write returns, so it holds the previous value until a click or key
  // has ended the chooser.
  void OpenChooser() {
    user.Start([this] { written = Write(Caller::kHost, kAskTheUser); });
  }

  // SplitBlock strips the line end, so it is put back to match what Line builds. The views point
  // into the temporary rendered text, which is why the join happens in the same statement.
  std::string LineOf(std::string_view unit_code, size_t index) {
    return Join({SplitBlock(library.Template(unit_code).Render(LoadTexts())).at(index), "\n"});
  }

  BlockLibrary library = SmartMLibrary();
  // A reference into the loader: assigning to it replaces the German table that the next LoadTexts
  // sees.
  std::map<int, std::string>& strings = loader.string_tables[testing::FakeLoader::kGerman];
  const std::string file = WorkFilePath("BAU.MBA");
  std::optional<bool> written;
};

TEST_F(BlockLibraryTest, TheFileIsWindowsTextThatEndsWithAStar) {
  ASSERT_TRUE(Write(Caller::kAddIn, 4));
  // clang-format off
  EXPECT_EQ(files.Read(file), WithCrLf(Join({
      Separator(),
      Line("0000", {{0, "ENr."}, {8, "EINH"}, {17, "KONT."}, {27, "NUMMER"}, {37, "ATC"},
                    {47, "FESTE POS TEIL Nr."}, {77, "AUSF."}}),
      Line("0400", {{0, "1"}, {8, "ENDE"}, {17, "0"}, {27, "0"}, {37, "0"}, {77, "*"}}),
      "*\n",
  })));
  // clang-format on
}

TEST_F(BlockLibraryTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  files.Put(file, "old");
  for (const auto step : MemoryFileSystem::kStepsOfReplace) {
    files.Break(step);
    EXPECT_FALSE(Write(Caller::kHost, 1));
    files.Repair();
    EXPECT_EQ(files.Read(file), "old");
    // A count of one shows that no draft stays behind beside the old file.
    EXPECT_EQ(files.file_count(), 1u);
  }
}

TEST_F(BlockLibraryTest, ACancelledChooserWritesNothingEvenAfterAChoice) {
  OpenChooser();
  user.Click(17008);
  // The first round leaves true behind, so the false below has to come from the cancelled second
  // round.
  EXPECT_EQ(written, true);

  files.Put(file, "old");
  OpenChooser();
  user.Press(ui::Key::kEscape);
  EXPECT_EQ(written, false);
  EXPECT_EQ(files.Read(file), "old");
}

TEST_F(BlockLibraryTest, CaptionsComeFromTheLanguageLibraryWhereItHasThem) {
  library = T640Library();
  // An entry that is present but empty counts as missing: 1303 is blank here, and control 30003
  // keeps its German caption.
  strings = {{1339, "Cycles"}, {1344, "Bar"}, {1368, "LFT"}, {1303, ""}};
  OpenChooser();
  EXPECT_EQ(user.Title(), "Cycles");
  EXPECT_EQ(user.Text(30048), "Bar");
  EXPECT_EQ(user.Text(30033), "LFT");
  EXPECT_EQ(user.Text(30003), "Ende");
}

TEST_F(BlockLibraryTest, EachMillingControlReadsItsOwnKeywordsAndHeaderLines) {
  const std::pair<BlockLibrary, int> controls[] = {
      {SmartMLibrary(), 16000}, {M32Library(), 12000}, {M640Library(), 14000}};
  for (const auto& [control, id_base] : controls) {
    library = control;
    const std::string header = Line("0000", {{0, "FIG"}});
    // The offsets are the same for each control and the base differs: with 16000 the header is
    // string 16050 and the keyword 16083.
    strings = {{id_base + 50, header}, {id_base + 83, "LINE"}};
    EXPECT_EQ(LineOf("5200", 5), header) << id_base;
    EXPECT_EQ(LineOf("5200", 6), Line("C200", {{1, "1"}, {7, "LINE"}})) << id_base;
  }
}

TEST_F(BlockLibraryTest, ALongTextIsCutAtTheNextValueOrTheLineCode) {
  // The first text starts at column 6 and the next value at 17, so 11 characters of it remain.
  // With no value behind it, a text runs up to the line code at column 131, which leaves 125. CR
  // and LF become one blank each.
  strings = {{1304, "SUBPROGRAM CALLED"}, {1309, std::string(200, 'x')}, {1308, "A\r\nB"}};
  EXPECT_EQ(LineOf("0500", 2),
            Line("0500", {{0, "1"}, {6, "SUBPROGRAM "}, {17, "0"}, {27, "*"}, {37, "0"}}));
  EXPECT_EQ(LineOf("0B00", 2), Line("0B00", {{0, "1"}, {6, std::string(125, 'x')}}));
  EXPECT_EQ(LineOf("0A00", 2), Line("0A00", {{0, "1"}, {6, "A  B"}}));
}

TEST_F(BlockLibraryTest, AMalformedHeaderLineStillGivesAWholeLine) {
  // The texts lack the code, the width or the line end, or run past the line code at 140 columns.
  // Each is brought back to the same padded line with the code 0000 in its place.
  for (const std::string& text :
       {std::string("UNo."), std::string("UNo.0000"), std::string("UNo.\r\n"),
        Fit("UNo.", 131) + "0000", Fit("UNo.", 140) + "too far0000\n"}) {
    strings = {{16010, text}};
    EXPECT_EQ(LineOf("0B00", 1), Line("0000", {{0, "UNo."}})) << text;
  }
}

}  // namespace
}  // namespace qvr::blocks
