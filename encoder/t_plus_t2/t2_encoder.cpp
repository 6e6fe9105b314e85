/*
 * Describes the T2's file to the common encoder: its format, the line that heads a program and the
 * layouts of its lines.
 */
#include "encoder/t_plus_t2/encoder.h"
#include "encoder/t_plus_t2/t2_tables.h"

namespace qvr::encoder::t2 {

Encoder Describe() {
  return {
      .format = {.extension = "T2M",
                 .id = 0x10,
                 .header_size = 250,
                 .record_size = 32,
                 .sections = {{Section::kRecords, 164}, {Section::kToolList, 168}}},
      .head_code = "8000",
      .lines = Units() + Sequences(),
  };
}

}  // namespace qvr::encoder::t2
