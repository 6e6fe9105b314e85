// The Zevoro D's templates.
#pragma once

#include "blocks/common/block_template.h"

namespace qvr::blocks::zevoro_d {

// Where the values of a tool line stand, in all but the pocket units. The word after the tool's
// name says from which side it cuts.
inline constexpr size_t kToolColumns[] = {0, 6, 15, 20, 29, 35, 47, 59, 71, 83, 95, 107, 113, 119};

// The first fields of a milling unit: its plane, and the positions of the B and C axes.
inline Fields PlaneXc() { return {{17, "MODE", "XC"}, {24, "POS-B", "*"}, {34, "POS-C", "*"}}; }
inline Fields PlaneXy() { return {{17, "MODE", "XY"}, {24, "POS-B", "*"}, {34, "POS-C", "0."}}; }

std::vector<BlockTemplate> GeneralUnits();
std::vector<BlockTemplate> TurningUnits();
std::vector<BlockTemplate> PointUnits();
std::vector<BlockTemplate> ContourUnits();
std::vector<BlockTemplate> FaceUnits();

}  // namespace qvr::blocks::zevoro_d
