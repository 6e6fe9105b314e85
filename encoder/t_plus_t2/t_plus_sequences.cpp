// The lines that follow a unit. All but the shapes of the milling units are the 640MT's.

#include "encoder/t_plus_t2/t_plus_tables.h"

namespace qvr::encoder::t_plus {
namespace {

// clang-format off
// FBR, FGH, BRS and KRS: a point, or a circle or row of them. "x" and "y" mark Cartesian values.
Layout EncodeLine6000() {
  const Conversion pattern = Codes({{"PKT", 17}, {"KRE", 18}, {"LIN", 23}});
  return LineNumber({1, 5}) + Layout{
      // title     column    conversion    bytes         presence
      {"FIG",      {8, 3},   pattern,      Byte(7),      Bit(4, 0x01)},
      {"Nr",       {77, 10}, Whole(),      Bytes(8, 2),  Bit(4, 0x02), kStarIsAbsent},
      {"TYP",      {97, 10}, Whole(),      Byte(11),     Bit(4, 0x04), kStarIsAbsent},
      {"SPT-R/x",  {17, 9},  Scaled(1000), Bytes(18, 4), Bit(4, 0x40), Mark(16, 'x', Bit(2, 0x01))},
      {"SPT-W/y",  {27, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x80), Mark(26, 'y', Bit(2, 0x02))},
      {"SPT-Z",    {37, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"SPT-Y/C",  {47, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02), kStarIsAbsent},
      {"WINKL",    {87, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04), kStarIsAbsent},
      {"CTR1/ABS", {57, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08), kStarIsAbsent},
      {"CTR2",     {67, 10}, Scaled(1000), Bytes(42, 4), Bit(5, 0x10), kStarIsAbsent},
  };
}

// FET: a groove on the outside runs along Z, one on the face or the back along the radius.
Layout EncodeLine6100() {
  const Condition outside = UnitPositionIn({17, 18});
  const Condition on_a_face = UnitPositionIn(Range(21, 24));
  return LineNumber({1, 5}) + Layout{
      {"SPT-R", {17, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x40)},
      {"SPT-W", {27, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x80)},
      {"SPT-Z", {37, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"SPT-Y", {47, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02), kStarIsAbsent, outside},
      {"EPT-R", {57, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04), kStarIsAbsent, on_a_face},
      {"EPT-Z", {67, 9},  Scaled(1000), Bytes(42, 4), Bit(5, 0x10), kStarIsAbsent, outside},
  } + FromMt640(mt640::Roughness("SRC", 77, kBlankIsAbsent));
}

// LMT, RCT and LNK: one element of a path. "R" before a corner rounds it.
Layout EncodeLine6200() {
  const Conversion element = Codes({{"STP", 19}, {"LIN", 20}, {"REC", 21}, {"LNK", 22}});
  return LineNumber({1, 5}) + Layout{
      {"FIG",     {8, 3},   element,      Byte(7),      Bit(4, 0x01)},
      {"EPT-R/x", {17, 9},  Scaled(1000), Bytes(18, 4), Bit(4, 0x40), kStarIsAbsent, Mark(16, 'x', Bit(2, 0x04))},
      {"EPT-W/y", {27, 9},  Scaled(1000), Bytes(22, 4), Bit(4, 0x80),                Mark(26, 'y', Bit(2, 0x08))},
      {"EPT-Z",   {37, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01), kStarIsAbsent},
      {"EPT-Y/C", {47, 9},  Scaled(1000), Bytes(30, 4), Bit(5, 0x02), kStarIsAbsent},
      {"E-CNR",   {57, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08), kStarIsAbsent, Mark(56, 'R', Bit(2, 0x10))},
      {"RADIUS",  {67, 9},  Scaled(1000), Bytes(42, 4), Bit(5, 0x10), kStarIsAbsent},
  } + FromMt640(mt640::Roughness("RT", 77, kStarIsAbsent));
}
// clang-format on

}  // namespace

LineEncoders Sequences() {
  LineEncoders lines = mt640::ContourSequences() + mt640::ProgramSequences();
  for (auto& [line_code, layout, condition] : lines) {
    layout = FromMt640(std::move(layout));
    if (line_code == "4200") layout = WithBit(layout, "EPT-Z", Bit(5, 0x10));
    // The sixth address letter has a slot of two bytes, like the five before it.
    if (line_code == "4900") layout = WithBytes(layout, "ARGM 6", Byte(19));
  }
  return lines;
}

LineEncoders MillingShapes() {
  return {{"6000", EncodeLine6000()}, {"6100", EncodeLine6100()}, {"6200", EncodeLine6200()}};
}

}  // namespace qvr::encoder::t_plus
