#include "blocks/common/milling_buttons.h"

#include "blocks/common/captions.h"

namespace qvr::blocks {

using namespace caption;

// clang-format off
std::vector<Button> PointButtons(ui::ControlId first_id) {
  return {
      {first_id,      kDrilling,           "2000"},
      {first_id + 1,  kCounterboring,      "2100"},
      {first_id + 2,  kBackCounterboring,  "2200"},
      {first_id + 3,  kReaming,            "2300"},
      {first_id + 4,  kTapping,            "2400"},
      {first_id + 5,  kBackBoring,         "2500"},
      {first_id + 6,  kCircularMilling,    "2600"},
      {first_id + 7,  kCounterboreTapping, "2700"},
      {first_id + 8,  kBoringThrough,      "2800"},
      {first_id + 9,  kBoringBlind,        "2900"},
      {first_id + 10, kStepBoringThrough,  "2A00"},
      {first_id + 11, kStepBoringBlind,    "2B00"},
  };
}

std::vector<Button> ContourButtons(ui::ControlId first_id) {
  return {
      {first_id,     kLineCentre,     "4000"},
      {first_id + 1, kLineRight,      "4100"},
      {first_id + 2, kLineLeft,       "4200"},
      {first_id + 3, kLineOutside,    "4300"},
      {first_id + 4, kLineInside,     "4400"},
      {first_id + 5, kChamferRight,   "5000"},
      {first_id + 6, kChamferLeft,    "5100"},
      {first_id + 7, kChamferOutside, "5200"},
      {first_id + 8, kChamferInside,  "5300"},
  };
}

std::vector<Button> FaceButtons(ui::ControlId first_id) {
  return {
      {first_id,     kFaceMilling,    "6000"},
      {first_id + 1, kTopMilling,     "6100"},
      {first_id + 2, kStep,           "6200"},
      {first_id + 3, kPocket,         "6300"},
      {first_id + 4, kPocketMountain, "6400"},
      {first_id + 5, kPocketValley,   "6500"},
      {first_id + 6, kSlot,           "6600"},
  };
}
// clang-format on

}  // namespace qvr::blocks
