// The exports of every add-in, which Mastercam calls.

#include "plugins/addins/exports.h"

#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include "mastercam/common/main_loop.h"
#include "win32/platform.h"

namespace qvr::mastercam {
namespace {

// The binding to the CAD program may be the program itself, or any DLL that it has loaded.
const QvrCadHost* FindCadHost() {
  HANDLE handle = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  const std::unique_ptr<void, decltype(&CloseHandle)> modules(handle, CloseHandle);

  MODULEENTRY32 module = {.dwSize = sizeof module};
  for (BOOL more = Module32First(handle, &module); more; more = Module32Next(handle, &module)) {
    const auto get = reinterpret_cast<void (*)()>(GetProcAddress(module.hModule, "QvrGetCadHost"));
    const QvrCadHost* table = get ? reinterpret_cast<QvrGetCadHostFunction*>(get)() : nullptr;
    if (table && table->version == kQvrCadHostVersion) return table;
  }
  return nullptr;
}

}  // namespace

extern "C" int m_version(int host_version) {
  constexpr int kVersion = 1700;
  return host_version / 100 == kVersion / 100 ? host_version : kVersion;
}

extern "C" int m_main() {
  try {
    win32::WindowsPlatform windows;
    RunMainLoop(AddinOfThisDll(), windows, FindCadHost());
  } catch (...) {
    // The dialogs are closed, and the user's drawing is worth more than this use of the add-in.
  }
  return static_cast<int>(0x80000000);
}

}  // namespace qvr::mastercam
