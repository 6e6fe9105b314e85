// Stands in for the graphics library, and writes down the two texts that it is given.

#include "core/paths.h"
#include "win32/file_system.h"
#include "win32/host_string.h"

namespace qvr::win32 {

extern "C" Error GrafikMStart(HostString* first, HostString* second) {
  return WindowsFileSystem().Replace(
      WorkFilePath("drawn.txt"),
      Join({OwnedString(first).text(), "|", OwnedString(second).text()}));
}

}  // namespace qvr::win32
