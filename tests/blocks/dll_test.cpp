/*
 * Loads the block DLLs and calls their two exports, either with a type number or with 0 for the
 * chooser, which a simulated user then operates. The expected file comes from the library
 * description linked into the test, so DLL and description must agree. TakeTemplate removes the
 * file after comparing it, so that a later check cannot pass on an old one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/paths.h"
#include "tests/blocks/libraries.h"
#include "tests/support/installation.h"
#include "tests/support/user.h"

namespace qvr::blocks {
namespace {

class BlockDll : public ::testing::Test, public testing::Installation {
 protected:
  // A failed assertion can end a test with a dialog still open; it is closed here, while the DLL
  // is still loaded.
  void TearDown() override { user.CloseAll(); }

  void OpenChooser(const char* name) {
    // `result` is set only when the export returns, so it means nothing until a click or Cancel
    // has closed the chooser.
    user.Start([this, name] { result = dll->CallWithNumber(name, 0); });
  }

  // Checks that the file holds the template of this unit type, and removes it.
  void TakeTemplate(const KnownLibrary& known, int unit_type) {
    char code[5];
    // Type 0x0B gives "0B00", which with its final null fills the five characters. The mask keeps
    // a negative type from printing as eight digits.
    std::snprintf(code, sizeof code, "%02X00", unit_type & 0xFF);
    EXPECT_EQ(files.Read(WorkFilePath(known.file)),
              WithCrLf(known.describe().Template(code).Render() + "*\n"));
    files.Remove(WorkFilePath(known.file));
  }

  std::unique_ptr<Library> dll;
  std::optional<int> result;
  testing::User user;
};

TEST_F(BlockDll, EveryButtonWritesItsTemplate) {
  size_t pressed = 0;
  for (const KnownLibrary& known : kLibraries) {
    dll = Load(known.dll);
    for (const ButtonRun& run : known.buttons) {
      for (ui::ControlId id = run.first_id; id <= run.last_id; ++id, ++pressed) {
        SCOPED_TRACE(Join({known.dll, " ", std::to_string(id)}));
        OpenChooser("Baustein");
        user.Click(id);
        ASSERT_TRUE(user.ProgramHasReturned());
        EXPECT_EQ(result, 1);
        // The type advances with the id: 17004 is the second button of the run that starts at
        // 17003 with 0x05, so it gives 0x06.
        TakeTemplate(known, run.first_unit_type + id - run.first_id);
      }
    }
  }
  // Three milling libraries with 38 buttons each, one with 47 and one with 25. A run lost from the
  // tables would show here.
  EXPECT_EQ(pressed, 186u);
}

TEST_F(BlockDll, AnAddInsChooserOffersOnlyUnitsWithGeometry) {
  for (const KnownLibrary& known : kLibraries) {
    SCOPED_TRACE(known.dll);
    dll = Load(known.dll);
    OpenChooser("BauVava");
    EXPECT_EQ(user.DialogId(), known.dialog_id);
    EXPECT_EQ(user.Text(known.first_group), "Sonstige Zyklen");
    for (const ButtonRun& run : known.buttons) {
      for (ui::ControlId id = run.first_id; id <= run.last_id; ++id) {
        EXPECT_EQ(user.IsEnabled(id), run.for_add_ins) << id;
      }
    }
    user.Cancel();
    EXPECT_EQ(result, 0);
  }
}

TEST_F(BlockDll, OnlyTheKnownTypesWriteAndReportATemplate) {
  for (const KnownLibrary& known : kLibraries) {
    dll = Load(known.dll);
    for (const std::string name : {"Baustein", "BauVava"}) {
      for (const int type : {1, 2, 4, 5, 7, 12, 32, -1}) {
        SCOPED_TRACE(Join({known.dll, " ", name, " ", std::to_string(type)}));
        // Type 1 is written by both exports, 12 only where there is indexing, and the end type
        // only by BauVava. 0 is not in the list because it opens the chooser.
        const bool writes = type == 1 || (type == 12 && known.has_indexing) ||
                            (type == known.end_type && name == "BauVava");
        EXPECT_EQ(dll->CallWithNumber(name, type), writes ? 1 : 0);
        if (writes) TakeTemplate(known, type);
        EXPECT_TRUE(std::filesystem::is_empty(WorkFilePath("")));
      }
    }
  }
}

TEST_F(BlockDll, TheWorkFolderIsNotCreated) {
  std::filesystem::remove(QvrPath("TMP"));
  EXPECT_EQ(Load("QVR_T64_Bau.dll")->CallWithNumber("Baustein", 1), 0);
  EXPECT_FALSE(files.IsFolder(QvrPath("TMP")));
}

TEST_F(BlockDll, TheLanguageIsThatOfTheFirstCall) {
  dll = Load("QVR_M64_Bau.dll");
  // Installed after loading but before the first call, so the test fails if the DLL settles its
  // language on loading.
  InstallEnglish({{1311, "DRILLING"}, {14122, "DRILL Ø"}});
  EXPECT_EQ(dll->CallWithNumber("Baustein", 1), 1);
  files.Remove(QvrPath("QVR.cfg"));

  OpenChooser("BauVava");
  EXPECT_EQ(user.Text(17010), "DRILLING");
  // The English installation has no text for this one, so it stays German.
  EXPECT_EQ(user.Text(21003), "Flächenbearbeitung");
  user.Click(17010);
  const std::string block = files.Read(WorkFilePath("BAU.MBA")).value();
  EXPECT_EQ(ReadField(SplitBlock(block).at(2), {6, 11}), "DRILLING");
  EXPECT_EQ(ReadField(SplitBlock(block).at(5), {6, 14}), "DRILL Ø");
}

}  // namespace
}  // namespace qvr::blocks
