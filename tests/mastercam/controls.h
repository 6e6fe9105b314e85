// The ids by which tests and the demo work the add-ins' dialogs.
#pragma once

namespace qvr::testing {

enum AddinDialog {
  kBlockDialog = 19000,
  kResultDialog = 19001,
  kInputDialog = 19002,
  kManagerDialog = 19003,
  kTargetDialog = 19007,
};

enum AddinControl {
  // The block dialog and the result dialog.
  kRows = 19000,
  kCodes = 19001,
  kManage = 19025,
  // The block dialog.
  kConventionalBox = 1004,
  kTransitionsBox = 1005,
  kXyBox = 1006,
  kIndexBox = 19002,
  kHorizontal = 19003,
  kVariaxis = 19004,
  kNewCycle = 19005,
  kLoadCycle = 19006,
  kEditBlock = 19010,
  // The input dialog.
  kCaption = 19006,
  kNumber = 19007,
  // The result dialog.
  kSaveAndEnd = 19009,
  kSaveAndGoOn = 19010,
  kDiscardAndGoOn = 19011,
  kDiscardAndEnd = 19012,
  // The macro manager.
  kTakeOver = 19010,
  kMacros = 19011,
  kContent = 19013,
  kChosen = 19017,
  kDelete = 19019,
  kDeleteAll = 19020,
  kEncode = 19021,
  kPreview = 19022,
  kUp = 19023,
  kDown = 19024,
  kHostEditor = 19026,
  // The target dialog.
  kCimco = 15000,
  kWr = 15001,
  kMachines = 19013,
  kProgramName = 19027,
  kDirectory = 19029,
};

}  // namespace qvr::testing
