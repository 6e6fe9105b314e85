/*
 * Drives the macro manager dialog against files, libraries and programs held in memory, and
 * compares lists, messages, written files and the texts that reach library exports. The main path
 * runs from the chosen macros, in their order, through a head and an end taken from the templates,
 * to one joined program that is previewed, given to the host editor or encoded for a machine.
 * Tests arrange files, templates and exports before the click that uses them. Failures are
 * expected to leave the manager open, except for a missing library or function, which ends the
 * add-in.
 */
#include "tests/mastercam/addin_fixture.h"

namespace qvr::testing {
namespace {

using namespace mastercam;
using Operation = MemoryFileSystem::Operation;

const std::string kFolder = "C:\\QVR\\640_MT\\";
// The extension is written in both cases, and C lies in a subfolder whose own name ends in .iba.
// The manager is expected to list all three, but neither D.ibak nor E\E.iba, whose folder has no
// such ending.
const std::string kA = kFolder + "A.iba", kB = kFolder + "B.IBA", kC = kFolder + "C.iba\\C.iba";

class MacroManager : public AddinTest {
 protected:
  MacroManager() {
    for (const std::string& path : {kA, kB, kC, kFolder + "D.ibak", kFolder + "E\\E.iba"}) {
      // Each macro carries its own path in its unit row, so the content list shows which file was
      // read.
      files.Put(path, BlockFile(UnitRows("1000", {{0, "17"}, {6, path}}) + Separator()));
    }
    for (const char* control : {"i64", "ipr", "m64", "t20"}) {
      // Two machines share the name M, so only the row can tell them apart. The second directory
      // lacks its closing backslash, and D:\3 is never created, which makes X the machine with a
      // missing directory.
      files.Put(QvrPath("chook.") + control,
                "[Maschinen]\nM|D:\\1\\\nM|D:\\2\nX|D:\\3\\\n[Ende]\n");
    }
    files.PutFolder("D:\\1");
    files.PutFolder("D:\\2");
    templates[1] = templates[128] = Line("0100");
    templates[4] = Line("0400");
    templates[5] = Line("0500");
    templates[143] = Line("8F00");
  }

  void Open(Description addin = Addin640MT()) {
    Start(std::move(addin));
    user.Click(kManage);
  }

  // Gives a library an export that notes its name and texts in `calls`.
  template <typename Export>
  void Offer(const std::string& library, const std::string& name,
             typename Export::result_type result) {
    // The export runs long after Offer has returned, so it holds copies of the name and result.
    // Only the fixture is reached through a pointer.
    loader.libraries[library][name] = Export([=, this](const Library::Texts& texts) {
      calls.push_back(name);
      calls.insert(calls.end(), texts.begin(), texts.end());
      return result;
    });
  }

  void OfferEncoder(const char* library, const char* name, Error result = Error::kNone) {
    Offer<FakeLoader::VoidExport>(EditPath(library), name, result);
  }

  // One flat list: the export's name, then its texts, call after call. An encoder call thus adds
  // four entries. It grows until a test clears it.
  Strings calls;
};

TEST_F(MacroManager, CollectsAndOrdersTheMacrosOfItsFolder) {
  Open();
  EXPECT_EQ(user.Items(kMacros), (Strings{kA, kB, kC}));
  EXPECT_FALSE(user.IsEnabled(kHostEditor));
  // No row is selected yet, so this click must add nothing.
  user.Click(kTakeOver);
  user.ChooseRow(kMacros, 0);
  EXPECT_EQ(user.Items(kContent).at(2), ComposeLine({{0, "17"}, {6, kA}}));
  // A is taken here and again by the double click on row 0, yet it is listed once: a macro already
  // chosen is not added twice.
  user.Click(kTakeOver);
  for (const size_t row : {0, 1}) user.DoubleClickRow(kMacros, row);
  user.ChooseRow(kChosen, 1);
  user.DoubleClickRow(kMacros, 2);
  EXPECT_EQ(user.Items(kChosen), (Strings{kA, kB, kC}));
  user.Click(kUp);
  EXPECT_EQ(user.Items(kChosen), (Strings{kB, kA, kC}));

  user.ChooseRow(kChosen, 2);
  EXPECT_FALSE(user.IsEnabled(kDown));
  // Moves C from the third place to the second, giving B, C, A. Up is then disabled although C is
  // not first, so a further move needs a new choice of row.
  user.Click(kUp);
  EXPECT_FALSE(user.IsEnabled(kUp));
  user.ChooseRow(kChosen, 0);
  EXPECT_FALSE(user.IsEnabled(kUp));
  user.Click(kDown);
  EXPECT_EQ(user.Items(kChosen), (Strings{kC, kB, kA}));
  user.DoubleClickRow(kChosen, 1);
  EXPECT_EQ(user.Items(kChosen), (Strings{kC, kA}));
  EXPECT_FALSE(user.IsEnabled(kDown));
}

TEST_F(MacroManager, DeletesOnlyWhatIsSelectedOrListed) {
  Open();
  user.DoubleClickRow(kMacros, 0);
  user.DoubleClickRow(kMacros, 1);
  // When the file cannot be removed, the macro has to stay in the chosen list too. Dropping it
  // from the list first would show a state that the disk does not have.
  files.Break(Operation::kRemove);
  user.Click(kDelete);
  EXPECT_EQ(user.ConfirmMessage(), "Datei konnte nicht gelöscht werden: " + kB);
  EXPECT_EQ(user.Items(kChosen), (Strings{kA, kB}));
  files.Repair();

  user.ChooseRow(kMacros, 1);
  user.Click(kDelete);
  // With B gone, C moves up into row 1. The old selection must not pass to it, or this click would
  // add C to the chosen macros.
  user.Click(kTakeOver);
  EXPECT_EQ(user.Items(kMacros), (Strings{kA, kC}));
  EXPECT_EQ(user.Items(kChosen), Strings{kA});
  EXPECT_TRUE(user.Items(kContent).empty());
  EXPECT_FALSE(user.IsEnabled(kDelete));

  user.Click(kDeleteAll);
  EXPECT_TRUE(user.Items(kMacros).empty() && user.Items(kChosen).empty());
  EXPECT_TRUE(files.IsFile(kFolder + "D.ibak") && files.IsFile(kFolder + "E\\E.iba"));
}

TEST_F(MacroManager, JoinsHeadMacrosAndEndAndNumbersTheUnits) {
  const BlockText title = Line("0000", {{0, "ENr."}}), shape = Line("5000", {{1, "1"}});
  const auto unit = [](const char* code, const char* number) {
    return Line(code, {{0, number}, {6, "name"}});
  };
  // Only the part up to and including the first separator goes into the program; the 2900 and the
  // second 0100 are left out.
  templates[1] = title + Line("0100") + Separator() + Line("2900") + Line("0100");
  // The end loses its leading separator and its 4000 row. Its unit is numbered on after the last
  // macro.
  templates[5] = Separator() + title + unit("0500", "1") + Line("0600") + Line("4000");
  // Holds what the join has to tidy: a leading separator, a unit number of 177, a separator
  // between title and unit, and a 0000 row that says 0000.
  files.Put(kA, BlockFile(Separator() + title + unit("1000", "177") + shape + Separator() + title +
                          Separator() + unit("1100", "1") + Line("0000", {{0, "0000"}}) + shape));
  files.Put(kB, BlockFile(Separator() + title + unit("1200", "1") + Separator()));
  // B was chosen first, so its unit becomes 1, those of A become 2 and 3 and the end becomes 4.
  // The head's 0100 stays without a number. A has no closing separator, and none is put between
  // its last shape and the end.
  const BlockText program = title + Line("0100") + Separator() +               //
                            title + unit("1200", "1") + Separator() +          //
                            title + unit("1000", "2") + shape + Separator() +  //
                            title + unit("1100", "3") + shape +                //
                            title + unit("0500", "4") + Line("0600");
  files.Put(EditPath("TessaroI.exe"), "");
  Open();
  user.DoubleClickRow(kMacros, 1);
  user.DoubleClickRow(kMacros, 0);
  user.Click(kPreview);
  EXPECT_EQ(user.Items(kContent), DisplaysOf(RowsOf(SplitBlock(program))));

  user.Click(kHostEditor);
  EXPECT_EQ(WorkFile("TMP.I64"), WithCrLf(program));
  EXPECT_EQ(loader.started, Strings{"C:\\QVR\\EDIT\\TessaroI.exe \"C:\\QVR\\TMP\\TMP.I64\""});
  EXPECT_EQ(user.DialogId(), kBlockDialog);
}

TEST_F(MacroManager, MakesNoProgramOfAnIncompleteJoin) {
  files.Put(EditPath("TessaroI.exe"), "");
  Open();
  user.DoubleClickRow(kMacros, 0);
  // All three buttons need the joined program, so each must give the same refusal.
  const auto expect_refusal = [&](const std::string& message) {
    for (const AddinControl button : {kPreview, kEncode, kHostEditor}) {
      user.Click(button);
      EXPECT_EQ(user.ConfirmMessage(), message);
    }
  };
  // Each fault stays in place when the next is added, so a changed message shows which is met
  // first: reading the head comes before the macro, and the macro before the end.
  templates.erase(5);
  expect_refusal("Datei konnte nicht geschrieben werden: C:\\QVR\\TMP\\BAU.IBA");
  files.Put(kA, Separator() + "cut off");
  expect_refusal("Datei konnte nicht gelesen werden: " + kA);
  files.Break(Operation::kRead);
  expect_refusal("Datei konnte nicht gelesen werden: C:\\QVR\\TMP\\BAU.IBA");
  EXPECT_EQ(user.DialogId(), kManagerDialog);
  EXPECT_FALSE(files.IsFile(WorkFilePath("TMP.I64")));
  EXPECT_TRUE(loader.started.empty());
}

TEST_F(MacroManager, StaysOpenWhenTheHostEditorGetsNoProgram) {
  files.Put(EditPath("TessaroM.exe"), "");
  Open(Addin640M());
  // The editor must not be started on a work file that could not be written, since an older one
  // might still be there.
  files.Break(Operation::kCreate);
  user.Click(kHostEditor);
  EXPECT_EQ(user.ConfirmMessage(), "Datei konnte nicht geschrieben werden: C:\\QVR\\TMP\\TMP.M64");
  EXPECT_TRUE(loader.started.empty());

  files.Repair();
  loader.programs_start = false;
  user.Click(kHostEditor);
  EXPECT_EQ(user.ConfirmMessage(),
            "Programm konnte nicht gestartet werden: C:\\QVR\\EDIT\\TessaroM.exe");
  EXPECT_EQ(user.DialogId(), kManagerDialog);
}

TEST_F(MacroManager, EncodesIntoTheChosenMachinesDirectory) {
  OfferEncoder("QVR_Txt_I64.dll", "Bin640MTStart");
  Open();
  user.Click(kEncode);
  EXPECT_EQ(user.Items(kMachines), (Strings{"M", "M", "X"}));
  EXPECT_EQ(user.Text(kDirectory), "D:\\1\\");
  EXPECT_EQ(user.Text(kProgramName), "4711");
  // Besides the empty name, these are paths, wildcards, a control character and Windows device
  // names, which stay reserved with an extension or a trailing blank. "console" below only begins
  // like one and is accepted.
  for (const char* name : {"", "..\\X", "A:B", "a?", "A\x01", "nul", "COM1.X", "CON "}) {
    user.Enter(kProgramName, name);
    user.Ok();
    EXPECT_EQ(user.ConfirmMessage(), "Ungültiger Programmname") << name;
  }
  user.Enter(kProgramName, "console");
  user.ChooseRow(kMachines, 1);
  user.Ok();
  // Row 1 decides the directory, which gains its backslash; the name is put in capitals. This
  // encoder writes no file here, and its result alone counts as success.
  EXPECT_EQ(calls, (Strings{"Bin640MTStart", Line("0100") + Line("0500", {{0, "1"}}), "QVRTOOLSET",
                            "D:\\2\\CONSOLE.t6i"}));
  EXPECT_EQ(user.DialogId(), kBlockDialog);
}

TEST_F(MacroManager, NamesTheMachineListWhenADirectoryIsMissing) {
  files.Put("C:\\QVR\\QVR.cfg", "[Common]\nLang|ENG\n[Ende]\n");
  loader.string_tables[FakeLoader::kEnglish] = {{1127, "%s: no %s"}};
  Open(Addin640M());
  user.Click(kEncode);
  user.ChooseRow(kMachines, 2);
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(), "c:\\qvr\\chook.m64: no D:\\3\\");
  EXPECT_EQ(user.DialogId(), kManagerDialog);

  // Without the list there is no machine and so an empty directory, which leaves two blanks in the
  // message. That message is German although the ENG setting still stands.
  files.Remove("C:\\QVR\\chook.ipr");
  Open(Addin640MTPro());
  user.Click(kEncode);
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(),
            "Das in der Konfigurationsdatei c:\\qvr\\chook.ipr angegebene Verzeichnis  existiert "
            "nicht! Abbruch!");
}

TEST_F(MacroManager, JudgesAnOutsideEncoderByItsFile) {
  // The old file differs from the reported path only in case. The export returns no error but
  // writes nothing, and the leftover must not pass for its output.
  files.Put("D:\\1\\4711.PBB", "older");
  OfferEncoder("QVR_Txt_IPR.dll", "Bin640MTPStart");
  Open(Addin640MTPro());
  user.Click(kEncode);
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(), "Datei konnte nicht geschrieben werden: D:\\1\\4711.pbb");

  // The reverse: an error is returned, but the file is written and counts. Its text equals the old
  // one, so comparing contents could not tell a new file from a leftover.
  loader.libraries[EditPath("QVR_Txt_IPR.dll")]["Bin640MTPStart"] =
      FakeLoader::VoidExport([&](const Library::Texts&) {
        files.Put("D:\\1\\4711.PBB", "older");
        return Error::kFileNotFound;
      });
  user.Click(kEncode);
  user.Ok();
  EXPECT_EQ(user.DialogId(), kBlockDialog);
}

// Once the user has been told of the missing library, the manager and each dialog under it close
// as on Cancel, and the add-in ends.
TEST_F(MacroManager, EndsTheAddInWhenALibraryIsMissing) {
  files.Put(EditPath("TessaroI.exe"), "");
  Open();
  user.Click(kEncode);
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(),
            "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\QVR\\Edit\\QVR_Txt_I64.dll");
  EXPECT_TRUE(user.ProgramHasReturned());

  for (const AddinControl button : {kEncode, kHostEditor}) {
    Open();
    // The library is found but its function is not, hence the other message. It is needed for
    // joining, so the failure comes at the click itself, without an Ok in a further dialog.
    loader.libraries[EditPath("QVR_I64_Bau.dll")].clear();
    user.Click(button);
    EXPECT_EQ(user.ConfirmMessage(),
              "Fehler: GetProcAddress - Funktion nicht gefunden -> C:\\QVR\\Edit\\QVR_I64_Bau.dll");
    EXPECT_TRUE(user.ProgramHasReturned());
  }

  // Opened from the result dialog, the manager takes that along.
  Start(Addin640M(), "points; point 1 2 3");
  NewCycle(UnitRows("2000"));
  user.Ok();
  user.Click(kManage);
  user.Click(kEncode);
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(),
            "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\QVR\\Edit\\QVR_Txt_M64.dll");
  EXPECT_TRUE(user.ProgramHasReturned());
}

TEST_F(MacroManager, ConvertsOnlyAProgramThatWasJustWritten) {
  Offer<FakeLoader::TextExport>("C:\\QVR\\KONVERT\\QVR_MAZ2MAD.dll", "Maz2MadStart", "dropped");
  // Clears the notes and opens the add-in afresh, so each run's calls stand alone. kCimco is the
  // preset format.
  const auto encode = [&](Error result, AddinControl format) {
    calls.clear();
    OfferEncoder("QVR_Txt_T20.dll", "BinT2Start", result);
    Open(AddinT2());
    user.Click(kEncode);
    EXPECT_TRUE(user.IsChecked(kCimco));
    user.Click(format);
    user.Ok();
  };
  encode(Error::kAccessDenied, kWr);
  EXPECT_EQ(user.ConfirmMessage(), "Datei konnte nicht geschrieben werden: D:\\1\\4711.t2m");
  EXPECT_EQ(user.DialogId(), kManagerDialog);
  // The encoder's name and three texts, so the converter was not called after the refusal.
  EXPECT_EQ(calls.size(), 4u);

  encode(Error::kNone, kWr);
  EXPECT_EQ(calls, (Strings{"BinT2Start", Line("0100") + Line("8F00", {{0, "1"}}), "QVRTOOLSET",
                            "D:\\1\\4711.t2m", "Maz2MadStart", "D:\\1\\4711.t2m", "T2"}));

  // The converter for this format was never offered. Encoding succeeds first, and only then does
  // the missing library end the add-in.
  encode(Error::kNone, kCimco);
  EXPECT_EQ(user.ConfirmMessage(),
            "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\QVR\\KONVERT\\QVR_MAZ2MZK.dll");
  EXPECT_TRUE(user.ProgramHasReturned());
}

}  // namespace
}  // namespace qvr::testing
