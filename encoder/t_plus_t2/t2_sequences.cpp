// The lines that follow a unit of the T2: contour elements, shapes and other sequences.

#include "encoder/t_plus_t2/t2_tables.h"

namespace qvr::encoder::t2 {
namespace {

// A chamfer is stored as it is and a rounding, which has an "R" before it, as a negative size.
Conversion Corner(size_t prefix_column) {
  return [=](Cell& cell) {
    const int64_t size = cell.Number(cell.text, 1000);
    const bool rounded = cell.line.Text({prefix_column, 1}) == "R";
    cell.StoreIfItFits(rounded ? -size : size, cell.bytes);
  };
}

// clang-format off
// The number of the line's unit, then its own.
Layout Numbers() {
  return Recall(&UnitContext::number, 1) + Layout{{"Nr.", {1, 5}, Whole(), Byte(2)}};
}

// Each contour element and shape has some of these fields.
Layout Shape(size_t end_z_width = 9) {
  return {
      // title       column             conversion    bytes
      {"S-CNR",      {17, 10},          Corner(16),   Bytes(20, 3)},
      {"SPT-X",      {27, 10},          Scaled(1000), Bytes(4, 4)},
      {"SPT-Z",      {37, 10},          Scaled(1000), Bytes(8, 4)},
      {"EPT-X",      {47, 10},          Scaled(1000), Bytes(12, 4)},
      {"EPT-Z",      {57, end_z_width}, Scaled(1000), Bytes(16, 4)},
      {"E-CNR",      {67, 10},          Corner(66),   Bytes(23, 3)},
      {"RADIUS",     {77, 10},          Scaled(1000), Bytes(26, 3)},
      {"RT",         {87, 10},          Whole(),      Byte(29)},
      {"column 107", {107, 10},         Whole(),      Byte(30)},
  };
}

// The elements of Welle and Kopie: straight line, taper and arc.
Layout EncodeLine1000() { return Numbers() + Constant(Byte(3), 1) + Shape().Without({"SPT-X", "SPT-Z", "RADIUS"}); }
Layout EncodeLine1100() { return Numbers() + Constant(Byte(3), 2) + Shape(); }
Layout EncodeLine1200() {
  return Numbers() + Layout{{"FIG", {8, 4}, Codes({{"VEX", 3}, {"KAV", 4}}), Byte(3)}} + Shape();
}

// Fase
Layout EncodeLine1300() { return Numbers() + Shape().Without({"S-CNR", "RADIUS"}); }

// Schnitt
Layout EncodeLine1400() { return Numbers() + Shape(10).Without({"S-CNR", "E-CNR", "RADIUS"}); }

// Gewinde
Layout EncodeLine1500() { return Numbers() + Shape(10).Only({"SPT-X", "SPT-Z", "EPT-X", "EPT-Z"}); }

// Einstich
Layout EncodeLine1700() { return Numbers() + Shape(); }

// T.Boh and T.Gbo
Layout EncodeLine1800() { return Numbers() + Shape().Only({"SPT-Z", "EPT-Z", "column 107"}); }

// A point and two sides.
Layout EncodeLine1900() {
  const Conversion side = Codes({{"OBEN", 1}, {"UNTEN", 2}, {"LINKS", 3}, {"RECHTS", 4}});
  return Numbers() + Constant(Byte(3), 5) + Shape().Only({"SPT-X", "SPT-Z"}) + Layout{
      {"side 1", {77, 10}, side, Byte(30)},
      {"side 2", {87, 10}, side, Byte(31)},
  };
}

// The only line whose record tells which fields were given, in bytes 27 and 28.
Layout EncodeLine2000() {
  return Numbers() + Layout{
      {"column 17", {17, 10}, Whole(),      Byte(3),      Bit(27, 0x20)},
      {"column 27", {27, 10}, Scaled(1000), Bytes(4, 4),  Bit(27, 0x80)},
      {"column 37", {37, 10}, Scaled(1000), Bytes(8, 4),  Bit(28, 0x01)},
      {"column 47", {47, 9},  Scaled(1000), Bytes(16, 4)},
      {"column 57", {57, 9},  Whole(),      Bytes(20, 2), Bit(28, 0x04), Mark(56, 'S', Bit(27, 0x10))},
      {"column 67", {67, 10}, Scaled(1000), Bytes(22, 4), Bit(28, 0x08), Mark(66, 'M', Bit(27, 0x08))},
      {"column 77", {77, 10}, Whole(),      Byte(30)},
      {"column 87", {87, 10}, Whole(),      Byte(29),     Bit(27, 0x40)},
  };
}

// A number and six values.
Layout EncodeLine3000() {
  return Numbers() + Layout{{"column 17", {17, 2}, Whole(), Byte(3)}} + SixValues(27, 10);
}
// clang-format on

}  // namespace

LineEncoders Sequences() {
  return {
      {"1000", EncodeLine1000()}, {"1100", EncodeLine1100()}, {"1200", EncodeLine1200()},
      {"1300", EncodeLine1300()}, {"1400", EncodeLine1400()}, {"1500", EncodeLine1500()},
      {"1700", EncodeLine1700()}, {"1800", EncodeLine1800()}, {"1900", EncodeLine1900()},
      {"2000", EncodeLine2000()}, {"3000", EncodeLine3000()},
  };
}

}  // namespace qvr::encoder::t2
