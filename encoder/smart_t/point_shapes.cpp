// Where the holes of a point unit lie: one line for each pattern, one line code for each plane.

#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

// clang-format off
Layout Head(size_t element_width, size_t return_flag_column) {
  return ShapeHead({8, element_width}) + Layout{{"R", {return_flag_column, 1}, Flag(), Byte(17), Bit(4, 0x20)}};
}

// Radius and angle, or after "x" and "y" Cartesian coordinates.
Layout PolarStartPoint() {
  return {
      // title    column    conversion     bytes         presence
      {"SPT-R/x", {17, 9},  Scaled(10000), Bytes(36, 4), Bit(4, 0x40), Mark(16, 'x', Bit(14, 0x01))},
      {"SPT-C/y", {27, 9},  Scaled(10000), Bytes(40, 4), Bit(4, 0x80), Mark(26, 'y', Bit(14, 0x02))},
      {"SPT-Z",   {37, 10}, Scaled(10000), Bytes(44, 4), Bit(5, 0x01)},
  };
}

// Holes on an arc round the C axis; any other pattern of these planes is a single point.
Layout ArcOfHoles() {
  return When(ElementIn({kArc}), {
      {"Nr.",   {47, 10}, Whole(),       Byte(20),     Bit(4, 0x02), kStarIsAbsent},
      {"WINKL", {57, 10}, Scaled(10000), Bytes(52, 4), Bit(5, 0x04), kStarIsAbsent},
      {"Q",     {67, 1},  Flag(),        Byte(16),     Bit(4, 0x10), kStarIsAbsent},
  });
}

// The patterns of the planes that have a Y axis.
Layout FlatPatterns(std::string_view first_pitch_title) {
  const Field pitch_1 = {first_pitch_title, {47, 10}, Scaled(10000), Bytes(56, 4), Bit(5, 0x08), kStarIsAbsent};
  const Field pitch_y = {"CY/PY",           {57, 10}, Scaled(10000), Bytes(60, 4), Bit(5, 0x10), kStarIsAbsent};
  const Field count =   {"M",               {72, 5},  Whole(),       Bytes(20, 2), Bit(4, 0x02), kStarIsAbsent};
  return When(ElementIn({kPoint}), {
      {"P",     {92, 1},  Flag(),        Byte(15),     Bit(4, 0x08)},
  }) + When(ElementIn({kLine}), {pitch_1, count,
      {"WINKL", {82, 10}, Scaled(10000), Bytes(52, 4), Bit(5, 0x04), kStarIsAbsent},
      {"Q",     {97, 1},  Flag(),        Byte(16),     Bit(4, 0x10), kStarIsAbsent},
  }) + When(ElementIn({kSquare, kGrid}), {pitch_1, pitch_y, count,
      {"F",     {67, 1},  Flag(),        Byte(9),      Bit(5, 0x80), kStarIsAbsent},
      {"N",     {77, 5},  Whole(),       Bytes(22, 2), Bit(4, 0x04), kStarIsAbsent},
      {"P",     {92, 1},  Flag(),        Byte(15),     Bit(4, 0x08), kStarIsAbsent},
      {"Q",     {97, 1},  Flag(),        Byte(16),     Bit(4, 0x10), kStarIsAbsent},
  }) + When(ElementIn({kArc}), {pitch_1, pitch_y, count,
      {"WINKL", {82, 10}, Scaled(10000), Bytes(52, 4), Bit(5, 0x04)},
      {"Q",     {97, 1},  Flag(),        Byte(16),     Bit(4, 0x10)},
  });
}

// ZC
Layout EncodeLineB802() { return Head(8, 82) + PolarStartPoint() + ArcOfHoles().Shifted(10); }

// XC
Layout EncodeLineB902() { return Head(8, 72) + PolarStartPoint() + ArcOfHoles(); }

// ZY
Layout EncodeLineBA02() {
  return Head(9, 102) + Layout{
      {"SPT-Z", {17, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x40)},
      {"SPT-Y", {27, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x80)},
      {"SPT-R", {37, 10}, Scaled(10000), Bytes(48, 4), Bit(5, 0x02)},
  } + FlatPatterns("CZ/PZ");
}

// XY
Layout EncodeLineBB02() { return Head(9, 102) + PolarStartPoint() + FlatPatterns("CX/PX"); }
// clang-format on

}  // namespace

LineEncoders PointShapes() {
  return {
      {"B802", EncodeLineB802()},
      {"B902", EncodeLineB902()},
      {"BA02", EncodeLineBA02()},
      {"BB02", EncodeLineBB02()},
  };
}

}  // namespace qvr::encoder::smart_t
