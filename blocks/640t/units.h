// The 640T's templates. A unit names its tools itself, so there are no tool lines.
#pragma once

#include "blocks/common/block_template.h"

namespace qvr::blocks::t640 {

std::vector<BlockTemplate> GeneralUnits();
std::vector<BlockTemplate> TurningUnits();
std::vector<BlockTemplate> MillingUnits();

}  // namespace qvr::blocks::t640
