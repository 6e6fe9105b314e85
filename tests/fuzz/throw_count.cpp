#include "tests/fuzz/throw_count.h"

#include <dlfcn.h>

#include <atomic>
#include <typeinfo>

#if defined(__SANITIZE_ADDRESS__)
#define QVR_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QVR_ADDRESS_SANITIZER
#endif
#endif
#ifdef QVR_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace qvr::testing {
namespace {

std::atomic<size_t> throws{0};

}  // namespace

size_t ThrowsSoFar() { return throws; }

}  // namespace qvr::testing

// Every throw, also one within the standard library, calls this function, which the program's own
// definition takes the place of. It counts, and hands over to the next in line: the sanitizer's,
// which this one may have replaced, or the runtime's.
extern "C" void __cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
  using Throw = void (*)(void*, std::type_info*, void (*)(void*));
  static const auto next = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
  ++qvr::testing::throws;
#ifdef QVR_ADDRESS_SANITIZER
  __asan_handle_no_return();  // the frames that the exception leaves are no longer in use
#endif
  next(exception, type, destroy);
  __builtin_unreachable();
}
