#pragma once

#include "ui/platform.h"
#include "win32/desktop.h"
#include "win32/file_system.h"
#include "win32/loader.h"

namespace qvr::win32 {

// The real platform, which an export makes for the length of its call.
class WindowsPlatform {
 public:
  operator Platform() { return {files, loader, desktop}; }

  WindowsFileSystem files;
  WindowsLoader loader;
  WindowsDesktop desktop;
};

}  // namespace qvr::win32
