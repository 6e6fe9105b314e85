/*
 * Covers replacing a file, reading the configuration and the machine list, and loading keyword
 * texts, all against a file system and loader in memory. The readers report no error for odd
 * input: they skip what they cannot use and keep the default or German value. The cases therefore
 * compare the final settings and not a status.
 */
#include <gtest/gtest.h>

#include "core/configuration.h"
#include "core/keywords.h"
#include "tests/support/fake_loader.h"
#include "tests/support/memory_file_system.h"

namespace qvr::testing {
namespace {

TEST(Replace, LeavesTheOldFileAndNothingElseWhenAStepFails) {
  for (const auto step : MemoryFileSystem::kStepsOfReplace) {
    MemoryFileSystem files;
    files.Put("C:\\P\\A.T6I", "old");
    files.Break(step);
    EXPECT_EQ(files.Replace("C:\\P\\A.T6I", "new"), Error::kAccessDenied);
    EXPECT_EQ(files.Read("C:\\P\\A.T6I"), "old");
    // The old file alone remains, so a failed step also has to clear away its draft.
    EXPECT_EQ(files.file_count(), 1u);
  }
}

TEST(Replace, SparesAFileThatHasTheNameOfItsDraft) {
  MemoryFileSystem files;
  // This is the name the draft of C:\P\A would take. Replace has to pick another, or the user's
  // file would be overwritten.
  files.Put("C:\\P\\A.~0", "the user's");
  EXPECT_EQ(files.Replace("C:\\P\\A", "new"), Error::kNone);
  EXPECT_EQ(files.Read("C:\\P\\A"), "new");
  EXPECT_EQ(files.Read("C:\\P\\A.~0"), "the user's");
}

TEST(Configuration, TakesExactKeysFromTheCommonSection) {
  // In the third case Lang stands before the section, lang has the wrong case, the first Spec has
  // no bar and the second follows [Ende], so the defaults stay. In the fourth the later Lang wins,
  // the value starts after the first bar and keeps the second, and the trailing blank survives.
  // The last text is built with its length of 16, because its NUL bytes would otherwise end it at
  // once.
  const struct {
    std::string file;
    const char* lang;
    const char* spec;
  } kCases[] = {
      {"", "DEU", "MM"},
      {"[Common]\r\nLang|ENG\r\nSpec|INCH\r\n[Ende]\r\n", "ENG", "INCH"},
      {"Lang|ENG\n[Common]\nlang|ENG\nSpec\n[Ende]\nSpec|INCH\n", "DEU", "MM"},
      {"[Common]\nLang|DEU\nLang|ENG|x\nSpec|MM ", "ENG|x", "MM "},
      {std::string("\0\xFF|\n[Common]\n\0|\0", 16), "DEU", "MM"},
  };
  for (const auto& c : kCases) {
    MemoryFileSystem files;
    files.Put("C:\\QVR\\QVR.cfg", c.file);
    const CommonSettings settings = ReadConfiguration(files);
    EXPECT_EQ(settings.lang, c.lang) << c.file;
    EXPECT_EQ(settings.spec, c.spec) << c.file;
  }
}

TEST(MachineList, AddsUpSectionsToAHundredMachines) {
  MemoryFileSystem files;
  EXPECT_TRUE(ReadMachineList(files, "C:\\list").empty());

  // Both sections count, and X|Y between them does not. A line without a bar gives a machine with
  // an empty name.
  std::string list = "[Maschinen]\r\nB|D:\\B\\\r\n[Ende]\r\nX|Y\r\n[Maschinen]\nD:\\A\\\n";
  files.Put("C:\\list", list);
  EXPECT_EQ(ReadMachineList(files, "C:\\list"), (MachineList{{"B", "D:\\B\\"}, {"", "D:\\A\\"}}));

  // The second section was left open, so the added lines belong to it: 2 + 200 machines are cut to
  // 100.
  for (int i = 0; i < 200; ++i) list += "M|D:\\\n";
  files.Put("C:\\list", list);
  EXPECT_EQ(ReadMachineList(files, "C:\\list").size(), 100u);
}

TEST(TextTable, FallsBackToGermanSlotBySlot) {
  FakeLoader loader;
  // The slot is the string number less the base 16000, so 16051 fills slot 51.
  loader.string_tables[FakeLoader::kEnglish] = {{16001, "header"}, {16051, "OFF"}, {16052, ""}};
  const TextTable english = LoadKeywordTexts(loader, {.lang = "ENG"}, 16000);
  EXPECT_EQ(english[1], "header");
  EXPECT_EQ(english[2], "");
  EXPECT_EQ(english[51], "OFF");
  // String 16052 exists but is empty, which falls back like a missing one.
  EXPECT_EQ(english[52], "5*2");
  // The language is matched with its case, so eng selects German.
  EXPECT_EQ(LoadKeywordTexts(loader, {.lang = "eng"}, 16000)[51], "AUS");
}

// A keyword is written into a field, and a header line is a row of its own: neither may split it.
TEST(TextTable, KeepsLineEndsAndTabsOutOfProgramLines) {
  FakeLoader loader;
  loader.string_tables[FakeLoader::kEnglish] = {{16001, "OFS\tX\nY0000\r\n"},
                                                {16002, "\n\nZ\n"},
                                                {16051, "OF\r\nF"},
                                                {16052, "5\t2\n"},
                                                {1401, "Line\tone\r\n"}};
  const TextTable keywords = LoadKeywordTexts(loader, {.lang = "ENG"}, 16000);
  // Each tab or line end inside becomes one blank. A header line loses its trailing line ends,
  // while a keyword, as in slot 52, turns them into blanks.
  EXPECT_EQ(keywords[1], "OFS X Y0000");
  EXPECT_EQ(keywords[2], "  Z");
  EXPECT_EQ(keywords[51], "OF  F");
  EXPECT_EQ(keywords[52], "5 2 ");

  TextTable shown;
  shown.LoadLanguageTexts(loader, {.lang = "ENG"}, {1, 1, 1401});
  // LoadLanguageTexts alone leaves a text as it is; the replacing belongs to the keyword texts.
  EXPECT_EQ(shown[1], "Line\tone\r\n");
}

}  // namespace
}  // namespace qvr::testing
