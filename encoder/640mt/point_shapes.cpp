// Where the holes of a point unit lie: one line for each pattern, one line code for each plane.

#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {
namespace {

enum Pattern { kPoint = 33, kLine = 34, kSquare = 35, kGrid = 36, kCircle = 37, kArc = 38 };

Condition PatternIn(CodeSet patterns) { return ByteIn(6, patterns); }

// clang-format off
Layout Head(size_t return_flag_column) {
  // The editor writes "LNE" for a line of holes.
  const Conversion pattern = Codes({{"PKT", kPoint}, {"LIN", kLine}, {"LNE", kLine}, {"RTW", kSquare},
                                    {"GIT", kGrid}, {"KRE", kCircle}, {"BOG", kArc}});
  return LineNumber({1, 4}) + Layout{
      // title column                  conversion bytes     presence
      {"PTN",  {8, 3},                  pattern,  Byte(6),  Bit(4, 0x01)},
      {"R",    {return_flag_column, 1}, Flag(),   Byte(17), Bit(4, 0x20)},
  };
}

// Radius and angle, or after "x" and "y" Cartesian coordinates.
Layout PolarStartPoint() {
  return {
      {"SPT-R/x", {17, 9},  Scaled(1000), Bytes(18, 4), Bit(4, 0x40), Mark(16, 'x', Bit(2, 0x01))},
      {"SPT-C/y", {27, 9},  Scaled(1000), Bytes(22, 4), Bit(4, 0x80), Mark(26, 'y', Bit(2, 0x02))},
      {"SPT-Z",   {37, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
  };
}

// Holes on an arc round the C axis; any other pattern of these planes is a single point.
Layout ArcOfHoles() {
  return When(PatternIn({kArc}), {
      {"Nr.",   {47, 10}, Whole(),      Byte(8),      Bit(4, 0x02), kStarIsAbsent},
      {"WINKL", {57, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04), kStarIsAbsent},
      {"Q",     {67, 1},  Flag(),       Byte(16),     Bit(4, 0x10), kStarIsAbsent},
  });
}

// The patterns of the planes that have a Y axis.
Layout FlatPatterns() {
  const Field pitch_x = {"CX/PX", {47, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08), kStarIsAbsent};
  const Field pitch_y = {"CY/PY", {57, 10}, Scaled(1000), Bytes(42, 4), Bit(5, 0x10), kStarIsAbsent};
  const Field count =   {"M",     {72, 5},  Whole(),      Bytes(8, 2),  Bit(4, 0x02), kStarIsAbsent};
  return When(PatternIn({kPoint}), {
      {"P",     {92, 1},  Flag(),       Byte(15),     Bit(4, 0x08)},
  }) + When(PatternIn({kLine}), {pitch_x, count,
      {"WINKL", {82, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04), kStarIsAbsent},
      {"Q",     {97, 1},  Flag(),       Byte(16),     Bit(4, 0x10), kStarIsAbsent},
  }) + When(PatternIn({kSquare, kGrid}), {pitch_x, pitch_y, count,
      {"F",     {67, 1},  Flag(),       Byte(14),     Bit(5, 0x80), kStarIsAbsent},
      {"N",     {77, 5},  Whole(),      Bytes(10, 2), Bit(4, 0x04), kStarIsAbsent},
      {"P",     {92, 1},  Flag(),       Byte(15),     Bit(4, 0x08), kStarIsAbsent},
      {"Q",     {97, 1},  Flag(),       Byte(16),     Bit(4, 0x10), kStarIsAbsent},
  }) + When(PatternIn({kArc}), {pitch_x, pitch_y, count,
      {"WINKL", {82, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04)},
      {"Q",     {97, 1},  Flag(),       Byte(16),     Bit(4, 0x10)},
  });
}

// ZC
Layout EncodeLineB800() {
  return Head(82) + PolarStartPoint() +
         Layout{{"SPT-Y", {47, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)}} + ArcOfHoles().Shifted(10);
}

// XC
Layout EncodeLineB900() { return Head(72) + PolarStartPoint() + ArcOfHoles(); }

// ZY
Layout EncodeLineBA00() {
  return Head(102) + Layout{
      {"SPT-Z", {17, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x40)},
      {"SPT-Y", {27, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x80)},
      {"SPT-R", {37, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
  } + FlatPatterns();
}

// XY
Layout EncodeLineBB00() { return Head(102) + PolarStartPoint() + FlatPatterns(); }

// /Y
Layout EncodeLineBF00() {
  return Head(112) + Layout{
      {"Z-KOR", {17, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"R-KOR", {27, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
      {"SPT-X", {37, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x40)},
      {"SPT-Y", {47, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x80)},
  } + FlatPatterns().Shifted(10);
}
// clang-format on

}  // namespace

LineEncoders PointShapes() {
  return {
      {"B800", EncodeLineB800()}, {"B900", EncodeLineB900()}, {"BA00", EncodeLineBA00()},
      {"BB00", EncodeLineBB00()}, {"BF00", EncodeLineBF00()},
  };
}

}  // namespace qvr::encoder::mt640
