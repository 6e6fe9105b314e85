// The 640M's layouts, a function for each file of them, and what they share. They look like the
// Smart M's and use its vocabulary, but columns, bytes and bits are their own.
#pragma once

#include "encoder/common/encoder.h"
#include "encoder/smart_m/vocabulary.h"

namespace qvr::encoder::m640 {

using namespace smart_m::vocabulary;

LineEncoders ControlUnits();
LineEncoders PointUnits();
LineEncoders MillingUnits();
LineEncoders Sequences();
LineEncoders ToolSequences();
LineEncoders Shapes();

// KONVENT: one block of G code, whose address characters are stored by `address`.
Layout EncodeLineA100(const Conversion& address);

inline Layout UnitNumber() { return {{"ENr.", {0, 4}, Whole(), Byte(1)}}; }

// The running number of a sequence, tool or shape line. Column 0 is left for a mark.
inline Layout RunningNumber() { return {{"SNr.", {1, 4}, Whole(), Byte(1)}}; }

// A tool's name, and at `nominal_start` its size and suffix letter.
Layout Tool(Column name, size_t nominal_start, const Conversion& tool_code);
Layout ToolNumberAt(Column column);

}  // namespace qvr::encoder::m640
