// The Smart M's layouts, a function for each file of them, and what they share.
#pragma once

#include "encoder/common/encoder.h"
#include "encoder/smart_m/vocabulary.h"

namespace qvr::encoder::smart_m {

using namespace vocabulary;

LineEncoders ControlUnits();
LineEncoders PointUnits();
LineEncoders MillingUnits();
LineEncoders Sequences();
LineEncoders ToolSequences();
LineEncoders Shapes();

inline Layout UnitNumber() { return {{"ENr.", {0, 4}, Whole(), Byte(2)}}; }

// The running number of a sequence, tool or shape line. Column 0 is left for a mark.
inline Layout RunningNumber() { return {{"SNr.", {1, 4}, Whole(), Byte(2)}}; }

inline Layout ToolNumberAt(Column column) {
  return {{"Nr.", column, ToolNumber('R', Bit(8, 0x01)), Byte(22), Bit(5, 0x08)}};
}

}  // namespace qvr::encoder::smart_m
