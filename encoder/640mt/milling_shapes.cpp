// The shapes of the line and face units: a rectangle or circle in one line, or a line per element.

#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {
namespace {

enum Shape { kRectangle = 48, kCircle = 49 };

// clang-format off
// The editor and the add-in write "VIE", "RECHTS" and "LINKS".
Layout Head(Column shape_column) {
  const Conversion shape = Codes({{"RTW", kRectangle}, {"VIE", kRectangle}, {"KRS", kCircle},
                                  {"LINIE", 64}, {"RCT", 65}, {"RECHTS", 65}, {"LIN", 66}, {"LINKS", 66}});
  return LineNumber({1, 4}) + Layout{{"PTN", shape_column, shape, Byte(6), Bit(4, 0x01)}};
}

// /Y. A circle has its centre in P1 and its radius in P3X.
Layout EncodeLineC700() {
  const Condition rectangle = ByteIn(6, {kRectangle});
  const Condition circle = ByteIn(6, {kCircle});
  const Condition either = ByteIn(6, {kRectangle, kCircle});
  return Head({8, 8}) + Layout{
      // title  column    conversion    bytes         presence
      {"Z-KOR", {17, 10}, Scaled(1000), Bytes(10, 4), Bit(4, 0x20)},
      {"R-KOR", {27, 10}, Scaled(1000), Bytes(14, 4), Bit(4, 0x40)},
      {"P1X",   {37, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x80), either},
      {"P1Y",   {47, 10}, Scaled(1000), Bytes(22, 4), Bit(5, 0x01), either},
      {"R",     {57, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x02), circle},
      {"P3X",   {57, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x02), rectangle},
      {"P3Y",   {67, 9},  Scaled(1000), Bytes(30, 4), Bit(5, 0x04), rectangle},
      {"CNR",   {77, 9},  Scaled(1000), Bytes(34, 4), Bit(5, 0x08), rectangle, Mark(76, 'C', Bit(2, 0x10))},
  };
}

// /Y
Layout EncodeLineCF00() {
  const Conversion crossing = Codes({{"LI", 1}, {"RE", 2}, {"UN", 3}, {"OB", 4}});
  return Head({7, 9}) + Layout{
      {"start", {0, 1},   Codes({{"S", 1}}), Byte(11)},
      {"Z-KOR", {17, 10}, Scaled(1000),      Bytes(22, 4), Bit(5, 0x01)},
      {"R-KOR", {27, 10}, Scaled(1000),      Bytes(26, 4), Bit(5, 0x02)},
      {"X",     {37, 10}, Scaled(1000),      Bytes(14, 4), Bit(4, 0x40)},
      {"Y",     {47, 10}, Scaled(1000),      Bytes(18, 4), Bit(4, 0x80)},
      {"R/th",  {57, 10}, Scaled(1000),      Bytes(30, 4), Bit(5, 0x04)},
      {"I",     {67, 10}, Scaled(1000),      Bytes(34, 4), Bit(5, 0x08)},
      {"J",     {77, 10}, Scaled(1000),      Bytes(38, 4), Bit(5, 0x10)},
      {"P",     {87, 9},  crossing,          Byte(12),     Bit(4, 0x02)},
      {"CNR",   {97, 9},  Scaled(1000),      Bytes(42, 4), Bit(5, 0x20), Mark(96, 'C', Bit(2, 0x10))},
  };
}
// clang-format on

// On the face, a point is radius and angle unless "x" and "y" stand before its values. The mark of
// the next value takes the last column.
Layout WithCartesianMark(Layout layout, std::string_view title, char mark, int mask) {
  for (Field& field : layout.fields) {
    if (field.title != title) continue;
    field.column.width = 9;
    field.Add(Mark(field.column.start - 1, mark, Bit(2, mask)));
  }
  return layout;
}

// ZC and ZY
Layout EncodeLineC000() { return EncodeLineC700().Without({"Z-KOR"}); }
Layout EncodeLineC800() { return EncodeLineCF00().Without({"Z-KOR"}); }

// XC and XY
Layout EncodeLineC100() {
  Layout layout = EncodeLineC700().Without({"R-KOR"});
  layout = WithCartesianMark(layout, "P1X", 'x', 0x01);
  layout = WithCartesianMark(layout, "P1Y", 'y', 0x02);
  layout = WithCartesianMark(layout, "P3X", 'x', 0x04);
  return WithCartesianMark(layout, "P3Y", 'y', 0x08);
}

Layout EncodeLineC900() {
  const Layout layout = WithCartesianMark(EncodeLineCF00().Without({"R-KOR"}), "X", 'x', 0x04);
  return WithCartesianMark(layout, "Y", 'y', 0x08);
}

}  // namespace

LineEncoders MillingShapes() {
  return {
      {"C000", EncodeLineC000()}, {"C100", EncodeLineC100()}, {"C200", EncodeLineC000()},
      {"C300", EncodeLineC100()}, {"C700", EncodeLineC700()}, {"C800", EncodeLineC800()},
      {"C900", EncodeLineC900()}, {"CA00", EncodeLineC800()}, {"CB00", EncodeLineC900()},
      {"CF00", EncodeLineCF00()},
  };
}

}  // namespace qvr::encoder::mt640
