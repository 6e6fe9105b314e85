// The add-ins' texts, known by their slots in the table AddinTexts.
#pragma once

#include "core/text_table.h"

namespace qvr::mastercam {

namespace slot {
enum Slot : int {
  kNone = 0,
  // The block dialog.
  kBlockTitle = 1,
  kIndexOutput = 2,
  kHorizontal = 3,
  kVariaxis = 4,
  kNewCycle = 5,
  kLoadCycle = 6,
  kEdit = 7,
  kManage = 8,
  kConventional = 49,
  kTransitions = 50,
  kXyOutput = 51,
  // Messages.
  kRequestNotWritten = 9,
  kWrongFormat = 10,
  kLibraryMissing = 11,
  kExportMissing = 12,
  kBlockIsEmpty = 13,
  kPickFailed = 16,
  kResultNotWritten = 17,
  kRequestMissing = 18,
  kFolderMissing = 27,
  kResultMissing = 34,
  // The pickers.
  kPickZeroPoint = 19,
  kPickPoints = 20,
  kViewTiltedTwice = 21,
  kPickContours = 22,
  kChainIsOpen = 23,
  kSplineNeedsStep = 24,
  kStep = 25,
  kInputTitle = 28,
  kOffsetY = 53,
  kAxisC = 54,
  kAxisB = 56,
  // The target dialog and the result dialog.
  kTargetTitle = 26,
  kResultTitle = 29,
  kSaveAndEnd = 30,
  kSaveAndGoOn = 31,
  kDiscardAndGoOn = 32,
  kDiscardAndEnd = 33,
  // The macro manager.
  kManagerTitle = 36,
  kMacroList = 37,
  kMacroContent = 38,
  kChosenMacros = 39,
  kTakeOver = 40,
  kDeleteMacro = 41,
  kDeleteAll = 42,
  kPreview = 43,
  kEncode = 44,
  kHostEditor = 45,
  kClose = 46,
  kUp = 47,
  kDown = 48,
  // Slots 71 to 117 hold the names that are proposed for macros.
};
}  // namespace slot

using slot::Slot;

// Messages that no language library has. A path follows each of the first four.
inline constexpr std::string_view kCannotRead = "Datei konnte nicht gelesen werden: ";
inline constexpr std::string_view kCannotWrite = "Datei konnte nicht geschrieben werden: ";
inline constexpr std::string_view kCannotDelete = "Datei konnte nicht gelöscht werden: ";
inline constexpr std::string_view kCannotStart = "Programm konnte nicht gestartet werden: ";
inline constexpr std::string_view kInvalidProgramName = "Ungültiger Programmname";

inline constexpr std::string_view kGermanFolderMissing =
    "Das in der Konfigurationsdatei %s angegebene Verzeichnis %s existiert nicht! Abbruch!";

struct Description;

TextTable LoadAddinTexts(Loader& loader, const CommonSettings& settings,
                         const Description& description);

}  // namespace qvr::mastercam
