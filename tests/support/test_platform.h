#pragma once

#include "tests/support/fake_loader.h"
#include "tests/support/memory_file_system.h"
#include "tests/support/user.h"
#include "ui/platform.h"

namespace qvr::testing {

// Files and libraries in memory, and a user at the desktop. Test fixtures derive from it.
struct TestPlatform {
  Platform platform() { return {files, loader, user.desktop()}; }

  MemoryFileSystem files;
  FakeLoader loader;
  User user;  // last, so that open dialogs close while the rest is still there
};

}  // namespace qvr::testing
