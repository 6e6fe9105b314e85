#pragma once

#include "mastercam/common/addin.h"

namespace qvr::mastercam {

// The program head, the macros with their units numbered from 1, and the end block. When any of
// them cannot be had, the user is told which, and there is no program.
FetchedRows JoinMacroProgram(const Addin& addin, const std::vector<std::string>& macro_paths);

}  // namespace qvr::mastercam
