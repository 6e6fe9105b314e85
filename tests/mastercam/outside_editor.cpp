// A double for the host editors, which notes the path that it is started with.

#include "core/paths.h"
#include "win32/file_system.h"

int main(int argc, char** argv) {
  if (argc != 2) return 1;
  return static_cast<int>(
      qvr::win32::WindowsFileSystem().Replace(qvr::WorkFilePath("opened"), argv[1]));
}
