#include "encoder/t_plus_t2/encoder.h"
#include "encoder/t_plus_t2/t_plus_tables.h"

namespace qvr::encoder::t_plus {

Encoder Describe() {
  return {
      .format = {.extension = "TPM",
                 .id = 0x15,
                 .header_size = 250,
                 .record_size = 50,
                 .byte_order = ByteOrder::kBigEndian,
                 .sections = {{Section::kSetupBlock, 160},
                              {Section::kRecords, 164},
                              {Section::kToolList, 168}}},
      .head_code = "0100",
      .lines = ProgramUnits() + TurningUnits() + MillingUnits() + Sequences() + MillingShapes(),
  };
}

}  // namespace qvr::encoder::t_plus
