// The point-machining units. Their tools follow in B000 lines.

#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {
namespace {

// clang-format off
// BOHREN
Layout EncodeLine3000() {
  return MillingUnitHead() + Layout{
      // title   column    conversion    bytes         presence
      {"DURCH",  {44, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x01)},
      {"TIEFE",  {54, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x02)},
      {"FASE",   {64, 10}, Scaled(1000), Bytes(26, 4), Bit(4, 0x04)},
  };
}

// ANSENKEN
Layout EncodeLine3100() {
  return MillingUnitHead() + Layout{
      {"FS-DIA", {44, 10}, Scaled(1000), Bytes(38, 4), Bit(4, 0x01)},
      {"FS-DEP", {54, 10}, Scaled(1000), Bytes(42, 4), Bit(4, 0x02)},
      {"FASE",   {64, 10}, Scaled(1000), Bytes(26, 4), Bit(4, 0x04)},
      {"GRT",    {74, 10}, Whole(),      Byte(8),      Bit(4, 0x20)},
      {"DURCH",  {84, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x08)},
      {"TIEFE",  {94, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x10)},
  };
}

// R. SENKEN
Layout EncodeLine3200() {
  return MillingUnitHead() + Layout{
      {"FS-DIA", {44, 10}, Scaled(1000), Bytes(38, 4), Bit(4, 0x01)},
      {"FS-DEP", {54, 10}, Scaled(1000), Bytes(42, 4), Bit(4, 0x02)},
      {"DURCH",  {64, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x04)},
      {"TIEFE",  {74, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x08)},
      {"FASE",   {84, 10}, Scaled(1000), Bytes(26, 4), Bit(4, 0x10)},
  };
}

// REIBEN
Layout EncodeLine3300() {
  // These codes belong to this field alone. BOHRER is 1 here but 50 as a tool code, so ToolCode()
  // cannot stand in for this table.
  const Conversion tool_before = Codes({{"BOHRER", 1}, {"BOHRST.", 2}, {"SFRA", 3}});
  // The base layout uses columns up to 73, bytes up to 29 and bits 0x01 to 0x04, so the added row
  // takes the next free one of each.
  return EncodeLine3000() + Layout{
      {"VOR-REIB", {74, 10}, tool_before,  Byte(30),     Bit(4, 0x08)},
  };
}

// GEW.BOH.
Layout EncodeLine3400() {
  return MillingUnitHead() + Layout{
      {"NOM",     {44, 10}, ParseThreadNominal(), Bytes(18, 4), Bit(4, 0x01)},
      {"DURCH",   {54, 10}, Scaled(1000),         Bytes(22, 4), Bit(4, 0x02)},
      {"ABST",    {64, 10}, Scaled(1000),         Bytes(26, 4), Bit(4, 0x04)},
      {"GEW-TIE", {74, 10}, Scaled(1000),         Bytes(30, 4), Bit(4, 0x08)},
      {"FASE",    {84, 10}, Scaled(1000),         Bytes(34, 4), Bit(4, 0x10)},
  };
}

// R. AUSBOH
Layout EncodeLine3500() {
  return MillingUnitHead() + Layout{
      {"DURCH",   {44, 10},  Scaled(1000), Bytes(18, 4), Bit(4, 0x01)},
      {"TIEFE",   {54, 10},  Scaled(1000), Bytes(22, 4), Bit(4, 0x02)},
      {"GRT",     {64, 10},  Whole(),      Byte(2),      Bit(4, 0x40)},
      {"WA",      {74, 10},  Whole(),      Byte(3),      Bit(4, 0x20)},
      {"VORGE-D", {84, 10},  Scaled(1000), Bytes(38, 4), Bit(4, 0x08)},
      {"VORGTIE", {94, 10},  Scaled(1000), Bytes(42, 4), Bit(4, 0x10)},
      {"FASE",    {104, 10}, Scaled(1000), Bytes(26, 4), Bit(4, 0x04)},
      {"WA 2",    {114, 10}, Whole(),      Byte(9),      Bit(4, 0x80)},
  };
}

// KRS.FRAS
Layout EncodeLine3600() {
  // TORN has no presence bit, since the other eight rows take the whole of byte 4. GRT is only
  // seven columns wide, 84 to 90, which is why the columns after it start at 91, 101, 111 and 121.
  // The last four rows treat a star as a value not given.
  return MillingUnitHead() + Layout{
      {"TORN",    {44, 10},  Whole(),      Byte(3)},
      {"DURCH",   {54, 10},  Scaled(1000), Bytes(18, 4), Bit(4, 0x01)},
      {"TIEFE",   {64, 10},  Scaled(1000), Bytes(22, 4), Bit(4, 0x02)},
      {"FASE",    {74, 10},  Scaled(1000), Bytes(26, 4), Bit(4, 0x04)},
      {"GRT",     {84, 7},   Whole(),      Byte(2),      Bit(4, 0x20)},
      {"VORGE-D", {91, 10},  Scaled(1000), Bytes(38, 4), Bit(4, 0x08), kStarIsAbsent},
      {"FASE 2",  {101, 10}, Scaled(1000), Bytes(46, 4), Bit(4, 0x10), kStarIsAbsent},
      {"ABST.1",  {111, 10}, Scaled(1000), Bytes(30, 4), Bit(4, 0x40), kStarIsAbsent},
      {"ABST.2",  {121, 10}, Scaled(1000), Bytes(34, 4), Bit(4, 0x80), kStarIsAbsent},
  };
}

// SGEW.BOH
Layout EncodeLine3700() {
  return EncodeLine3400() + Layout{
      {"FS-DIA",  {94, 10},  Scaled(1000),         Bytes(38, 4), Bit(4, 0x20)},
      {"FS-DEP",  {104, 10}, Scaled(1000),         Bytes(42, 4), Bit(4, 0x40)},
      {"FASE 2",  {114, 10}, Scaled(1000),         Bytes(46, 4), Bit(4, 0x80)},
      {"GRT",     {124, 7},  Whole(),              Byte(8),      Bit(5, 0x01)},
  };
}

// A.BOH T1
Layout EncodeLine3800() {
  return EncodeLine3000() + Layout{
      {"WA",    {74, 10}, Whole(),      Byte(3),      Bit(4, 0x08)},
  };
}

// A.BOH S1
Layout EncodeLine3900() {
  // VORGE-D is the last column but has the lowest of the three added bits. Its bytes, 30 to 33,
  // directly follow those of FASE in the base layout.
  return EncodeLine3000() + Layout{
      {"GRT",     {74, 10}, Whole(),      Byte(2),      Bit(4, 0x10)},
      {"WA",      {84, 10}, Whole(),      Byte(3),      Bit(4, 0x20)},
      {"VORGE-D", {94, 10}, Scaled(1000), Bytes(30, 4), Bit(4, 0x08)},
  };
}

// A.BOH T2
Layout EncodeLine3A00() {
  return MillingUnitHead() + Layout{
      {"FS-DIA", {44, 10},  Scaled(1000), Bytes(38, 4), Bit(4, 0x01)},
      {"FS-DEP", {54, 10},  Scaled(1000), Bytes(42, 4), Bit(4, 0x02)},
      {"FASE",   {64, 10},  Scaled(1000), Bytes(46, 4), Bit(4, 0x04)},
      {"GRT",    {74, 10},  Whole(),      Byte(8),      Bit(4, 0x80)},
      {"WA",     {84, 10},  Whole(),      Byte(9),      Bit(5, 0x01)},
      {"DURCH",  {94, 10},  Scaled(1000), Bytes(18, 4), Bit(4, 0x08)},
      {"TIEFE",  {104, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x10)},
      {"FASE 2", {114, 10}, Scaled(1000), Bytes(26, 4), Bit(4, 0x20)},
      {"WA 2",   {124, 7},  Whole(),      Byte(3),      Bit(4, 0x40)},
  };
}

// A.BOH S2
Layout EncodeLine3B00() {
  return MillingUnitHead() + Layout{
      {"FS-DIA",  {44, 10},  Scaled(1000), Bytes(38, 4), Bit(4, 0x01)},
      {"FS-DEP",  {54, 10},  Scaled(1000), Bytes(42, 4), Bit(4, 0x02)},
      {"FASE",    {64, 10},  Scaled(1000), Bytes(46, 4), Bit(4, 0x04)},
      {"GRT",     {74, 4},   Whole(),      Byte(8),      Bit(5, 0x02)},
      {"WA",      {78, 4},   Whole(),      Byte(9),      Bit(5, 0x04)},
      {"VORGE-D", {82, 10},  Scaled(1000), Bytes(30, 4), Bit(4, 0x08)},
      {"DURCH",   {92, 10},  Scaled(1000), Bytes(18, 4), Bit(4, 0x10)},
      {"TIEFE",   {102, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x20)},
      {"FASE 2",  {112, 10}, Scaled(1000), Bytes(26, 4), Bit(4, 0x40)},
      {"GRT 2",   {122, 4},  Whole(),      Byte(2),      Bit(4, 0x80)},
      {"WA 2",    {126, 5},  Whole(),      Byte(3),      Bit(5, 0x01)},
  };
}
// clang-format on

}  // namespace

LineEncoders PointUnits() {
  // The table holds finished layouts, built anew at each call, not the functions. The key is the
  // line's code in hexadecimal digits, so 3900 is followed by 3A00.
  return {
      {"3000", EncodeLine3000()}, {"3100", EncodeLine3100()}, {"3200", EncodeLine3200()},
      {"3300", EncodeLine3300()}, {"3400", EncodeLine3400()}, {"3500", EncodeLine3500()},
      {"3600", EncodeLine3600()}, {"3700", EncodeLine3700()}, {"3800", EncodeLine3800()},
      {"3900", EncodeLine3900()}, {"3A00", EncodeLine3A00()}, {"3B00", EncodeLine3B00()},
  };
}

}  // namespace qvr::encoder::mt640
