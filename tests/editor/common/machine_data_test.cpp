// Tool and material files and their import, by the example of the Matrix T.

#include "tests/editor/matrix_t/matrix_t_test.h"

namespace qvr::testing {
namespace {

using namespace std::string_literals;
using MachineData = MatrixT;

enum : ui::ControlId { kToolList = 3054, kImportTools = 3683, kResetTools, kImportMaterials };

constexpr char kToolFile[] = "C:\\QVR\\Matrix_T\\Tooldata.dbd";

// Type, direction and suffix, and the four bytes of the size.
std::string Tool(const std::string& kind, const std::string& size) {
  // A record has 256 bytes. The replacements below must be exactly three and four bytes long, or
  // all that follows would shift.
  std::string record = "\1" + std::string(255, '\0');
  return record.replace(8, 3, kind).replace(20, 4, size);
}

std::string ToolFile(const std::string& records, char first_area = 3) {
  std::string header(252, '\0');
  // The two counts, 3 and 2, match the "aaa" and "bb" between header and records. With 4 as the
  // first count they add up to one more than is there, which makes the file a damaged one.
  header[160] = first_area;
  header[164] = 2;
  return header + "aaabb" + records;
}

TEST_F(MachineData, ToolsComeFromTheToolFile) {
  // Literals with a zero byte need the s suffix, because a plain one would end at the first zero.
  // The empty record and the one that is cut off must not appear in the list.
  files.Put(kToolFile, ToolFile(Tool("\x02\x01\x09", "\x20\xB3\x81\x00"s) + std::string(256, '\0') +
                                Tool("\x05\x04\x0E", "\x03\x02\x01\x14") +
                                Tool("\x04\x00\x19"s, "\x01\x00\x64\x00"s) +
                                Tool("\x40\x06\x00"s, "\x30\xF8\xFF\xFF") + "\1 cut off"));
  OpenLine("0600", {{31, "*"}, {41, "3"}});
  EXPECT_EQ(user.Items(kToolList), (Strings{"BOHRER    AUS       8.5       J         ",
                                            "GEW.BOHR            M 10.               ",
                                            "GEW.BOHR  INi       UN 1Q-20  P         ",
                                            "SONDER              -0.002              "}));
  user.ChooseRow(kToolList, 2);
  EXPECT_EQ(user.Text(3059), "INi");
  EXPECT_FALSE(user.IsEnabled(3052));
  // The chosen tool replaces the whole description of the old one, including the "3" at column 41.
  ExpectWritten({{15, "GEW.BOHR"}, {27, "INi"}, {31, "UN 1Q-20"}, {40, "P"}});
}

TEST_F(MachineData, ADamagedToolFileGivesTheUnitsDefaults) {
  for (const std::string& file : {"short"s, ToolFile("", 4)}) {
    files.Put(kToolFile, file);
    OpenLine("0800", {});
    EXPECT_EQ(user.Items(kToolList), Strings{"TASTER"});
  }
}

TEST_F(MachineData, ToolsAreImportedFromAMachineAndResetAgain) {
  // Opens the line afresh each time, so that it shows the tools as they are after the last import
  // or reset.
  const auto offered_tools = [&] {
    SelectRow(0);
    const Strings tools = user.Items(kToolList);
    user.Cancel();
    return tools;
  };
  files.PutFolder("C:\\QVR\\Matrix_T");
  files.Put("C:\\QVR\\chook.tma", "[Maschinen]\nB|D:\\B\\\nA|D:\\A\\\n[Ende]\n");
  files.Put("D:\\B\\Tooldata.dbd", ToolFile(Tool("\x21\x00\x00"s, "\0\0\0\0"s)));
  Open(Line("0800"));
  user.Click(kImportTools);
  // A is offered first although B comes first in the file. There is no tool file in A's folder,
  // hence the message.
  EXPECT_EQ(user.Text(21006), "D:\\A\\Tooldata.dbd");
  user.Ok();
  EXPECT_EQ(user.ConfirmMessage(), "keine WKZ-Daten gefunden");

  user.Click(kImportTools);
  user.Choose(21007, "B");
  user.Ok();
  EXPECT_EQ(offered_tools(), Strings{"DREHEN              0.                  "});

  user.Click(kResetTools);
  EXPECT_EQ(offered_tools(), Strings{"TASTER"});
  // The first reset has already deleted the imported file, so there is nothing left for this one
  // to delete.
  user.Click(kResetTools);
  EXPECT_TRUE(user.ConfirmMessage().starts_with("Datei konnte nicht gelöscht werden"));
}

TEST_F(MachineData, AFailedImportIsToldAndLeavesTheOldFile) {
  files.Put("C:\\QVR\\chook.tma", "[Maschinen]\nA|D:\\A\\\n");
  files.Put("D:\\A\\Cutcnd.dbd", "new");
  files.Put("C:\\QVR\\Matrix_T\\Cutcnd.dbd", "old");
  Open("");
  for (const auto step : MemoryFileSystem::kStepsOfReplace) {
    user.Click(kImportMaterials);
    // Each step of replacing the file fails once, so the old content has to survive a failure at
    // every point.
    files.Break(step);
    user.Ok();
    EXPECT_TRUE(user.ConfirmMessage().starts_with("Datei konnte nicht geschrieben werden"));
    files.Repair();
  }
  EXPECT_EQ(files.Read("C:\\QVR\\Matrix_T\\Cutcnd.dbd"), "old");
  // The machine list, the new file and the old one: a failed import leaves no temporary file
  // behind.
  EXPECT_EQ(files.file_count(), 3u);
}

TEST_F(MachineData, TheMaterialIsPickedFromAListOfItsOwn) {
  Open(Line("0100", {{6, "ST50"}}) + Line("0800"));
  SelectRow(0);
  user.Focus(3013);
  EXPECT_EQ(user.Title(), "WertlisteMAT");
  EXPECT_EQ(user.Items(3014).size(), 8u);
  user.Ok();  // nothing is chosen, so the list stays open
  user.Cancel();
  EXPECT_EQ(user.Text(3013), "ST50");

  files.Put("C:\\QVR\\cutcnd.dbd", std::string(1452, 'x') + "OTHER");
  // Names take eight bytes each from offset 1452. In the first, the leading zero is skipped and
  // "xyz" after the second zero is ignored, which leaves "C45"; "ABCDEFGH" fills its eight bytes
  // without a closing zero. The file in the parent folder, with OTHER, is not used.
  files.Put("C:\\QVR\\Matrix_T\\Cutcnd.dbd", std::string(1452, 'x') + "\0C45\0xyzABCDEFGHST"s);
  user.Focus(3013);
  Strings materials = {"C45", "ABCDEFGH", "ST"};
  materials.resize(16);
  EXPECT_EQ(user.Items(3014), materials);
  user.Choose(3014, "C45");
  user.Ok();
  ExpectWritten({{6, "C45"}});

  SelectRow(1);
  EXPECT_EQ(user.Items(kToolList), (Strings{"KUGELFR", "SCHAFTFR"}));
}

}  // namespace
}  // namespace qvr::testing
