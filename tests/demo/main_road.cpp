/*
 * Prepares an installation with one machine and plays the walk from the block dialog to the
 * encoded program. Every click goes to the dialog that the click before it left open, so the steps
 * cannot change places.
 */
#include "tests/demo/main_road.h"

#include "core/paths.h"
#include "tests/mastercam/controls.h"

namespace qvr::testing {
namespace {

// In the block library's chooser, in the editor's list, and in its dialog for the bar unit.
enum : ui::ControlId { kBar = 30011, kDrilling = 30019, kEditorLines = 3000, kRoughingFeed = 6101 };

void PickAndSave(User& user, const std::string& name) {
  user.Ok();
  user.Click(kSaveAndGoOn);
  user.NameFile(name);
}

}  // namespace

std::string InstallMainRoad(Installation& installation) {
  for (const char* library : {"QVR_I64_Bau.dll", "QVR_I64_Edit.dll", "QVR_Txt_I64.dll"}) {
    installation.Install(library, EditPath(library));
  }
  installation.files.MakeFolder(QvrPath("Demo"));
  // The machine's folder ends with a backslash and is the one created above; the demo looks for
  // the program there.
  installation.Put(QvrPath("chook.i64"), "[Maschinen]\r\nDemo|C:\\QVR\\Demo\\\r\n[Ende]\r\n");
  return installation.files.Read(Installation::BuiltFile("flange.txt")).value();
}

void PlayMainRoad(User& user) {
  user.Click(kNewCycle);
  user.Click(kBar);
  user.Click(kEditBlock);
  // Row 0 is the separator and row 1 the header, so row 2 is the unit line.
  user.ChooseRow(kEditorLines, 2);
  user.Enter(kRoughingFeed, "0.3");
  // The first OK closes the unit's dialog and the second the editor.
  user.Ok();
  user.Ok();
  // The leading digits put the macros in working order when sorted by name, and StartManager takes
  // rows from the top.
  PickAndSave(user, "1 Welle");

  user.Click(kNewCycle);
  user.Click(kDrilling);
  PickAndSave(user, "2 Bohren");

  StartManager(user, 2);
  user.Click(kEncode);
  user.Ok();
  user.Cancel();
}

void StartManager(User& user, size_t macro_count) {
  user.Click(kManage);
  for (size_t row = 0; row < macro_count; ++row) user.DoubleClickRow(kMacros, row);
}

}  // namespace qvr::testing
