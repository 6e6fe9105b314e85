/*
 * The export only chooses the encoder; RunEncoder does the work and reports the outcome.
 */
#include "encoder/640mt/encoder.h"
#include "plugins/encoders/encoder_export.h"

namespace qvr {

extern "C" void Bin640MTStart(HostString* text, HostString* name, HostString* target) {
  RunEncoder(encoder::mt640::Describe, text, name, target);
}

}  // namespace qvr
