// What the exports of all editors do: they return the edited block, or else the one they were
// given.
#pragma once

#include "editor/common/list_editor.h"
#include "win32/host_string.h"

namespace qvr {

using editor::Caller;
using win32::HostString;

// `describe` is called once, at the library's first call.
HostString* RunEditor(editor::Editor (*describe)(), Caller caller, HostString* result,
                      HostString* block) noexcept;

}  // namespace qvr
