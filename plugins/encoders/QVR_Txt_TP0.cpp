/*
 * The export only chooses the encoder; its header also serves QVR_Txt_T20.cpp.
 */
#include "encoder/t_plus_t2/encoder.h"
#include "plugins/encoders/encoder_export.h"

namespace qvr {

extern "C" void BinTplusStart(HostString* text, HostString* name, HostString* target) {
  RunEncoder(encoder::t_plus::Describe, text, name, target);
}

}  // namespace qvr
