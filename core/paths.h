// The fixed places of an installation. Host programs and add-ins rely on them.
#pragma once

#include <string>
#include <string_view>

#include "core/text.h"

namespace qvr {

inline std::string QvrPath(std::string_view relative) { return Join({"C:\\QVR\\", relative}); }

// A file through which the libraries hand something to one another.
inline std::string WorkFilePath(std::string_view name) { return QvrPath(Join({"TMP\\", name})); }

// An editor, an encoder, a block library or a host editor.
inline std::string EditPath(std::string_view name) { return QvrPath(Join({"Edit\\", name})); }

inline std::string AddTrailingBackslash(std::string_view folder) {
  return Join({folder, folder.empty() || folder.ends_with('\\') ? "" : "\\"});
}

}  // namespace qvr
