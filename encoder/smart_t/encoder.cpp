/*
 * Joins nine tables of line encoders into one description of the .PBG file, with its header, its
 * section and its 100-byte records, which no layout's byte offsets may overrun.
 */
#include "encoder/smart_t/encoder.h"

#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {

Encoder Describe() {
  return {
      .format = {.extension = "PBG",
                 .id = 0x40,
                 .header_size = 252,
                 .record_size = 100,
                 .sections = {{Section::kRecords, 160}}},
      .head_code = "0100",
      .lines = ProgramUnits() + PointUnits() + TurningUnits() + MillingUnits() +
               ProgramSequences() + ContourSequences() + ToolSequences() + PointShapes() +
               MillingShapes(),
  };
}

}  // namespace qvr::encoder::smart_t
