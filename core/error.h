#pragma once

#include <cstdint>

namespace qvr {

// A Win32 error code. Only those that portable code needs have a name.
enum class Error : uint32_t {
  kNone = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kAccessDenied = 5,
  kNotEnoughMemory = 8,
  kInvalidData = 13,
  kWriteFault = 29,
  kFileExists = 80,
  kInvalidName = 123,
  kFileTooLarge = 223,
};

}  // namespace qvr
