/*
 * The export only chooses the encoder; RunEncoder does the work and reports the outcome.
 */
#include "encoder/640m/encoder.h"
#include "plugins/encoders/encoder_export.h"

namespace qvr {

extern "C" void Bin640MStart(HostString* text, HostString* name, HostString* target) {
  RunEncoder(encoder::m640::Describe, text, name, target);
}

}  // namespace qvr
