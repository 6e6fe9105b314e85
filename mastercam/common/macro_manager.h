#pragma once

#include "mastercam/common/addin.h"

namespace qvr::mastercam {

// Runs the dialog in which macros are looked at, deleted, and joined into a program.
void ManageMacros(const Addin& addin);

}  // namespace qvr::mastercam
