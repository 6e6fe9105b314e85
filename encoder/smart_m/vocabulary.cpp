/*
 * Builds the conversions and conditions that the line layouts attach to their columns. Most
 * conversions look a keyword up and store its code; the others parse a number or a special text.
 * Some depend on the record as filled so far: ToolIn() and NominalByTool() read kToolByte, so a
 * layout must place ToolCode() before them.
 */
#include "encoder/smart_m/vocabulary.h"

#include <charconv>

namespace qvr::encoder::smart_m::vocabulary {

// 90 degrees is stored as 900000.
Conversion Angle() { return Scaled(10000); }

// These must stay the same three keywords that MultiMode() has codes for.
Condition IsMultiMode(Column column) { return TextIn(column, {kModeOff, kMode5By2, kModeOffset}); }

Conversion BinaryNumber() {
  return [](Cell& cell) {
    // std::from_chars does not accept a leading plus sign, so it is cut off first.
    const std::string_view digits = Mid(cell.text, cell.text.starts_with('+') ? 1 : 0);
    int32_t value = 0;
    // "+1010" gives 10. Reading stops at the first character other than 0 or 1, and without any
    // digit the value stays 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 2);
    cell.Store(value);
  };
}

Conversion WorkOffset() {
  return [](Cell& cell) {
    const std::string_view text = cell.text;
    // This must come before the test for "G5", which such a text would also pass. "G54.1P1"
    // becomes 17, the next number after K.
    if (text.starts_with("G54.1P")) return cell.Store(16 + cell.Number(text.substr(6)));
    // G54 becomes 1 and G59 becomes 6. After that A to H give 7 to 14, J gives 15 and K 16.
    if (text.starts_with("G5")) return cell.Store(cell.Number(text.substr(2)) - 3);
    // The letters follow G59, which is 6, and leave out I.
    cell.Store(IsOneOf(text, {"J", "K"}) ? 15 + (text[0] - 'J') : 7 + (text[0] - 'A'));
  };
}

Condition ToolIn(CodeSet tools) { return ByteIn(kToolByte, tools); }

Conversion NominalByTool() {
  // Both conversions are built once with the layout; each cell then picks one by the tool code
  // already in its record, the thread for codes 4 to 8.
  return
      [is_tap = ToolIn(Range(tool::kFirstTap, tool::kLastTap)), thread = ParseThreadNominal(),
       diameter = Length()](Cell& cell) { (is_tap.HoldsFor(cell.line) ? thread : diameter)(cell); };
}

Conversion EndPoint(Bit if_open) {
  return [=, length = Length()](Cell& cell) {
    // A "?" sets only the flag and returns, so no length is stored.
    if (cell.text == "?") return cell.line.record.Set(if_open);
    length(cell);
  };
}

// clang-format off
Conversion MultiMode() { return Codes({{kModeOff, 1}, {kMode5By2, kFiveByTwo}, {kModeOffset, 3}}); }

Conversion AtcMode() { return Codes({{"1", 1}, {"2", 2}}); }

Conversion IndexDirection() { return Codes({{kIndexRight, 0}, {kIndexLeft, 1}, {kIndexShortest, 2}}); }

// These codes are not those of tool::Code, where the same three tools are 2, 11 and 15.
Conversion ToolBeforeReaming() { return Codes({{kDrill, 1}, {kBoringBar, 2}, {kEndMill, 3}}); }

Conversion MeasuringPattern() {
  return Codes({{kFaceX, 1}, {kFaceY, 2}, {kFaceZ, 3}, {kGrooveX, 4}, {kGrooveY, 5},
                {kStepX, 6}, {kStepY, 7}, {kBoreXy, 8}, {kBossXy, 9},
                {kCornerXyTheta, 10}, {kProbeCalibration, 11}});
}

// kSpecialTool stands for every tool of unknown kind, and so has no code.
Conversion ToolCode(Column nominal, Nominal reading) {
  // Taps stand apart from the list because they have a range of codes, 4 to 8, and the keyword
  // alone supplies only the first.
  return ToolCodes({{kCentreDrill,   tool::kCentreDrill},
                    {kDrill,         tool::kDrill},
                    {kReamer,        tool::kReamer},
                    {kBackSpotFacer, tool::kBackSpotFacer},
                    {kBoringBar,     tool::kBoringBar},
                    {kBackBoringBar, tool::kBackBoringBar},
                    {kChamferCutter, tool::kChamferCutter},
                    {kFaceMill,      tool::kFaceMill},
                    {kEndMill,       tool::kEndMill},
                    {kChipRemover,   tool::kChipRemover},
                    {kTouchSensor,   tool::kTouchSensor},
                    {kBallEndMill,   tool::kBallEndMill}},
                   {kTap, tool::kFirstTap}, nominal, reading);
}

Conversion DrillingKeyword() {
  return Codes({{kCycleDrilling, 1}, {kCycleChipBreaking, 2}, {kCyclePecking, 3}, {kCycleAuto, 4}});
}

// Code 0 for plain tapping matters elsewhere: the tap's layout leaves out VORGTIE when it finds 0.
Conversion TappingKeyword() {
  return Codes({{kCycleTapping, 0}, {kCyclePeckTapping, 1}, {kCyclePlanetTapping, 2}});
}

Conversion BoringKeyword() { return Codes({{kCycle1, 0}, {kCycle2, 1}, {kCycle3, 2}}); }

Conversion CirclingKeyword() {
  return Codes({{kCutLeft, 0}, {kCutRight, 1}, {kCutLeftHelical, 2}, {kCutRightHelical, 3}});
}

// Right and left have the same codes, 16 and 17, in FaceKeyword().
Conversion LineKeyword() { return Codes({{kMethodRight, 16}, {kMethodLeft, 17}}); }

Conversion FaceKeyword() {
  return Codes({{kMethodBothX, 1}, {kMethodBothY, 2}, {kMethodOneWayX, 3}, {kMethodOneWayY, 4},
                {kMethodShortX, 5}, {kMethodShortY, 6}, {kMethodArcX, 7}, {kMethodArcY, 8},
                {kMethodRight, 16}, {kMethodLeft, 17}});
}

Conversion ShapeElementCode(Category category) {
  using namespace element;
  if (category == Category::kPattern) {
    return Codes({{kPatternPoint, kPoint}, {kPatternLine, kRow}, {kPatternSquare, kSquare},
                  {kPatternGrid, kGrid}, {kPatternCircle, kBoltCircle}, {kPatternArc, kArc},
                  {kPatternChord, kChord}});
  }
  if (category == Category::kFixed) return Codes({{kShapeRectangle, kRectangle}, {kShapeCircle, kCircle}});
  // What remains is Category::kArbitrary; a new category would also end up here unless it is
  // tested above.
  return Codes({{kElementLine, kLine}, {kElementArcRight, kArcRight}, {kElementArcLeft, kArcLeft}});
}

Conversion Crossing() {
  return Codes({{kCrossingUp, 1}, {kCrossingDown, 2}, {kCrossingLeft, 3}, {kCrossingRight, 4}});
}
// clang-format on

}  // namespace qvr::encoder::smart_m::vocabulary
