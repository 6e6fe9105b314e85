// From the drawing of a flange to a 640MT program file, through the real DLLs. The demo shows this
// road, and a test checks where it ends.
#pragma once

#include "tests/support/installation.h"
#include "tests/support/user.h"

namespace qvr::testing {

inline constexpr char kFlangeProgram[] = "C:\\QVR\\Demo\\4711.T6I";

// Installs the libraries that the add-in calls, and a machine. Returns the drawing.
std::string InstallMainRoad(Installation& installation);

// Both begin in the block dialog.
void PlayMainRoad(User& user);
void StartManager(User& user, size_t macro_count);  // with that many macros chosen

}  // namespace qvr::testing
