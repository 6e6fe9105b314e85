// What the exports of all encoders do. They return nothing and show nothing; the thread's last
// error tells the caller whether the program file was written.
#pragma once

#include "encoder/common/encoder.h"
#include "win32/host_string.h"

namespace qvr {

using win32::HostString;

// `describe` is called once, at the library's first call.
void RunEncoder(encoder::Encoder (*describe)(), HostString* text, HostString* name,
                HostString* target) noexcept;

}  // namespace qvr
