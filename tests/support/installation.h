#pragma once

#include <map>

#include "win32/file_system.h"
#include "win32/loader.h"

namespace qvr::testing {

// A real C:\QVR for tests of the DLLs: at first empty but for the folder TMP. Windows only, and
// only on the project's own Wine drive, since it removes what was there.
class Installation {
 public:
  Installation();

  // Where the build has put a DLL or a program, such as "QVR_M64_Bau.dll".
  static std::string BuiltFile(std::string_view name);

  // Loads a DLL straight from the build.
  std::unique_ptr<Library> Load(std::string_view name);

  // Both make the folders that the path needs.
  void Put(const std::string& path, std::string_view bytes);
  void Install(std::string_view built_name, const std::string& path);

  // Makes a real language library with these strings, and selects it in QVR.cfg.
  void InstallEnglish(const std::map<int, std::string>& strings);

  win32::WindowsFileSystem files;
  win32::WindowsLoader loader;
};

}  // namespace qvr::testing
