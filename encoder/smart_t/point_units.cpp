// The units that make holes. Their tools follow in B000 lines.

#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

// clang-format off
// BOHREN
Layout EncodeLine2000() {
  return IndexedUnitHead() + Layout{
      // title  column    conversion     bytes         presence
      {"DURCH", {44, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x01)},
      {"TIEFE", {54, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x02)},
      {"FASE",  {64, 10}, Scaled(10000), Bytes(44, 4), Bit(4, 0x04)},
  };
}

// The wider step of a stepped hole.
Layout Counterbore() {
  return IndexedUnitHead() + Layout{
      {"FS-DIA", {44, 10}, Scaled(10000), Bytes(56, 4), Bit(4, 0x01)},
      {"FS-DEP", {54, 10}, Scaled(10000), Bytes(60, 4), Bit(4, 0x02)},
  };
}

// ANSENKEN
Layout EncodeLine2100() {
  // Presence bits don't follow the columns: GRT stands second here but has 0x20, after the 0x10 of
  // TIEFE.
  return Counterbore() + Layout{
      {"FASE",  {64, 10}, Scaled(10000), Bytes(44, 4), Bit(4, 0x04)},
      {"GRT",   {74, 10}, Whole(),       Byte(11),     Bit(4, 0x20)},
      {"DURCH", {84, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x08)},
      {"TIEFE", {94, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x10)},
  };
}

// R. SENKEN
Layout EncodeLine2200() {
  return Counterbore() + Layout{
      {"DURCH", {64, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x04)},
      {"TIEFE", {74, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x08)},
      {"FASE",  {84, 10}, Scaled(10000), Bytes(44, 4), Bit(4, 0x10)},
  };
}

// REIBEN
Layout EncodeLine2300() {
  // The cell holds a word, not a number: "BOHRST." becomes 2 in byte 18.
  const Conversion first_tool = Codes({{"BOHRER", 1}, {"BOHRST.", 2}, {"SFRA", 3}});
  return EncodeLine2000() + Layout{{"VOR-REIB", {74, 10}, first_tool, Byte(18), Bit(4, 0x08)}};
}

// GEW.BOH.
Layout EncodeLine2400() {
  return IndexedUnitHead() + Layout{
      {"NOM",     {44, 10}, ParseThreadNominal(), Bytes(36, 4), Bit(4, 0x01)},
      {"DURCH",   {54, 10}, Scaled(10000),        Bytes(40, 4), Bit(4, 0x02)},
      {"ABST",    {64, 10}, Scaled(10000),        Bytes(44, 4), Bit(4, 0x04)},
      {"GEW-TIE", {74, 10}, Scaled(10000),        Bytes(48, 4), Bit(4, 0x08)},
      {"FASE",    {84, 10}, Scaled(10000),        Bytes(52, 4), Bit(4, 0x10)},
  };
}

// R. AUSBOH
Layout EncodeLine2500() {
  // Column 64 holds GRT here, so the inherited FASE is dropped by its title and added again at
  // column 104, with its old bytes and bit. The two WA fields share a title; their columns, bytes
  // and bits keep them apart.
  return EncodeLine2000().Without({"FASE"}) + Layout{
      {"GRT",     {64, 10},  Whole(),       Byte(9),      Bit(4, 0x40)},
      {"WA",      {74, 10},  Whole(),       Byte(10),     Bit(4, 0x20)},
      {"VORGE-D", {84, 10},  Scaled(10000), Bytes(56, 4), Bit(4, 0x08)},
      {"VORGTIE", {94, 10},  Scaled(10000), Bytes(60, 4), Bit(4, 0x10)},
      {"FASE",    {104, 10}, Scaled(10000), Bytes(44, 4), Bit(4, 0x04)},
      {"WA",      {114, 10}, Whole(),       Byte(12),     Bit(4, 0x80)},
  };
}

// KRS.FRAS
Layout EncodeLine2600() {
  // TORN has no presence bit; the other eight fields use up byte 4. The first FASE goes to byte
  // 44, the second to byte 64.
  return IndexedUnitHead() + Layout{
      {"TORN",    {44, 10},  Whole(),       Byte(13)},
      {"DURCH",   {54, 10},  Scaled(10000), Bytes(36, 4), Bit(4, 0x01)},
      {"TIEFE",   {64, 10},  Scaled(10000), Bytes(40, 4), Bit(4, 0x02)},
      {"FASE",    {74, 10},  Scaled(10000), Bytes(44, 4), Bit(4, 0x04)},
      {"GRT",     {84, 7},   Whole(),       Byte(9),      Bit(4, 0x20)},
      {"VORGE-D", {91, 10},  Scaled(10000), Bytes(56, 4), Bit(4, 0x08), kStarIsAbsent},
      {"FASE",    {101, 10}, Scaled(10000), Bytes(64, 4), Bit(4, 0x10), kStarIsAbsent},
      {"ABST.1",  {111, 10}, Scaled(10000), Bytes(48, 4), Bit(4, 0x40), kStarIsAbsent},
      {"ABST.2",  {121, 10}, Scaled(10000), Bytes(52, 4), Bit(4, 0x80), kStarIsAbsent},
  };
}

// SGEW.BOH
Layout EncodeLine2700() {
  // EncodeLine2400 leaves three bits of byte 4 free. FS-DIA, FS-DEP and the second FASE take them,
  // so the bit of GRT moves on to byte 5.
  return EncodeLine2400() + Layout{
      {"FS-DIA", {94, 10},  Scaled(10000), Bytes(56, 4), Bit(4, 0x20)},
      {"FS-DEP", {104, 10}, Scaled(10000), Bytes(60, 4), Bit(4, 0x40)},
      {"FASE",   {114, 10}, Scaled(10000), Bytes(64, 4), Bit(4, 0x80)},
      {"GRT",    {124, 7},  Whole(),       Byte(11),     Bit(5, 0x01)},
  };
}

// A.BOH T1
Layout EncodeLine2800() {
  return EncodeLine2000() + Layout{{"WA", {74, 10}, Whole(), Byte(10), Bit(4, 0x08)}};
}

// A.BOH S1
Layout EncodeLine2900() {
  return EncodeLine2000() + Layout{
      {"GRT",     {74, 10}, Whole(),       Byte(9),      Bit(4, 0x10)},
      {"WA",      {84, 10}, Whole(),       Byte(10),     Bit(4, 0x20)},
      {"VORGE-D", {94, 10}, Scaled(10000), Bytes(48, 4), Bit(4, 0x08)},
  };
}

// A.BOH T2
Layout EncodeLine2A00() {
  return Counterbore() + Layout{
      {"FASE",  {64, 10},  Scaled(10000), Bytes(64, 4), Bit(4, 0x04)},
      {"GRT",   {74, 10},  Whole(),       Byte(11),     Bit(4, 0x80)},
      {"WA",    {84, 10},  Whole(),       Byte(12),     Bit(5, 0x01)},
      {"DURCH", {94, 10},  Scaled(10000), Bytes(36, 4), Bit(4, 0x08)},
      {"TIEFE", {104, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x10)},
      {"FASE",  {114, 10}, Scaled(10000), Bytes(44, 4), Bit(4, 0x20)},
      {"WA",    {124, 7},  Whole(),       Byte(10),     Bit(4, 0x40)},
  };
}

// A.BOH S2
Layout EncodeLine2B00() {
  // GRT and WA have narrow columns here, so that eleven fields end by column 130. Eleven presence
  // bits don't fit in byte 4 either: the first GRT and both WA fields have theirs in byte 5.
  return Counterbore() + Layout{
      {"FASE",    {64, 10},  Scaled(10000), Bytes(64, 4), Bit(4, 0x04)},
      {"GRT",     {74, 4},   Whole(),       Byte(11),     Bit(5, 0x02)},
      {"WA",      {78, 4},   Whole(),       Byte(12),     Bit(5, 0x04)},
      {"VORGE-D", {82, 10},  Scaled(10000), Bytes(48, 4), Bit(4, 0x08)},
      {"DURCH",   {92, 10},  Scaled(10000), Bytes(36, 4), Bit(4, 0x10)},
      {"TIEFE",   {102, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x20)},
      {"FASE",    {112, 10}, Scaled(10000), Bytes(44, 4), Bit(4, 0x40)},
      {"GRT",     {122, 4},  Whole(),       Byte(9),      Bit(4, 0x80)},
      {"WA",      {126, 5},  Whole(),       Byte(10),     Bit(5, 0x01)},
  };
}
// clang-format on

}  // namespace

LineEncoders PointUnits() {
  // Describe joins this table with those of the other groups, so a line code listed here must not
  // occur in any of them.
  return {
      {"2000", EncodeLine2000()}, {"2100", EncodeLine2100()}, {"2200", EncodeLine2200()},
      {"2300", EncodeLine2300()}, {"2400", EncodeLine2400()}, {"2500", EncodeLine2500()},
      {"2600", EncodeLine2600()}, {"2700", EncodeLine2700()}, {"2800", EncodeLine2800()},
      {"2900", EncodeLine2900()}, {"2A00", EncodeLine2A00()}, {"2B00", EncodeLine2B00()},
  };
}

}  // namespace qvr::encoder::smart_t
