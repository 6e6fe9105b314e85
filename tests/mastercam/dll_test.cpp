// Each add-in's road through the real DLLs.

#include <gtest/gtest.h>
#include <windows.h>

#include "core/paths.h"
#include "core/program_line.h"
#include "standins/cad_program/cad_program.h"
#include "tests/demo/main_road.h"
#include "tests/mastercam/controls.h"

namespace qvr::testing {
namespace {

using Numbers = std::vector<int32_t>;

// Reads an encoded program by position: a header of `start` bytes, then records of `size` bytes
// each. With 500 and 50, offset 18 of record 2 lies at 500 + 100 + 18 = 618.
struct ProgramFile {
  // The 32-bit numbers at these bytes of a record.
  Numbers At(size_t record, std::initializer_list<size_t> offsets) const {
    Numbers numbers;
    for (const size_t offset : offsets) {
      // Copies four bytes in the machine's own order into the new number, which starts as zero. A
      // position beyond the end of the file throws, which fails the test.
      bytes.copy(reinterpret_cast<char*>(&numbers.emplace_back()), 4,
                 start + record * size + offset);
    }
    return numbers;
  }

  // One byte of each of the first records.
  Numbers Column(size_t offset, size_t count) const {
    Numbers numbers;
    // The machine is little-endian, so the lowest byte of the number is the one at the offset.
    for (size_t record = 0; record < count; ++record)
      numbers.push_back(At(record, {offset})[0] & 0xFF);
    return numbers;
  }

  std::string bytes;
  size_t start;
  size_t size;
};

class AddinDll : public ::testing::Test, public Installation {
 protected:
  void Start(const char* dll, const std::string& picks) {
    drawing.emplace(picks);
    user.Start([this, dll] { standins::RunAddin(*Load(dll), &drawing->table()); });
  }

  void InstallLibraries(std::initializer_list<const char*> libraries, const char* machine_list) {
    for (const char* library : libraries) Install(library, EditPath(library));
    // Machine M has the folder C:\QVR\, where the tests look for the finished program.
    Put(QvrPath(machine_list), "[Maschinen]\r\nM|C:\\QVR\\\r\n[Ende]\r\n");
  }

  void NewCycle(ui::ControlId chooser_button) {
    user.Click(kNewCycle);
    user.Click(chooser_button);
  }

  // Ends in the target dialog.
  void PickSaveAndJoin() {
    // OK picks the geometry and opens the result dialog; saving asks for a file name; the manager
    // then takes over the macro. The caller still has to confirm the target dialog.
    user.Ok();
    user.Click(kSaveAndGoOn);
    user.NameFile("macro");
    StartManager(user, 1);
    ExpectArrows();
    user.Click(kEncode);
  }

  // An indexing unit that turns the shortest way, and a hole at one point.
  ProgramFile IndexAndDrillOnThe640M() {
    InstallLibraries({"QVR_M64_Bau.dll", "QVR_Txt_M64.dll"}, "chook.m64");
    Start("QVR_Vava_M64.dll", "points; view -1 0 0  0 0 1  0 1 0; point 15 20 5");
    NewCycle(17010);
    user.Click(kIndexBox);
    PickSaveAndJoin();
    user.Ok();
    return {files.Read(QvrPath("4711.M6M")).value(), 250, 50};
  }

  static void ExpectArrows() {
    for (const int button : {kUp, kDown}) {
      // Finds the real window by its German title and asks its buttons for their pictures, so the
      // manager must be open at this point.
      HWND window = GetDlgItem(FindWindowA(nullptr, "Verwalten"), button);
      EXPECT_NE(SendMessageA(window, BM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    }
  }

  // Declared before user and so destroyed after it, because the running add-in holds a pointer to
  // the drawing's table.
  std::optional<standins::Drawing> drawing;
  User user;
};

TEST_F(AddinDll, ClaimsEveryVersion17) {
  const auto addin = Load("QVR_Vava_I64.dll");
  // Versions from 1700 to 1799 come back unchanged; a number outside, even a negative one, is
  // answered with 1700.
  for (const int version : {1700, 1750, 1799})
    EXPECT_EQ(addin->CallWithNumber("m_version", version), version);
  for (const int version : {1800, 1699, 0, -1750})
    EXPECT_EQ(addin->CallWithNumber("m_version", version), 1700);
}

TEST_F(AddinDll, TakesAFlangeFromItsDrawingToA640MTProgram) {
  Start("QVR_Vava_I64.dll", InstallMainRoad(*this));
  PlayMainRoad(user);
  EXPECT_TRUE(user.ProgramHasReturned());
  EXPECT_TRUE(files.IsFile("C:\\QVR\\640_MT\\1 Welle.iba"));

  const ProgramFile program = {files.Read(kFlangeProgram).value(), 500, 50};
  EXPECT_EQ(program.bytes.substr(80, 10), "QVRTOOLSET");
  EXPECT_EQ(program.Column(0, 13), (Numbers{0x01, 0x10, 0x50, 0x50, 0x50, 0x50, 0x30, 0xB0, 0xB0,
                                            0xB9, 0xB9, 0xB9, 0x05}));
  EXPECT_EQ(program.Column(1, 13), (Numbers{0, 1, 1, 2, 3, 4, 2, 1, 2, 1, 2, 3, 3}));
  // The cutting point, and the feed that was entered in the editor.
  EXPECT_EQ(program.At(1, {18, 22, 38}), (Numbers{90'000, 0, 300}));
  // Start, end and radius of the chamfer, the hub, the fillet and the rim.
  EXPECT_EQ(program.At(2, {18, 22, 26, 30, 42}), (Numbers{36'000, 0, 40'000, 2'000, 0}));
  // A plain turned line gives only its end; its start stays zero.
  EXPECT_EQ(program.At(3, {18, 22, 26, 30, 42}), (Numbers{0, 0, 40'000, 30'000, 0}));
  // The first coordinate counts in diameters: from 40'000 to 50'000 is a step of 5'000 in radius,
  // equal to the step from 30'000 to 35'000 and to the fillet's radius, which makes a quarter
  // circle.
  EXPECT_EQ(program.At(4, {18, 22, 26, 30, 42}), (Numbers{40'000, 30'000, 50'000, 35'000, 5'000}));
  EXPECT_EQ(program.At(5, {18, 22, 26, 30, 42}), (Numbers{0, 0, 90'000, 50'000, 0}));
  EXPECT_EQ(program.Column(6, 5).back(), 4);  // concave
  // The holes are evenly spread: 0, 120'000 and 240'000, a third of a turn apart in thousandths of
  // a degree.
  for (const int hole : {0, 1, 2}) {
    EXPECT_EQ(program.At(9 + hole, {18, 22, 26}), (Numbers{35'000, hole * 120'000, 35'000}));
  }
}

TEST_F(AddinDll, MillsAContourOnThe640MT) {
  InstallMainRoad(*this);
  Start("QVR_Vava_I64.dll", "contours; arc -3 10 0  -3 0 0  1 0 0  90");
  NewCycle(30032);
  PickSaveAndJoin();
  user.Ok();
  const ProgramFile program = {files.Read(kFlangeProgram).value(), 500, 50};
  EXPECT_EQ(program.Column(0, 7), (Numbers{0x01, 0x69, 0xB1, 0xB1, 0xC9, 0xC9, 0x05}));
  EXPECT_EQ(program.Column(6, 6).back(), 66);  // an arc to the left
}

TEST_F(AddinDll, FailsThePickWithoutACadHost) {
  InstallMainRoad(*this);
  user.Start([&] { standins::RunAddin(*Load("QVR_Vava_I64.dll"), nullptr); });
  NewCycle(30011);
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(), "Geometrie konnte nicht gewählt werden");

  // The library has already served the new cycle, so the add-in got this far; now the preview must
  // fail to load it and end the program.
  files.Remove(EditPath("QVR_I64_Bau.dll"));
  StartManager(user, 0);
  user.Click(kPreview);
  EXPECT_EQ(user.ConfirmMessage(),
            "Fehler: AfxLoadLibrary - Kein Zugriff auf -> C:\\QVR\\Edit\\QVR_I64_Bau.dll");
  EXPECT_TRUE(user.ProgramHasReturned());
}

TEST_F(AddinDll, IndexesAndDrillsOnThe640M) {
  const ProgramFile program = IndexAndDrillOnThe640M();
  EXPECT_EQ(program.Column(0, 7), (Numbers{0x01, 0x0C, 0x20, 0xB0, 0xB0, 0xC0, 0x04}));
  EXPECT_EQ(program.Column(1, 3), (Numbers{0, 1, 2}));
  EXPECT_EQ(program.At(1, {18}), Numbers{180'0000});
  // The point 15 20 5 seen in the rotated view: the view's rows give -15, 5 and 20, stored in
  // ten-thousandths, with the third coordinate at offset 18.
  EXPECT_EQ(program.At(5, {22, 26, 18}), (Numbers{-15'0000, 5'0000, 20'0000}));
}

// The add-in writes the direction and the pattern in the user's words, which the encoder must know.
TEST_F(AddinDll, WritesKeywordsWithLineEndsAndTabsAsBlanks) {
  // A line end inside a keyword would break a row of the macro in two. The same records as in the
  // test before show that the encoder recognises the words once blanks have replaced the tab and
  // the line end.
  InstallEnglish({{14073, "KU\tRZ"}, {14074, "P\r\nKT"}});
  const ProgramFile program = IndexAndDrillOnThe640M();
  EXPECT_EQ(program.Column(0, 7), (Numbers{0x01, 0x0C, 0x20, 0xB0, 0xB0, 0xC0, 0x04}));
  EXPECT_EQ(program.Column(6, 7)[1], 2);  // the shortest way
  EXPECT_EQ(program.Column(6, 7)[5], 1);  // a single point
}

TEST_F(AddinDll, TurnsAndConvertsOnTheT2) {
  InstallLibraries({"QVR_T20_Bau.dll", "QVR_Txt_T20.dll"}, "chook.t20");
  Install("outside_library.dll", EditPath("QVR_T20_Edit.dll"));
  Install("outside_library.dll", QvrPath("KONVERT\\QVR_MAZ2MZK.dll"));
  Start("QVR_Vava_T20.dll", files.Read(BuiltFile("flange.txt")).value());
  NewCycle(30011);
  user.Click(kEditBlock);
  PickSaveAndJoin();
  user.Ok();

  const ProgramFile program = {files.Read(QvrPath("4711.T2M")).value(), 250, 32};
  EXPECT_EQ(program.Column(0, 7), (Numbers{0x80, 0x84, 0x11, 0x10, 0x12, 0x10, 0x8F}));
  EXPECT_EQ(program.At(1, {4, 8}), (Numbers{90'000, 0}));
  EXPECT_EQ(program.At(4, {4, 8, 12, 16, 26}), (Numbers{40'000, 30'000, 50'000, 35'000, 5'000}));
  EXPECT_EQ(files.Read(WorkFilePath("Maz2MzkStart")), "C:\\QVR\\4711.t2m|T2|");
}

TEST_F(AddinDll, HandsA640MTProProgramToTheOutsideEncoderAndEditor) {
  InstallLibraries({"QVR_IPR_Bau.dll"}, "chook.ipr");
  Install("outside_library.dll", EditPath("QVR_Txt_IPR.dll"));
  Install("outside_editor.exe", EditPath("TessaroI.exe"));
  Start("QVR_Vava_IPR.dll", files.Read(BuiltFile("flange.txt")).value());
  NewCycle(30011);
  PickSaveAndJoin();
  user.Ok();
  // The double writes no program file.
  EXPECT_EQ(user.ConfirmMessage(), "Datei konnte nicht geschrieben werden: C:\\QVR\\4711.pbb");

  const std::string call = files.Read(WorkFilePath("Bin640MTPStart")).value();
  // The call joins its arguments with bars; the program is the text before the first one.
  const std::string program = call.substr(0, call.find('|'));
  EXPECT_EQ(call, program + "|QVRTOOLSET|C:\\QVR\\4711.pbb|");
  std::string codes;
  for (const std::string_view row : SplitBlock(program)) {
    // Sums up each row except the headers as its first three columns and its code, for example
    // "R1:B400".
    if (LineCodeOf(row) != kHeaderCode)
      codes += Join({Trim(Left(row, 3)), ":", LineCodeOf(row), " "});
  }
  EXPECT_EQ(codes, "0:0100 1:3000 R1:B400 F2:B400 1:A800 2:A800 3:A800 4:A800 2:0400 ");

  user.Click(kHostEditor);
  // The editor is a process of its own, so the test waits up to 3000 times 10 ms, half a minute,
  // for the file that shows it has run.
  for (int i = 0; i < 3000 && !files.IsFile(WorkFilePath("opened")); ++i) Sleep(10);
  EXPECT_EQ(files.Read(WorkFilePath("opened")), "C:\\QVR\\TMP\\TMP.IPR");
  EXPECT_EQ(files.Read(WorkFilePath("TMP.IPR")), WithCrLf(program));
  // Until the program has ended, its file cannot be removed.
  for (int i = 0; i < 3000 && files.Remove(EditPath("TessaroI.exe")) != Error::kNone; ++i)
    Sleep(10);
}

}  // namespace
}  // namespace qvr::testing
