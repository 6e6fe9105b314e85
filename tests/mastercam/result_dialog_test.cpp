// From the block dialog's OK, through the pick, to the saved macro.

#include "tests/mastercam/addin_fixture.h"

namespace qvr::testing {
namespace {

using namespace mastercam;

class ResultDialog : public AddinTest {
 protected:
  // Starts the add-in anew, so a test can call this several times; files and libraries set up
  // beforehand are there for the run. A null picks stands for a host whose pick fails.
  void Pick(Description addin, const BlockText& block, std::optional<std::string> picks = "") {
    Start(std::move(addin), std::move(picks));
    NewCycle(block);
    user.Ok();
  }
};

TEST_F(ResultDialog, ShowsTheBlockWithThePickedGeometryAndTheChosenOptions) {
  // The arc turns -90 degrees about (-30, 25) from (-30, 20) to (-35, 25), so its radius is 5. The
  // lines it joins would meet at x -35, y 20.
  const BlockText block = UnitRows("1000", {{10, "AUS"}});
  Start(Addin640MT(),
        "contours; line 0 20 0 -30 20 0 transition; arc -30 20 0  -30 25 0  0 0 1  -90;"
        "line -35 25 0 -35 40 0; points; point -1 3 4");
  NewCycle(block);
  user.Click(kTransitionsBox);
  user.Ok();
  EXPECT_EQ(user.Title(), "Baustein Ergebnis");
  // Y is doubled and written first, then x with its sign turned: the corner at x -35, y 20 becomes
  // 40.000 35.000. The arc has no entry of its own, only its radius 5.000 behind the first line,
  // and both lines run to the sharp corner.
  EXPECT_EQ(WorkFile("Ergebnis.dat"),
            "[START KETTE 1]\r\n[UEBER]\r\n40.000 0.000 40.000 35.000 5.000 \r\n"
            "[LINIE]\r\n40.000 35.000 80.000 35.000 \r\n[ENDE KETTE 1]\r\n");
  EXPECT_EQ(
      Listed(),
      block + Line("5000", {{1, "1"}, {8, "LIN"}, {47, "40.000"}, {57, "35.000"}, {66, "R5.000"}}) +
          Separator());

  // Going on clears the list and the ticked option but keeps the program running, so the next
  // cycle takes the second half of the same pick script.
  user.Click(kDiscardAndGoOn);
  EXPECT_EQ(Listed(), "");
  EXPECT_FALSE(user.IsChecked(kTransitionsBox));
  NewCycle(UnitRows("3000", {{17, "XC"}}));
  user.Click(kXyBox);
  user.Ok();
  // Index 3 is the first row behind the three of the unit. With the XY box, y stays 4.000 and is
  // not doubled; x -1 still turns into 1.000.
  EXPECT_EQ(user.Items(kRows).at(3),
            ComposeLine({{1, "1"}, {8, "PKT"}, {16, "x3.000"}, {26, "y4.000"}, {37, "1.000"}}));
  EXPECT_EQ(drawing->prompts(), (Strings{"Konturen wählen", "Punkte wählen"}));
  user.Click(kDiscardAndEnd);
  EXPECT_TRUE(user.ProgramHasReturned());
  // Both results were discarded, so nothing may have been left in the machine's folder.
  EXPECT_TRUE(files.List("C:\\QVR\\640_MT").empty());
}

TEST_F(ResultDialog, FollowsAnInputThatIsANumber) {
  Pick(Addin640MT(), UnitRows("3000", {{17, "ZY"}}), "points; point -10 0 20");
  EXPECT_EQ(user.Text(kCaption), "C-Achse");
  EXPECT_EQ(user.Text(kNumber), "0");
  // Blank text, a decimal comma, trailing letters, nan and a number too large for a double must
  // each leave the input dialog open. The assertion stops the test at once, since later entries
  // would go to a different dialog.
  for (const char* text : {"", "1,5", "9x", "nan", "1e999"}) {
    user.Enter(kNumber, text);
    user.Ok();
    ASSERT_EQ(user.DialogId(), kInputDialog) << text;
  }
  // Spaces around the number and a plus sign are accepted, and the value is written with three
  // decimals into the unit's own third row.
  user.Enter(kNumber, " +90.0 ");
  user.Ok();
  EXPECT_EQ(user.Items(kRows).at(2), ComposeLine({{17, "ZY"}, {34, "90.000"}}));
}

TEST_F(ResultDialog, GivesWayToAnEmptyBlockDialogWhenThePickFails) {
  // The first host delivers a contour that reaches y 1e9, the second delivers no pick at all. Both
  // have to end in the same message.
  const std::optional<std::string> kHosts[] = {"contours; line 0 1 0 -1 1 0; line -1 1 0 -1 1e9 0",
                                               std::nullopt};
  for (const auto& picks : kHosts) {
    // Old content makes the check below meaningful: a failed pick must leave the result file
    // empty, not with the geometry of the previous block.
    files.Put(WorkFilePath("Ergebnis.dat"), "of the block before");
    Pick(AddinT2(), UnitRows("8400", {{10, "AUS"}}), picks);
    EXPECT_EQ(user.ConfirmMessage(), "Geometrie konnte nicht gewählt werden");
    EXPECT_EQ(WorkFile("Ergebnis.dat"), "");
    EXPECT_EQ(user.DialogId(), kBlockDialog);
    EXPECT_EQ(Listed(), "");
  }

  // The ZY unit stops at the number input, so writing can be broken before the OK that leads to
  // the result file. The user then sees two messages, first the cause and then the failed pick.
  Pick(Addin640MT(), UnitRows("3000", {{17, "ZY"}}));
  files.Break(MemoryFileSystem::Operation::kWrite);
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(), "Fehler beim Schreiben der Ergebnisdatei!");
  EXPECT_EQ(user.ConfirmMessage(), "Geometrie konnte nicht gewählt werden");
  EXPECT_EQ(user.DialogId(), kBlockDialog);
}

TEST_F(ResultDialog, ProposesTheUnitsName) {
  // The proposed name depends on the machine as well as the code: 6200 gives a name of its own on
  // the 640M but the general QVR.iba on the 640MT Pro. The file type follows the machine too.
  const struct {
    Description addin;
    const char* code;
    const char* name;
    const char* file_type;
  } kCases[] = {
      {Addin640MT(), "3400", "Gew.Boh", "iba"},    {Addin640MT(), "0100", "QVR.iba", "iba"},
      {Addin640MTPro(), "6200", "QVR.iba", "iba"}, {Addin640MTPro(), "5300", "Fase in", "iba"},
      {Addin640M(), "6200", "Erhöhung", "mba"},    {AddinT2(), "8B00", "T.Gbo", "tba"},
  };
  for (const auto& c : kCases) {
    Pick(c.addin, UnitRows(c.code));
    user.Click(kSaveAndEnd);
    EXPECT_EQ(user.FileDialog().name, c.name);
    EXPECT_EQ(user.FileDialog().file_type, Join({"Mazatrol Bausteine (*.", c.file_type, ")"}));
  }
}

TEST_F(ResultDialog, StaysOpenUntilTheMacroIsSaved) {
  const BlockText block = UnitRows("1200");
  Pick(Addin640MT(), block);
  // Neither Enter nor closing the window may end the dialog, or the save button clicked next would
  // be gone.
  user.Press(ui::Key::kEnter);
  user.CloseWindow();
  user.Click(kSaveAndEnd);
  // The ending is compared with case, so .IBA does not count and .iba is added. The folder does
  // not exist, so saving fails and the dialog stays open for another try.
  user.NameFile("C:\\missing\\TEST.IBA");
  EXPECT_EQ(user.ConfirmMessage(),
            "Datei konnte nicht geschrieben werden: C:\\missing\\TEST.IBA.iba");

  user.Click(kSaveAndGoOn);
  user.NameFile("C:\\QVR\\TEST");
  EXPECT_EQ(files.Read("C:\\QVR\\TEST.iba"), BlockFile(block + Separator()));

  // Saving under the same name replaces the macro: afterwards the file holds only the 1300 unit.
  // The name already ends in .iba, so nothing is added.
  NewCycle(UnitRows("1300"));
  user.Ok();
  user.Click(kSaveAndEnd);
  user.NameFile("C:\\QVR\\TEST.iba");
  EXPECT_EQ(files.Read("C:\\QVR\\TEST.iba"), BlockFile(UnitRows("1300") + Separator()));
  EXPECT_TRUE(user.ProgramHasReturned());
}

TEST_F(ResultDialog, PutsAnIndexingUnitInFrontOfTiltedGeometry) {
  loader.libraries["C:\\QVR\\Edit\\QVR_M64_Bau.dll"]["Baustein"] = BlockExport();
  // Runs the whole way from a fresh start with the same tilted view, so that the results differ
  // only by the chosen machine and the template.
  const auto pick = [&](AddinControl machine) {
    Start(Addin640M(), "points; view -1 0 0  0 0 1  0 1 0; point 1 2 3");
    EXPECT_FALSE(user.IsEnabled(kVariaxis));
    NewCycle(UnitRows("2000"));
    user.Click(kIndexBox);
    user.Click(machine);
    user.Ok();
  };
  // There is no template yet, so reading BAU.MBA fails and the list ends after the unit's own
  // rows.
  pick(kHorizontal);
  EXPECT_EQ(user.ConfirmMessage(), "Datei konnte nicht gelesen werden: C:\\QVR\\TMP\\BAU.MBA");
  EXPECT_EQ(Listed(), UnitRows("2000"));

  templates[12] = UnitRows("0C00", {{53, "0."}, {65, "0."}, {77, "*"}, {89, "*"}}) + Separator();
  pick(kHorizontal);
  // Two units of three rows, 136 characters each, make 816 characters; the geometry behind them is
  // left out of the comparison. The horizontal machine gets its angle in column 77 and stars in
  // the two columns that the Variaxis uses.
  EXPECT_EQ(
      Left(Listed(), 6 * 136),
      UnitRows("0C00", {{53, "*"}, {65, "*"}, {77, "180.000"}, {89, "KURZ"}}) + UnitRows("2000"));
  pick(kVariaxis);
  EXPECT_EQ(Left(Listed(), 3 * 136),
            UnitRows("0C00", {{53, "180.000"}, {65, "90.000"}, {77, "*"}, {89, "*"}}));
}

// Unlike the test before, this one registers no export for the library. The program then ends
// after the message, whereas a failed pick goes back to the block dialog.
TEST_F(ResultDialog, NeverOpensWhenALibraryIsMissing) {
  Start(Addin640M(), "points; view -1 0 0  0 0 1  0 1 0; point 1 2 3");
  NewCycle(UnitRows("2000"));
  user.Click(kIndexBox);
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(),
            "Fehler: GetProcAddress - Funktion nicht gefunden -> C:\\QVR\\Edit\\QVR_M64_Bau.dll");
  EXPECT_TRUE(user.ProgramHasReturned());
}

TEST_F(ResultDialog, ComesAfterAZeroPointWhereTheMillingOptionsAskForOne) {
  // The third number decides, and it must be 1. Any white space separates the numbers, 0x1 counts
  // as 1, and what follows is ignored. Two numbers are too few, and 99999999999, beyond 32 bits,
  // keeps the 1 behind it from counting.
  const std::pair<const char*, bool> kCases[] = {{"0 0 1", true},
                                                 {"7\r\n010\t0x1 5", true},
                                                 {"1 1", false},
                                                 {"0 0 2", false},
                                                 {"0 99999999999 1", false}};
  for (const auto& [options, asks] : kCases) {
    files.Put("C:\\QVR\\Fraesen.opt", options);
    Pick(Addin640M(), UnitRows("2000"));
    EXPECT_EQ(drawing->prompts().at(0), asks ? "Nullpunkt wählen" : "Punkte wählen") << options;
  }
}

}  // namespace
}  // namespace qvr::testing
