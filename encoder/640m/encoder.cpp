/*
 * Describes the .M6M file as one Encoder value, joining the line layouts of all the 640M tables;
 * DescribeMPlus() starts from this value and then changes its copy.
 */
#include "encoder/640m/encoder.h"

#include "encoder/640m/tables.h"

namespace qvr::encoder::m640 {

Encoder Describe() {
  return {
      .format = {.extension = "M6M",
                 .id = 0x23,
                 .header_size = 250,
                 .record_size = 50,
                 .sections = {{Section::kRecords}}},
      .head_code = "0100",
      .lines =
          ControlUnits() + PointUnits() + MillingUnits() + Sequences() + ToolSequences() + Shapes(),
      .keyword_id_base = 14000,
  };
}

}  // namespace qvr::encoder::m640
