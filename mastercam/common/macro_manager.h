#pragma once

#include "mastercam/common/addin.h"

namespace qvr::mastercam {

// Runs the dialog in which macros are looked at, deleted, and joined into a program. False when it
// has ended for a missing library, and with it this use of the add-in.
[[nodiscard]] bool ManageMacros(const Addin& addin);

}  // namespace qvr::mastercam
