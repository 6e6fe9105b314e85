#pragma once

#include "mastercam/controls/addins.h"

namespace qvr::mastercam {

// Each DLL that links the exports defines this to name its control.
Description AddinOfThisDll();

}  // namespace qvr::mastercam
