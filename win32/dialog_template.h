#pragma once

#include <cstdint>
#include <vector>

#include "ui/description.h"

namespace qvr::win32 {

// The extended dialog template of a description. The dialog's id becomes its context help id.
std::vector<uint16_t> BuildDialogTemplate(const ui::Description& description);

}  // namespace qvr::win32
