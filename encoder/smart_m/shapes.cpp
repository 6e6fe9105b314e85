// The shape lines: patterns of holes, fixed shapes, and the elements of an arbitrary shape.

#include "encoder/smart_m/tables.h"

namespace qvr::encoder::smart_m {
namespace {

using namespace element;

// The three layouts store their element code in this byte, and the conditions below read it from
// there.
constexpr size_t kElementByte = 8;

// This tests the stored code and not the text, so it can only be used on fields that come after
// PTN in a layout.
Condition For(CodeSet elements) { return ByteIn(kElementByte, elements); }

// clang-format off
Layout EncodeLineC000() {
  const Conversion pattern = ShapeElementCode(Category::kPattern);
  // The conditions pick the columns that mean something for a pattern. A row (2) takes AN1, T1, F,
  // M, Q and R but not AN2, T2, N or P; a bolt circle (5) takes only AN1, T1, M and R. Z, X and Y
  // apply to every pattern.
  return RunningNumber() + Layout{
      // title  column    conversion  bytes         presence
      {"PTN",   {8, 9},   pattern,    Byte(kElementByte)},
      {"Z",     {17, 9},  Length(),   Bytes(36, 4), Bit(5, 0x08)},
      {"X",     {26, 9},  Length(),   Bytes(40, 4), Bit(4, 0x02)},
      {"Y",     {35, 9},  Length(),   Bytes(44, 4), Bit(4, 0x04)},
      {"AN1",   {44, 9},  Angle(),    Bytes(48, 4), Bit(4, 0x08), For(Range(kRow, kChord))},
      {"AN2",   {53, 9},  Angle(),    Bytes(52, 4), Bit(4, 0x10), For({kSquare, kGrid, kArc})},
      {"T1",    {62, 9},  Length(),   Bytes(56, 4), Bit(4, 0x20), For(Range(kRow, kChord))},
      {"T2",    {71, 9},  Length(),   Bytes(60, 4), Bit(4, 0x40), For({kSquare, kGrid, kChord})},
      {"F",     {80, 1},  Whole(),    Byte(9),      kNoBit,       kStarIsAbsent, For({kRow, kSquare, kGrid, kArc})},
      {"M",     {89, 9},  Whole(),    Byte(20),     Bit(4, 0x80), kStarIsAbsent, For(Range(kRow, kArc))},
      {"N",     {98, 9},  Whole(),    Byte(22),     Bit(5, 0x01), kStarIsAbsent, For({kSquare, kGrid})},
      {"P",     {107, 1}, Whole(),    Byte(15),     Bit(5, 0x02), kStarIsAbsent, For({kPoint, kSquare, kGrid, kChord})},
      {"Q",     {116, 1}, Whole(),    Byte(16),     Bit(5, 0x04), kStarIsAbsent, For({kPoint, kRow, kSquare, kGrid, kArc})},
      {"R",     {125, 1}, Whole(),    Byte(17),     Bit(5, 0x10), kStarIsAbsent},
  };
}

// A "C" before a corner makes it a chamfer; without one it is a radius.
Layout EncodeLineC100() {
  const Conversion shape = ShapeElementCode(Category::kFixed);
  // PTN is read from column 7, but whether it is given is judged from columns 8 to 16. P1X/CX to
  // P3X/R serve both shapes, with P3X/R holding the radius of a circle; P3Y and the corners are
  // for a rectangle alone. Values from P3Y on are nine wide, which keeps columns 56, 66, 76 and 86
  // free for the corner marks, each with its own bit in byte 9.
  return RunningNumber() + Layout{
      {"PTN",    {7, 10},  shape,    Byte(kElementByte), kNoBit, GivenBy({8, 9})},
  } + When(For({kRectangle, kCircle}), {
      {"P1X/CX", {17, 10}, Length(), Bytes(36, 4), Bit(4, 0x02)},
      {"P1Y/CY", {27, 10}, Length(), Bytes(40, 4), Bit(4, 0x04)},
      {"P3X/R",  {37, 10}, Length(), Bytes(44, 4), Bit(4, 0x08)},
  }) + When(For({kRectangle}), {
      {"P3Y",    {47, 9},  Length(), Bytes(48, 4), Bit(4, 0x10)},
      {"CN1",    {57, 9},  Length(), Bytes(52, 4), Bit(4, 0x20), Mark(56, 'C', Bit(9, 0x01))},
      {"CN2",    {67, 9},  Length(), Bytes(56, 4), Bit(4, 0x40), Mark(66, 'C', Bit(9, 0x02))},
      {"CN3",    {77, 9},  Length(), Bytes(60, 4), Bit(4, 0x80), Mark(76, 'C', Bit(9, 0x04))},
      {"CN4",    {87, 9},  Length(), Bytes(64, 4), Bit(5, 0x01), Mark(86, 'C', Bit(9, 0x08))},
  });
}

// An "S" marks the element with which a shape starts.
Layout EncodeLineC200() {
  const Conversion kind = ShapeElementCode(Category::kArbitrary);
  // R/th is listed twice for the same columns, bytes and presence bit. The two conditions are
  // opposites, so exactly one applies: a line stores an angle, an arc a length. P is only nine
  // wide because column 76 holds the mark of CNR. X and Y have separate bits in byte 11 for an end
  // point given as "?".
  return RunningNumber() + Layout{
      {"S",    {0, 1},   Codes({{"S", 1}}),       Byte(12)},
      {"PTN",  {7, 10},  kind,                    Byte(kElementByte)},
      {"X",    {17, 10}, EndPoint(Bit(11, 0x01)), Bytes(40, 4), Bit(4, 0x02)},
      {"Y",    {27, 10}, EndPoint(Bit(11, 0x02)), Bytes(44, 4), Bit(4, 0x04)},
      {"R/th", {37, 10}, Angle(),                 Bytes(48, 4), Bit(4, 0x08), For({kLine})},
      {"R/th", {37, 10}, Length(),                Bytes(48, 4), Bit(4, 0x08), !For({kLine})},
      {"I",    {47, 10}, Length(),                Bytes(52, 4), Bit(4, 0x10)},
      {"J",    {57, 10}, Length(),                Bytes(56, 4), Bit(4, 0x20)},
      {"P",    {67, 9},  Crossing(),              Byte(13)},
      {"CNR",  {77, 10}, Length(),                Bytes(60, 4), Bit(4, 0x40), Mark(76, 'C', Bit(9, 0x01))},
  };
}
// clang-format on

}  // namespace

// Each code goes with one category of element, so a new pattern, fixed shape or contour element
// needs its keyword in ShapeElementCode() and, where it has columns of its own, in the conditions
// above.
LineEncoders Shapes() {
  return {{"C000", EncodeLineC000()}, {"C100", EncodeLineC100()}, {"C200", EncodeLineC200()}};
}

}  // namespace qvr::encoder::smart_m
