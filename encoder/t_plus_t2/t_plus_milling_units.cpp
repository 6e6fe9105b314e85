// The units for driven tools. Like the turning units, they name their tools in their own line.

#include "encoder/t_plus_t2/t_plus_tables.h"

namespace qvr::encoder::t_plus {
namespace {

constexpr Column kSelector = {16, 1};

Layout Head() { return UnitNumber() + Position(PositionKind::kMilling); }

Layout OnlyTool(size_t start) { return ListedTool("WERKZEUG", {start, 10}, kSecondToolSlot, 0); }

// clang-format off
// BRS
Layout EncodeLine2200() {
  return Head() + Layout{
      // title     column     conversion    bytes         presence
      {"#",        kSelector, Whole(),      Byte(9),      Bit(4, 0x02)},
      {"V",        {79, 10},  Whole(),      Byte(17),     Bit(4, 0x20)},
      {"DURCH",    {19, 10},  Scaled(1000), Bytes(18, 4), Bit(4, 0x40)},
      {"TIEFE",    {29, 10},  Scaled(1000), Bytes(22, 4), Bit(4, 0x80)},
      {"VORSCHUB", {89, 10},  Scaled(1000), Bytes(38, 4), Bit(5, 0x08)},
  } + OnlyTool(99);
}

// FBR: "#" 3 and 5 have no pecking depths.
Layout EncodeLine2000() {
  return EncodeLine2200() + When(!TextIn(kSelector, {"3", "5"}), {
      {"TIEFE1", {39, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"TIEFE2", {49, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
      {"TIEFE3", {59, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04)},
  });
}

// FGH
Layout EncodeLine2100() {
  return Head() + Layout{
      {"#",       kSelector, Whole(),              Byte(9)},
      {"V",       {79, 10},  Whole(),              Byte(17),     Bit(4, 0x20)},
      {"NOM-D",   {19, 10},  ParseThreadNominal(), Bytes(18, 4), Bit(4, 0x40)},
      {"TIEFE",   {39, 10},  Scaled(1000),         Bytes(22, 4), Bit(4, 0x80)},
      {"VERWEIL", {49, 10},  Scaled(1000),         Bytes(26, 4), Bit(5, 0x01)},
      {"PECK",    {89, 10},  Scaled(1000),         Bytes(34, 4), Bit(5, 0x04), TextIn(kSelector, {"1"})},
      {"ABSTAND", {29, 10},  Scaled(100000),       Bytes(38, 4), Bit(5, 0x08)},
  } + OnlyTool(99);
}

// The width and depth of a groove or a line; then, from `start` on, its speeds, feeds and tools.
Layout Groove(size_t start) {
  return Head() + Layout{
      {"EST-BRT", {19, 10},         Scaled(1000), Bytes(18, 4), Bit(4, 0x40)},
      {"TIEFE",   {29, 10},         Scaled(1000), Bytes(22, 4), Bit(4, 0x80)},
      {"RV",      {start, 10},      Whole(),      Bytes(14, 2), Bit(4, 0x10)},
      {"FV",      {start + 10, 10}, Whole(),      Bytes(16, 2), Bit(4, 0x20)},
      {"VORS.1",  {start + 20, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04)},
      {"VORS.2",  {start + 30, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08)},
  } + ListedTool("R-WKZ", {start + 40, 10}, kFirstToolSlot, 0) +
      ListedTool("F-WKZ", {start + 50, 10}, kSecondToolSlot, 1);
}

// FET: with "#" 2 and 3 one more digit, which has no title, follows the depth.
Layout EncodeLine2300() {
  const Conversion variant = Codes({{"1", 1}, {"2", 2}});
  return Groove(59) + Layout{
      {"#",       kSelector, Whole(),      Byte(9),      Bit(4, 0x02)},
      {"variant", {47, 1},   variant,      Byte(11),     kNoBit, TextIn(kSelector, {"2", "3"})},
      {"SA-AUF",  {49, 10},  Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
  };
}

// LMT
Layout EncodeLine2400() {
  return Groove(49) + Layout{{"SA-AUF", {39, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)}};
}

// RCT and LNK
Layout EncodeLine2500() {
  return Groove(59) + Layout{
      {"AUF-1", {39, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"AUF-2", {49, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
  };
}

// KRS: "TORNAD" 0 mills a circle out in passes, 1 along a helix. Each has columns of its own.
Layout EncodeLine2800() {
  return Head() + Layout{
      {"TORNAD",  kSelector, Whole(),             Byte(9)},
      {"DURCH",   {33, 10},  Scaled(1000),        Bytes(18, 4), Bit(4, 0x40)},
      {"TIEFE",   {53, 10},  Scaled(1000),        Bytes(22, 4), Bit(4, 0x80)},
  } + OnlyTool(113) + When(ByteIn(9, {0}), {
      {"VORGE.D", {43, 10},  Scaled(1000),        Bytes(30, 4), Bit(5, 0x02)},
      {"SA-AUF",  {73, 10},  Scaled(1000),        Bytes(26, 4), Bit(5, 0x01)},
      {"V",       {83, 10},  Whole(),             Byte(17),     Bit(4, 0x20)},
      {"VORS.1",  {93, 10},  Scaled(1000),        Bytes(34, 4), Bit(5, 0x04)},
      {"VORS.2",  {103, 10}, Scaled(1000),        Bytes(38, 4), Bit(5, 0x08)},
  }) + When(ByteIn(9, {1}), {
      {"RICH",    {23, 10},  Codes({{"LNK", 1}}), Byte(11)},
      {"FASE",    {43, 10},  Scaled(1000),        Bytes(30, 4), Bit(5, 0x02)},
      {"ENTS",    {63, 10},  Whole(),             Byte(29),     Bit(5, 0x01)},
      {"ABST.1",  {73, 10},  Scaled(1000),        Bytes(34, 4), Bit(5, 0x04)},
      {"ABST.2",  {83, 10},  Scaled(1000),        Bytes(38, 4), Bit(5, 0x08)},
      {"V",       {93, 10},  Whole(),             Byte(17),     Bit(4, 0x20)},
      {"VORS.",   {103, 10}, Scaled(1000),        Bytes(42, 4), Bit(5, 0x10)},
  });
}
// clang-format on

}  // namespace

LineEncoders MillingUnits() {
  return {
      {"2000", EncodeLine2000()}, {"2100", EncodeLine2100()}, {"2200", EncodeLine2200()},
      {"2300", EncodeLine2300()}, {"2400", EncodeLine2400()}, {"2500", EncodeLine2500()},
      {"2600", EncodeLine2500()}, {"2800", EncodeLine2800()},
  };
}

}  // namespace qvr::encoder::t_plus
