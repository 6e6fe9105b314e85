#pragma once

#include "mastercam/common/description.h"
#include "ui/platform.h"

namespace qvr::mastercam {

// One use of an add-in: block, pick and result, again and again until the user ends. Without a CAD
// host every pick fails, but macros can still be joined and encoded.
void RunMainLoop(const Description& description, Platform platform, const QvrCadHost* cad);

}  // namespace qvr::mastercam
