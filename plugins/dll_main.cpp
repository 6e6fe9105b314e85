// Part of every DLL. Loading does no work, since add-ins load a library anew for each call.

#include <windows.h>

namespace __gnu_cxx {
void __freeres() noexcept;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* process_is_ending) {
  // The C++ runtime reserves 70 kB for exceptions at each load and does not give them back itself.
  if (reason == DLL_PROCESS_DETACH && !process_is_ending) __gnu_cxx::__freeres();
  return TRUE;
}
