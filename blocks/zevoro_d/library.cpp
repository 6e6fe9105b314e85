#include "blocks/zevoro_d/library.h"

#include "blocks/common/captions.h"
#include "blocks/common/milling_buttons.h"
#include "blocks/zevoro_d/units.h"

namespace qvr::blocks {
namespace {

using namespace caption;

// clang-format off
std::vector<ButtonGroup> ButtonGroups() {
  return {
      {30047, kGeneralGroup, {
          {30000, {3,  "Ende"},      "0400", kHostOnly},
          {30001, {4,  "U-Prog"},    "0500", kHostOnly},
          {30002, {5,  "Konven"},    "0600", kHostOnly},
          {30003, {6,  "M-Code"},    "0700", kHostOnly},
          {30004, {7,  "MMS"},       "0800", kHostOnly},
          {30005, {9,  "Einh Ende"}, "0B00", kHostOnly},
          {30006, {45, "ROU"},       "1000"},
          {30007, {46, "WKS-M"},     "1100", kHostOnly},
          {30008, {47, "TRS"},       "1200", kHostOnly},
          {30009, {48, "SEP"},       "1300", kHostOnly},
          {30010, {49, "WKZ-M"},     "1400", kHostOnly},
      }},
      {30048, kBarGroup, {
          {30011, kBar,          "3000"},
          {30012, kCopy,         "3100"},
          {30013, kCorner,       "3200"},
          {30014, kFacing,       "3300"},
          {30015, kThread,       "3400"},
          {30016, kGroove,       "3500"},
          {30017, kTurningDrill, "3600"},
          {30018, kTurningTap,   "3700"},
      }},
      {30049, kPointGroup,   PointButtons(30019)},
      {30050, kContourGroup, ContourButtons(30031)},
      {30051, kFaceGroup,    FaceButtons(30040)},
  };
}
// clang-format on

}  // namespace

BlockLibrary ZevoroDLibrary() {
  BlockLibrary library = {
      .file_name = "BAU.IBA",
      .language_slots = 57,
      .types = {{1, "0100"}, {4, "0400", kAddInOnly}},
      .chooser = {30000, ButtonGroups()},
  };
  library.Put(zevoro_d::GeneralUnits());
  library.Put(zevoro_d::PointUnits());
  library.Put(zevoro_d::TurningUnits());
  library.Put(zevoro_d::ContourUnits());
  library.Put(zevoro_d::FaceUnits());
  return library;
}

}  // namespace qvr::blocks
