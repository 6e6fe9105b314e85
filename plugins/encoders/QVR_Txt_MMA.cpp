/*
 * The export only chooses DescribeMatrixM from smart_m; RunEncoder does the work and reports the
 * outcome.
 */
#include "encoder/smart_m/encoder.h"
#include "plugins/encoders/encoder_export.h"

namespace qvr {

extern "C" void BinMatrixMStart(HostString* text, HostString* name, HostString* target) {
  RunEncoder(encoder::smart_m::DescribeMatrixM, text, name, target);
}

}  // namespace qvr
