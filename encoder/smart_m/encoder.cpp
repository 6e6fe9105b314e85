/*
 * Joins the six groups of line layouts with the file format into the Smart M's encoder, from which
 * the Matrix M's is derived.
 */
#include "encoder/smart_m/encoder.h"

#include "encoder/smart_m/tables.h"

namespace qvr::encoder::smart_m {

Encoder Describe() {
  return {
      .format = {.extension = "PBH",
                 .id = 0x40,
                 .header_size = 252,
                 .record_size = 100,
                 .sections = {{Section::kRecords, 160}}},
      .head_code = "0100",
      .lines =
          ControlUnits() + PointUnits() + MillingUnits() + Sequences() + ToolSequences() + Shapes(),
      .keyword_id_base = 16000,
  };
}

Encoder DescribeMatrixM() {
  // Lines, head code and record sizes are inherited, so changing them in Describe() changes this
  // control too.
  Encoder encoder = Describe();
  encoder.format.extension = "PBD";
  encoder.format.id = 0x25;
  encoder.keyword_id_base = 15000;
  return encoder;
}

}  // namespace qvr::encoder::smart_m
