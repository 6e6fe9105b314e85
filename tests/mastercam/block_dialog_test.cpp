/*
 * Tests the add-ins' first dialog, from choosing or loading a block to the request for its
 * geometry. The tests start an add-in through the fixture, give it a block, and compare the listed
 * rows, the option boxes, the messages and the work files. The expected words are German wherever
 * a test supplies no string of its own.
 */
#include "tests/mastercam/addin_fixture.h"

namespace qvr::testing {
namespace {

using namespace mastercam;
using BlockDialog = AddinTest;

TEST_F(BlockDialog, OpensEmptyInTheUsersLanguageAndMakesItsFolder) {
  files.Put("C:\\QVR\\QVR.cfg", "[Common]\nLang|ENG\n[Ende]\n");
  // Only two strings are translated, so the title and the other button show that missing ones fall
  // back to German.
  loader.string_tables[FakeLoader::kEnglish] = {{1105, "New cycle"}, {1155, "Blocks|*.iba"}};
  Start(Addin640MT());
  EXPECT_TRUE(files.IsFolder("C:\\QVR\\640_MT"));
  EXPECT_EQ(user.Title(), "Baustein erzeugen");
  EXPECT_EQ(user.Text(kNewCycle), "New cycle");
  EXPECT_EQ(user.Text(kLoadCycle), "Zyklus laden");
  EXPECT_FALSE(user.IsEnabled(kEditBlock));

  user.Click(kLoadCycle);
  EXPECT_EQ(user.FileDialog().file_type, "Blocks");
  user.CloseWindow();
  user.Click(kNewCycle);  // the user cancels the chooser
  user.Ok();
  // No template was written, so no block is listed and OK has nothing to request.
  EXPECT_EQ(user.ConfirmMessage(), "Bitte ein Makro auswählen");
  user.Cancel();
  EXPECT_TRUE(user.ProgramHasReturned());
}

TEST_F(BlockDialog, ListsABlockUpToItsFirstShapeRow) {
  const struct {
    Description addin;
    const char* kept;
    const char* shape;
  } kCases[] = {
      {Addin640MT(), "3F00", "4000"},    {Addin640MT(), "B000", "CF00"},
      {Addin640MTPro(), "B400", "A800"}, {Addin640MTPro(), "B100", "CF02"},
      {Addin640M(), "B200", "C200"},     {AddinT2(), "8400", "1000"},
  };
  for (const auto& c : kCases) {
    Start(c.addin);
    // The kept type comes again after the shape row to show that the list is cut there, not
    // filtered; the header row before the shape stays.
    NewCycle(UnitRows(c.kept) + Line("0000", {{0, "FRM"}}) + Line(c.shape) + Line(c.kept));
    EXPECT_EQ(Listed(), UnitRows(c.kept) + Line("0000", {{0, "FRM"}})) << c.shape;
    EXPECT_TRUE(user.IsEnabled(kEditBlock));
  }
  NewCycle("");
  EXPECT_EQ(Listed(), "");
  EXPECT_FALSE(user.IsEnabled(kEditBlock));
}

TEST_F(BlockDialog, ShowsTheOptionsThatSuitTheUnit) {
  // Joins the names of the visible boxes, so one comparison also proves the others hidden.
  const auto shown = [&] {
    return std::string(user.IsVisible(kConventionalBox) ? "conventional" : "") +
           (user.IsVisible(kTransitionsBox) ? "transitions" : "") +
           (user.IsVisible(kXyBox) ? "xy" : "");
  };
  const auto after = [&](std::string_view code, size_t column, std::string_view plane) {
    NewCycle(UnitRows(code, {{column, plane}}));
    return shown();
  };
  Start(Addin640MT());
  EXPECT_EQ(after("1000", 10, "AUS"), "transitions");
  // Ticked here so that the check after two more blocks can show that the tick does not survive.
  user.Click(kTransitionsBox);
  EXPECT_EQ(after("3C00", 17, "XY"), "transitions");
  EXPECT_EQ(after("3000", 17, "xy"), "xy");
  EXPECT_FALSE(user.IsChecked(kTransitionsBox));
  EXPECT_EQ(after("1100", 10, "AUS"), "");
  EXPECT_EQ(after("7E00", 17, "XC"), "xy");
  EXPECT_EQ(after("7E00", 17, "ZC"), "");
  // Here the lower-case plane counts only in a loaded macro: the same row from the block library
  // shows no box.
  EXPECT_EQ(after("1000", 10, "aus"), "");
  LoadCycle(BlockFile(UnitRows("1000", {{10, "aus"}})));
  EXPECT_EQ(shown(), "transitions");

  Start(Addin640MTPro());
  EXPECT_EQ(after("3000", 17, "aus"), "transitions");
  EXPECT_EQ(after("1000", 10, "IN"), "transitions");
  EXPECT_EQ(after("6600", 17, "XC"), "xy");
  EXPECT_EQ(after("3700", 17, "AUS"), "");

  Start(AddinT2());
  EXPECT_EQ(after("8400", 10, "AUS"), "transitions");
  EXPECT_EQ(after("8400", 10, "IN"), "");
}

TEST_F(BlockDialog, LoadsOnlyWellFormedMacros) {
  Start(Addin640MT());
  const BlockText block = Line("5000") + Line("1000");
  // The empty line is no format error, and nothing after it is listed.
  LoadCycle(block + "\r\n" + Line("5000") + "*");
  EXPECT_EQ(Listed(), block);  // the first row is listed whatever its type

  // An empty file, a first row that is one byte short, and a short row after good ones; each must
  // leave the earlier block listed.
  for (const std::string& file : {std::string(), block.substr(1), block + "too short\n"}) {
    LoadCycle(file);
    EXPECT_EQ(user.ConfirmMessage(), "Der gewählte Baustein ist im falschen Format!");
    EXPECT_EQ(Listed(), block);
  }
}

TEST_F(BlockDialog, RequestsTheGeometryOfTheLastUnit) {
  // clang-format off
  const struct {
    Description addin;
    std::string_view code;
    PlacedText plane;
    std::string keyword;
  } kCases[] = {
      {Addin640MT(),    "0200", {10, "AUS"}, "DREHEN"},
      {Addin640MT(),    "6C00", {17, "XY"},  "KT-XC"},
      {Addin640MT(),    "6800", {17, "/C"},  ""},
      {Addin640MT(),    "7B00", {17, "ZC"},  "KT-ZC"},
      {Addin640MT(),    "7C00", {17, "ZC"},  ""},
      {Addin640MT(),    "7300", {17, "/Y"},  "KT-Y"},
      {Addin640MT(),    "3200", {17, "xc"},  ""},
      {Addin640MTPro(), "2800", {17, "xc"},  "PT-XC"},
      {Addin640MTPro(), "6400", {17, "ZY"},  "KT-ZY"},
      {Addin640MTPro(), "1100", {10, "AUS"}, ""},
      {Addin640M(),     "2B00", {17, "11."}, "PUNKTE"},
      {Addin640M(),     "5100", {17, "11."}, "LINIE1"},
      {Addin640M(),     "4300", {17, "11."}, "LINIE2"},
      {Addin640M(),     "3200", {17, "11."}, ""},
      {AddinT2(),       "8600", {10, "AUS"}, "FAS"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    Start(c.addin);
    // On the 640MT and the Pro, the earlier unit has geometry of its own.
    const BlockText listed =
        UnitRows(c.code == "1100" ? "0100" : "3500", {{17, "XC"}}) + Line(c.code, {c.plane});
    // An empty keyword for the last unit thus proves that the earlier one is not used in its
    // place.
    NewCycle(listed);
    user.Ok();
    EXPECT_EQ(user.DialogId(), kResultDialog);
    EXPECT_EQ(WorkFile(Join({"Anfrage", c.addin.files.macro_extension})), c.keyword);
    EXPECT_EQ(WorkFile(Join({"chook", c.addin.files.macro_extension})), WithCrLf(listed));
    // The drawing is prompted exactly when there is a keyword; without one the request file is
    // still written, but empty.
    EXPECT_EQ(drawing->prompts().empty(), c.keyword.empty());
  }
}

TEST_F(BlockDialog, StaysOpenWhenTheRequestCannotBeWritten) {
  Start(Addin640MT());
  NewCycle(UnitRows("1000"));
  // The request is put in place by a rename, so this is enough to make writing it fail; the pick
  // must then not begin.
  files.Break(MemoryFileSystem::Operation::kRename);
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(), "konnte Anfrage nicht schreiben!");
  EXPECT_EQ(Listed(), UnitRows("1000"));
  EXPECT_TRUE(drawing->prompts().empty());
}

TEST_F(BlockDialog, TakesTheEditedBlockAndItsNewPlane) {
  const BlockText edited = UnitRows("3000", {{17, "ZY"}});
  loader.libraries["C:\\QVR\\Edit\\QVR_I64_Edit.dll"]["Edit640Vava"] =
      FakeLoader::TextExport([&](const Library::Texts& texts) {
        EXPECT_EQ(texts, Library::Texts{UnitRows("3000", {{17, "XC"}})});
        // The row without a line end is dropped from what the editor returns.
        return edited + "no line end";
      });
  Start(Addin640MT());
  NewCycle(UnitRows("3000", {{17, "XC"}}));
  user.Click(kEditBlock);
  EXPECT_EQ(Listed(), edited);
  EXPECT_TRUE(user.IsVisible(kXyBox));
  user.Ok();
  EXPECT_EQ(WorkFile("Anfrage.iba"), "PT-ZY");
}

TEST_F(BlockDialog, EndsWhenALibraryOrItsExportIsMissing) {
  files.Put("C:\\QVR\\QVR.cfg", "[Common]\nLang|DEU\n[Ende]\n");
  // The %n must come out unchanged: only %s is replaced, and the translated text is not handled as
  // a printf format.
  loader.string_tables[FakeLoader::kGerman] = {{1111, "100%n %s fehlt"}};
  Start(AddinT2());
  NewCycle(UnitRows("8400"));
  user.Click(kEditBlock);
  EXPECT_EQ(user.ConfirmMessage(), "100%n C:\\QVR\\Edit\\QVR_T20_Edit.dll fehlt");
  EXPECT_TRUE(user.ProgramHasReturned());

  Start(AddinT2());
  // Cleared after Start, which would put the export back. The library still loads, so the message
  // is about the function, not the file.
  loader.libraries["C:\\QVR\\Edit\\QVR_T20_Bau.dll"].clear();
  user.Click(kManage);
  user.Click(kPreview);
  EXPECT_EQ(user.ConfirmMessage(),
            "Fehler: GetProcAddress - Funktion nicht gefunden -> C:\\QVR\\Edit\\QVR_T20_Bau.dll");
  EXPECT_TRUE(user.ProgramHasReturned());
}

}  // namespace
}  // namespace qvr::testing
