/*
 * The export only chooses the encoder; RunEncoder does the work and reports the outcome.
 */
#include "encoder/smart_t/encoder.h"
#include "plugins/encoders/encoder_export.h"

namespace qvr {

extern "C" void BinSmartTStart(HostString* text, HostString* name, HostString* target) {
  RunEncoder(encoder::smart_t::Describe, text, name, target);
}

}  // namespace qvr
