/*
 * The export only chooses the encoder; its header also serves QVR_Txt_TP0.cpp.
 */
#include "encoder/t_plus_t2/encoder.h"
#include "plugins/encoders/encoder_export.h"

namespace qvr {

extern "C" void BinT2Start(HostString* text, HostString* name, HostString* target) {
  RunEncoder(encoder::t2::Describe, text, name, target);
}

}  // namespace qvr
