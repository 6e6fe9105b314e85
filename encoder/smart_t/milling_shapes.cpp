// The shapes of the line and face units. On the face of the workpiece (XC, XY) a point is polar,
// unless "x" and "y" stand before its coordinates.

#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

// clang-format off
// A rectangle has two opposite points and four corners, each rounded unless "C" makes it a chamfer.
// A circle has its centre and radius.
Layout FixedShape(Layout rectangle, Layout centre) {
  const Layout corners = {
      // title column   conversion     bytes         presence
      {"CN1", {77, 9},  Scaled(10000), Bytes(52, 4), Bit(5, 0x08), Mark(76, 'C', Bit(9, 0x01))},
      {"CN2", {87, 9},  Scaled(10000), Bytes(56, 4), Bit(5, 0x10), Mark(86, 'C', Bit(9, 0x02))},
      {"CN3", {97, 9},  Scaled(10000), Bytes(60, 4), Bit(5, 0x20), Mark(96, 'C', Bit(9, 0x04))},
      {"CN4", {107, 9}, Scaled(10000), Bytes(64, 4), Bit(5, 0x40), Mark(106, 'C', Bit(9, 0x08))},
  };
  const Layout radius = {{"radius", {57, 10}, Scaled(10000), Bytes(44, 4), Bit(5, 0x02)}};
  return ShapeHead({7, 9}) + When(ElementIn({kRectangle}), std::move(rectangle) + corners) +
         When(ElementIn({kCircle}), std::move(centre) + radius);
}

// ZC and ZY
Layout EncodeLineC002() {
  const Layout first_point = {
      {"P1 Z",   {37, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x80)},
      {"P1 C/Y", {47, 10}, Scaled(10000), Bytes(40, 4), Bit(5, 0x01)},
  };
  return FixedShape(first_point + Layout{
      {"P3 Z",   {57, 10}, Scaled(10000), Bytes(44, 4), Bit(5, 0x02)},
      {"P3 C/Y", {67, 9},  Scaled(10000), Bytes(48, 4), Bit(5, 0x04)},
  }, first_point);
}

Layout FirstPointOnFace(size_t width) {
  return {
      {"P1 R/x", {37, width}, Scaled(10000), Bytes(36, 4), Bit(4, 0x80), Mark(36, 'x', Bit(14, 0x01))},
      {"P1 C/y", {47, width}, Scaled(10000), Bytes(40, 4), Bit(5, 0x01), Mark(46, 'y', Bit(14, 0x02))},
  };
}

Layout RectangleOnFace() {
  return FirstPointOnFace(9) + Layout{
      {"P3 R/x", {57, 9}, Scaled(10000), Bytes(44, 4), Bit(5, 0x02), Mark(56, 'x', Bit(14, 0x04))},
      {"P3 C/y", {67, 9}, Scaled(10000), Bytes(48, 4), Bit(5, 0x04), Mark(66, 'y', Bit(14, 0x08))},
  };
}

// XC
Layout EncodeLineC102() { return FixedShape(RectangleOnFace(), FirstPointOnFace(9)); }

// XY
Layout EncodeLineC302() { return FixedShape(RectangleOnFace(), FirstPointOnFace(10)); }

// A line or an arc of a free contour. "S" marks the element with which a contour starts.
Layout FreeContour(Layout end_point) {
  const Conversion intersection = Codes({{"LI", 1}, {"RE", 2}, {"UN", 3}, {"OB", 4}});
  return ShapeHead({7, 9}) + std::move(end_point) + Layout{
      {"FRM",  {0, 1},   Codes({{"S", 1}}), Byte(12)},
      {"R/th", {57, 10}, Scaled(10000),     Bytes(48, 4), Bit(5, 0x04)},
      {"I",    {67, 10}, Scaled(10000),     Bytes(52, 4), Bit(5, 0x08)},
      {"J",    {77, 10}, Scaled(10000),     Bytes(56, 4), Bit(5, 0x10)},
      {"P",    {87, 9},  intersection,      Byte(13),     Bit(4, 0x02)},
      {"CNR",  {97, 10}, Scaled(10000),     Bytes(60, 4), Bit(5, 0x20), Mark(96, 'C', Bit(9, 0x01))},
  };
}

// ZC and ZY
Layout EncodeLineC802() {
  return FreeContour({
      {"Z",   {37, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x40)},
      {"C/Y", {47, 10}, Scaled(10000), Bytes(44, 4), Bit(4, 0x80)},
  });
}

// XC and XY
Layout EncodeLineC902() {
  return FreeContour({
      {"R/x", {37, 9}, Scaled(10000), Bytes(40, 4), Bit(4, 0x40), Mark(36, 'x', Bit(14, 0x01))},
      {"C/y", {47, 9}, Scaled(10000), Bytes(44, 4), Bit(4, 0x80), Mark(46, 'y', Bit(14, 0x02))},
  });
}
// clang-format on

}  // namespace

LineEncoders MillingShapes() {
  return {
      {"C002", EncodeLineC002()}, {"C102", EncodeLineC102()}, {"C202", EncodeLineC002()},
      {"C302", EncodeLineC302()}, {"C802", EncodeLineC802()}, {"C902", EncodeLineC902()},
      {"CA02", EncodeLineC802()}, {"CB02", EncodeLineC902()},
  };
}

}  // namespace qvr::encoder::smart_t
