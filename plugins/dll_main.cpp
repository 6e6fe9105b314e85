// Part of every DLL. Add-ins load a library anew for each call, so loading does no work, and
// unloading must give back everything that the C++ runtime has taken.

#include <windows.h>

#include <atomic>
#include <cstdint>

namespace __gnu_cxx {
void __freeres() noexcept;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void* process_is_ending) {
  // The runtime reserves 70 kB for exceptions at each load and does not free them itself.
  if (reason == DLL_PROCESS_DETACH && !process_is_ending) __gnu_cxx::__freeres();
  return TRUE;
}

// The compiler calls the three functions below around the initialisation of a local static. Those
// of the runtime start its thread library, which takes one of the process's 1,088 thread-local
// slots at each load and never returns it: the CAD session would end after as many calls.

namespace {

// The compiler itself tests only the first byte of a guard.
struct Guard {
  std::atomic<bool> done;
  std::atomic<bool> taken;
};
static_assert(sizeof(Guard) <= sizeof(int64_t));

}  // namespace

extern "C" int __cxa_guard_acquire(int64_t* guard_word) {
  auto* guard = reinterpret_cast<Guard*>(guard_word);
  while (!guard->done) {
    if (!guard->taken.exchange(true)) return 1;
    Sleep(1);
  }
  return 0;
}

extern "C" void __cxa_guard_release(int64_t* guard) noexcept {
  reinterpret_cast<Guard*>(guard)->done = true;
}

extern "C" void __cxa_guard_abort(int64_t* guard) noexcept {
  reinterpret_cast<Guard*>(guard)->taken = false;
}
