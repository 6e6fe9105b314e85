// The Smart T's layouts, a function for each file of them, and what they share.
#pragma once

#include "encoder/common/conversions.h"
#include "encoder/common/encoder.h"

namespace qvr::encoder::smart_t {

LineEncoders ProgramUnits();
LineEncoders PointUnits();
LineEncoders TurningUnits();
LineEncoders MillingUnits();
LineEncoders ProgramSequences();
LineEncoders ContourSequences();
LineEncoders ToolSequences();
LineEncoders PointShapes();
LineEncoders MillingShapes();

// Twelve M codes, a block of G code, the arguments of a sub-program call and the data of the end
// unit. The machining centres of the same generation keep them in the same records.
Layout MCodes();
Layout EncodeLineA100(const Conversion& value);
Layout EncodeLineA500();
Layout EncodeLineA600();

enum Tool {
  kCentreDrill = 1,
  kDrill = 2,
  kReamer = 3,
  kFirstTap = 4,
  kLastTap = 8,
  kBackSpotFacer = 10,
  kBoringBar = 11,
  kBackBoringBar = 12,
  kChamferCutter = 13,
  kEndMill = 15,
  kChipRemover = 17,
  kTurningTool = 33,
  kGroovingTool = 34,
  kThreadingTool = 35,
  kTurningTap = 37,
  kSpecialTurningTool = 43,
};

// The elements that decide which of a shape line's other fields count.
enum Element {
  kCentre = 5,  // of a turning contour

  kPoint = 1,  // of a pattern of holes
  kLine = 2,
  kSquare = 3,
  kGrid = 4,
  kArc = 6,

  kRectangle = 16,  // of a fixed shape
  kCircle = 17,
};

Conversion PositionCode();
Conversion ToolDirectionCode();

// The code of a tool whose nominal size stands in the given column. Without one a tap is metric.
Conversion ToolCode(Column nominal);
Conversion ToolCode();

// A tool's nominal size in the form that the tool code in the given byte asks for.
Conversion EncodeToolNominal(size_t tool_code_byte);

// The running number of a line, or of a unit, which is never absent.
Layout LineNumber(Column column = {1, 4});

// A unit's number; it leaves its type to the lines after it.
Layout UnitHead();

// The same and the position or plane of the cut, which it leaves to them as well.
Layout MachiningUnitHead();

// The same and the angle of the C axis, for the point and face units.
Layout IndexedUnitHead();

// A shape line's number and element, and a condition on that element.
Layout ShapeHead(Column element);
Condition ElementIn(CodeSet elements);

}  // namespace qvr::encoder::smart_t
