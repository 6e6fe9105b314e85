#pragma once

#include "core/file_system.h"
#include "core/loader.h"
#include "ui/dialog.h"

namespace qvr {

// All that a library with dialogs can reach outside itself: Windows, or a test's twin of it.
struct Platform {
  FileSystem& files;
  Loader& loader;
  ui::Desktop& desktop;
};

}  // namespace qvr
