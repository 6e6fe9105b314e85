// The words and special texts of a machining centre's program, and their codes. They are the same
// on all of these controls; where a code lies in the record is for each control's tables to say.
#pragma once

#include "encoder/common/conversions.h"

namespace qvr::encoder::smart_m::vocabulary {

using namespace keyword;

namespace tool {
enum Code {
  kCentreDrill = 1,
  kDrill = 2,
  kReamer = 3,
  kFirstTap = 4,
  kLastTap = 8,
  kBackSpotFacer = 10,
  kBoringBar = 11,
  kBackBoringBar = 12,
  kChamferCutter = 13,
  kFaceMill = 14,
  kEndMill = 15,
  kChipRemover = 17,
  kTouchSensor = 18,
  kBallEndMill = 19,
};
}  // namespace tool

namespace element {
enum Code {
  // Patterns of holes.
  kPoint = 1,
  kRow = 2,
  kSquare = 3,
  kGrid = 4,
  kBoltCircle = 5,
  kArc = 6,
  kChord = 7,
  // Fixed shapes.
  kRectangle = 16,
  kCircle = 17,
  // Elements of an arbitrary shape.
  kLine = 32,
  kArcRight = 33,
  kArcLeft = 34,
};
}  // namespace element

// Ten-thousandths of a degree, whatever the unit of length.
Conversion Angle();

// Units.
inline constexpr int kFiveByTwo = 2;  // the mode in which workpieces lie in two rows of five
Conversion MultiMode();
Condition IsMultiMode(Column column);
Conversion BinaryNumber();  // a digit for each place that holds a workpiece
Conversion WorkOffset();    // G54 to G59, A to K, or G54.1P1 and up
Conversion AtcMode();
Conversion IndexDirection();
Conversion ToolBeforeReaming();
Conversion MeasuringPattern();

// Tools.
inline constexpr size_t kToolByte = 9;
Conversion ToolCode(Column nominal, Nominal reading = Nominal::kTrimmed);
Condition ToolIn(CodeSet tools);
Conversion NominalByTool();  // a tap's thread, or any other tool's diameter

// The cycles and methods of a tool line, by their keywords in the user's language.
Conversion DrillingKeyword();
Conversion TappingKeyword();
Conversion BoringKeyword();
Conversion CirclingKeyword();
Conversion LineKeyword();
Conversion FaceKeyword();

// Shapes.
enum class Category { kPattern, kFixed, kArbitrary };
Conversion ShapeElementCode(Category category);
Conversion EndPoint(Bit if_open);  // a length, or "?" to let the control work it out
Conversion Crossing();

}  // namespace qvr::encoder::smart_m::vocabulary
