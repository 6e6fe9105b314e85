#include "blocks/640t/library.h"

#include "blocks/640t/units.h"
#include "blocks/common/captions.h"

namespace qvr::blocks {
namespace {

using namespace caption;

// clang-format off
std::vector<ButtonGroup> ButtonGroups() {
  return {
      {30047, kGeneralGroup, {
          {30000, {45, "ROU"},    "0200"},
          {30001, {6,  "M-Code"}, "0300", kHostOnly},
          {30002, {58, "MES"},    "0400", kHostOnly},
          {30003, {3,  "Ende"},   "0500", kHostOnly},
          {30004, {47, "TRS"},    "0800", kHostOnly},
          {30005, {48, "SEP"},    "0900", kHostOnly},
          {30006, {4,  "U-Prog"}, "0B00", kHostOnly},
          {30007, {59, "MNL"},    "1800", kHostOnly},
          {30008, {60, "FNL"},    "2700", kHostOnly},
      }},
      {30048, kBarGroup, {
          {30011, kBar,           "1000"},
          {30012, kCopy,          "1100"},
          {30013, kCorner,        "1200"},
          {30014, kFacing,        "1300"},
          {30015, kThread,        "1400"},
          {30016, kGroove,        "1500"},
          {30017, kTurningDrill,  "1600"},
          {30018, kTurningTap,    "1700"},
      }},
      {30049, kPointGroup, {
          {30019, {61, "FBR"},    "2000"},
          {30020, {62, "FGH"},    "2100"},
          {30021, {63, "BRS"},    "2200"},
          {30023, {64, "KRS"},    "2800"},
      }},
      {30050, kContourGroup, {
          {30022, {65, "FET"},    "2300"},
          {30031, {66, "LMT"},    "2400"},
          {30032, {67, "RCT"},    "2500"},
          {30033, {68, "LNK"},    "2600"},
      }},
  };
}
// clang-format on

}  // namespace

BlockLibrary T640Library() {
  BlockLibrary library = {
      .file_name = "BAU.TBA",
      .language_slots = 68,
      .types = {{1, "0100"}, {5, "0500", kAddInOnly}},
      .chooser = {30000, ButtonGroups()},
  };
  library.Put(t640::GeneralUnits());
  library.Put(t640::TurningUnits());
  library.Put(t640::MillingUnits());
  return library;
}

}  // namespace qvr::blocks
