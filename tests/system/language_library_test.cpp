// A language library is made by translators, and its texts may hold line ends and tabs. Where such
// a text is written into a block, the block must still have one program line for each row.

#include <gtest/gtest.h>

#include "tests/support/installation.h"
#include "tests/support/lines.h"
#include "tests/support/user.h"

namespace qvr::testing {
namespace {

const std::string kTitles = Line("0000", {{0, "ENr."}});

std::string CommonUnit(std::string_view mode) {
  return kTitles + Line("0100", {{44, mode}, {60, "*"}, {73, "*"}, {83, "*"}});
}

// Edits the Matrix M's common unit to the mode that asks for offsets, which brings their group.
std::optional<std::string> ChooseOffsetMode(Installation& installation, std::string_view mode) {
  const std::unique_ptr<Library> editor = installation.Load("QVR_MMA_Edit.dll");
  std::optional<std::string> result;
  User user;
  user.Start(
      [&] { result = editor->CallForText("EditMatrixMStart", {CommonUnit("AUS") + Separator()}); });
  user.ChooseRow(21000, 1);
  user.Choose(21110, mode);
  user.Ok();
  user.Ok();
  return result;
}

std::optional<std::string> Encode(Installation& installation, const std::string& program) {
  const std::string target = "C:\\QVR\\A.txt";
  installation.Load("QVR_Txt_MMA.dll")->Call("BinMatrixMStart", {program, "A", target});
  return installation.files.Read("C:\\QVR\\A.PBD");
}

TEST(LanguageLibrary, BreaksNoProgramLineOfTheMatrixM) {
  Installation installation;
  installation.InstallEnglish({{15040, "OFS\tX\nY"}, {15053, "KOR\r\nREKT"}});

  const std::optional<std::string> edited = ChooseOffsetMode(installation, "KOR  REKT");
  const std::string expected = CommonUnit("KOR  REKT") + Line("0000", {{0, "OFS X Y"}}) +
                               Line("A000", {{1, "1"}}) + Separator();
  ASSERT_EQ(edited, expected);
  for (const std::string_view line : SplitBlock(*edited)) EXPECT_EQ(line.size(), 135u);

  // The encoder knows the blanked word as the editor wrote it: the file is that of the German one.
  const std::optional<std::string> file = Encode(installation, *edited);
  installation.Put("C:\\QVR\\QVR.cfg", "[Common]\r\nLang|DEU\r\n[Ende]\r\n");
  const std::string german =
      CommonUnit("KORREKT") + Line("0000", {{0, "OFS"}}) + Line("A000", {{1, "1"}}) + Separator();
  ASSERT_TRUE(file);
  EXPECT_EQ(file, Encode(installation, german));
  EXPECT_NE(file, Encode(installation, CommonUnit("AUS") + Line("A000", {{1, "1"}})));
}

}  // namespace
}  // namespace qvr::testing
