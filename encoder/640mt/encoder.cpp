/*
 * Describes the .T6I file as one Encoder value with three sections and the line layouts of nine
 * tables. It sets neither byte order nor keyword base, so both keep their defaults.
 */
#include "encoder/640mt/encoder.h"

#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {

Encoder Describe() {
  return {
      .format = {.extension = "T6I",
                 .id = 0x17,
                 .header_size = 250,
                 .record_size = 50,
                 .sections = {{Section::kSetupBlock, 160},
                              {Section::kRecords, 164},
                              {Section::kToolList, 168}}},
      .head_code = "0100",
      .lines = ProgramUnits() + TurningUnits() + PointUnits() + MillingUnits() + ToolSequences() +
               ContourSequences() + ProgramSequences() + PointShapes() + MillingShapes(),
  };
}

}  // namespace qvr::encoder::mt640
