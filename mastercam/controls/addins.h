// The four add-ins.
#pragma once

#include "mastercam/common/description.h"

namespace qvr::mastercam {

Description Addin640MT();
Description Addin640MTPro();
Description Addin640M();
Description AddinT2();

}  // namespace qvr::mastercam
