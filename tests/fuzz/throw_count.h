// Counts the C++ exceptions that the process throws, caught or not. Whatever outside data can make
// the code do must throw none: a DLL built with MinGW takes one of the host's 1,088 thread-local
// slots at its first throw after each load, and never gives it back.
#pragma once

#include <cstddef>

namespace qvr::testing {

size_t ThrowsSoFar();

}  // namespace qvr::testing
