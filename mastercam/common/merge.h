#pragma once

#include "mastercam/common/description.h"

namespace qvr::mastercam {

// The block with the records as its unit's shape rows, and a separator at its end.
Rows MergeGeometryResult(const Description& description, const TextTable& keywords,
                         const Options& options, Rows block, const std::vector<Record>& records);

}  // namespace qvr::mastercam
