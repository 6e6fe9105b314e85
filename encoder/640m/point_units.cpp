// The point-machining units. Their tools follow in B000 lines, their holes in C000 lines.

#include "encoder/640m/tables.h"

namespace qvr::encoder::m640 {
namespace {

// clang-format off
// BOHREN
Layout EncodeLine2000() {
  return UnitNumber() + Layout{
      // title  column    conversion  bytes         presence
      {"D",     {17, 10}, Length(),   Bytes(18, 4), Bit(4, 0x01)},
      {"TIEFE", {27, 10}, Length(),   Bytes(22, 4), Bit(4, 0x02)},
      {"FASE",  {37, 10}, Length(),   Bytes(26, 4), Bit(4, 0x04)},
  };
}

// The units that begin with the wider step of their hole.
Layout Counterbore() {
  // These two fields take presence bits 0x01 and 0x02. D and TIEFE still go to bytes 18 and 22 in
  // the lines built on this, but with later bits: 0x08 and 0x10 in 2100, 0x04 and 0x08 in 2200.
  return UnitNumber() + Layout{
      {"FS-DIA", {17, 10}, Length(), Bytes(38, 4), Bit(4, 0x01)},
      {"FS-DEP", {27, 10}, Length(), Bytes(42, 4), Bit(4, 0x02)},
  };
}

// ANSENKEN
Layout EncodeLine2100() {
  // Presence bits do not follow the columns: GRT stands before D but has 0x20, while D and TIEFE
  // have 0x08 and 0x10.
  return Counterbore() + Layout{
      {"FASE",   {37, 10}, Length(), Bytes(26, 4), Bit(4, 0x04)},
      {"GRT",    {47, 10}, Whole(),  Byte(8),      Bit(4, 0x20)},
      {"D",      {57, 10}, Length(), Bytes(18, 4), Bit(4, 0x08)},
      {"TIEFE",  {67, 10}, Length(), Bytes(22, 4), Bit(4, 0x10)},
  };
}

// R.SENKEN
Layout EncodeLine2200() {
  // FASE goes to byte 26 as in 2100, but its presence bit is 0x10 here and 0x04 there.
  return Counterbore() + Layout{
      {"D",      {37, 10}, Length(), Bytes(18, 4), Bit(4, 0x04)},
      {"TIEFE",  {47, 10}, Length(), Bytes(22, 4), Bit(4, 0x08)},
      {"FASE",   {57, 10}, Length(), Bytes(26, 4), Bit(4, 0x10)},
  };
}

// REIBEN
Layout EncodeLine2300() {
  // SPS names no presence bit, so unlike VOR-REIB it leaves no sign in the presence bytes that it
  // was filled in.
  return EncodeLine2000() + Layout{
      {"VOR-REIB", {47, 10}, ToolBeforeReaming(), Byte(16), Bit(4, 0x08)},
      {"SPS",      {57, 10}, Whole(),             Byte(17)},
  };
}

Layout TappedHole() {
  return UnitNumber() + Layout{
      {"NOM",     {17, 10}, ParseThreadNominal(), Bytes(18, 4), Bit(4, 0x01)},
      {"DURCHM",  {27, 10}, Length(),             Bytes(22, 4), Bit(4, 0x02)},
      {"ABST.",   {37, 10}, Length(),             Bytes(26, 4), Bit(4, 0x04)},
      {"GEW-TIE", {47, 10}, Length(),             Bytes(30, 4), Bit(4, 0x08)},
      {"FASE",    {57, 10}, Length(),             Bytes(34, 4), Bit(4, 0x10)},
  };
}

// GEW.BOH
Layout EncodeLine2400() { return TappedHole() + Layout{{"SPS", {67, 10}, Whole(), Byte(17)}}; }

// R.AUSBOH
Layout EncodeLine2500() {
  // FASE is taken out and added again because its column moves from 37 to 77; bytes and bit stay
  // the same. Left in, the old row would read GRT's column as a chamfer.
  return EncodeLine2000().Without({"FASE"}) + Layout{
      {"GRT",     {37, 10}, Whole(),  Byte(6),      Bit(4, 0x40)},
      {"WA",      {47, 10}, Whole(),  Byte(7),      Bit(4, 0x20)},
      {"VORGE D", {57, 10}, Length(), Bytes(38, 4), Bit(4, 0x08)},
      {"VORGTIE", {67, 10}, Length(), Bytes(42, 4), Bit(4, 0x10)},
      {"FASE",    {77, 10}, Length(), Bytes(26, 4), Bit(4, 0x04)},
      {"WA 2",    {87, 10}, Whole(),  Byte(9),      Bit(4, 0x80)},
  };
}

// KRS.FRAS
Layout EncodeLine2600() {
  // ChangeLayouts() removes TORNA., ABST.1 and ABST.2 for the M Plus by title, so a title changed
  // here must change there too. The eight presence bits fill byte 4; a further one would have to
  // go into byte 5.
  return UnitNumber() + Layout{
      {"TORNA.",  {17, 10}, Whole(),  Byte(7)},
      {"D",       {27, 10}, Length(), Bytes(18, 4), Bit(4, 0x01)},
      {"TIEFE",   {37, 10}, Length(), Bytes(22, 4), Bit(4, 0x02)},
      {"FASE",    {47, 10}, Length(), Bytes(26, 4), Bit(4, 0x04)},
      {"GRT",     {57, 10}, Whole(),  Byte(6),      Bit(4, 0x20)},
      {"VORGE-D", {67, 10}, Length(), Bytes(38, 4), Bit(4, 0x08), kStarIsAbsent},
      {"FASE 2",  {77, 10}, Length(), Bytes(46, 4), Bit(4, 0x10), kStarIsAbsent},
      {"ABST.1",  {87, 10}, Length(), Bytes(30, 4), Bit(4, 0x40), kStarIsAbsent},
      {"ABST.2",  {97, 10}, Length(), Bytes(34, 4), Bit(4, 0x80), kStarIsAbsent},
  };
}

// SGEW.BOH
Layout EncodeLine2700() {
  // The step's diameter and depth use bytes 38 and 42 as in Counterbore(), but come after the
  // thread's fields. FASE 2 takes the last free bit of byte 4, so GRT's goes into byte 5.
  return TappedHole() + Layout{
      {"FS-DIA", {67, 10},  Length(), Bytes(38, 4), Bit(4, 0x20)},
      {"FS-DEP", {77, 10},  Length(), Bytes(42, 4), Bit(4, 0x40)},
      {"FASE 2", {87, 10},  Length(), Bytes(46, 4), Bit(4, 0x80)},
      {"GRT",    {97, 10},  Whole(),  Byte(8),      Bit(5, 0x01)},
      {"SPS",    {107, 10}, Whole(),  Byte(17)},
  };
}

// A.BOH T1
Layout EncodeLine2800() {
  return EncodeLine2000() + Layout{{"WA", {47, 10}, Whole(), Byte(7), Bit(4, 0x08)}};
}

// A.BOH S1
Layout EncodeLine2900() {
  // WA is stored in byte 7 as in 2800, but its presence bit is 0x20, since VRB-DIA has 0x08 here.
  return EncodeLine2000() + Layout{
      {"GRT",     {47, 10}, Whole(),  Byte(6),      Bit(4, 0x10)},
      {"WA",      {57, 10}, Whole(),  Byte(7),      Bit(4, 0x20)},
      {"VRB-DIA", {67, 10}, Length(), Bytes(30, 4), Bit(4, 0x08)},
  };
}

// A.BOH T2
Layout EncodeLine2A00() {
  return Counterbore() + Layout{
      {"FASE",   {37, 10}, Length(), Bytes(46, 4), Bit(4, 0x04)},
      {"GRT",    {47, 10}, Whole(),  Byte(8),      Bit(4, 0x80)},
      {"WA",     {57, 10}, Whole(),  Byte(9),      Bit(5, 0x01)},
      {"D",      {67, 10}, Length(), Bytes(18, 4), Bit(4, 0x08)},
      {"TIEFE",  {77, 10}, Length(), Bytes(22, 4), Bit(4, 0x10)},
      {"FASE 2", {87, 10}, Length(), Bytes(26, 4), Bit(4, 0x20)},
      {"WA 2",   {97, 10}, Whole(),  Byte(7),      Bit(4, 0x40)},
  };
}

// A.BOH S2
Layout EncodeLine2B00() {
  // Eleven fields need eleven presence bits, so those of GRT, WA and WA 2 spill into byte 5. GRT
  // and WA keep their bytes from 2A00 but not their bits.
  return Counterbore() + Layout{
      {"FASE",    {37, 10},  Length(), Bytes(46, 4), Bit(4, 0x04)},
      {"GRT",     {47, 10},  Whole(),  Byte(8),      Bit(5, 0x02)},
      {"WA",      {57, 10},  Whole(),  Byte(9),      Bit(5, 0x04)},
      {"VRB-DIA", {67, 10},  Length(), Bytes(30, 4), Bit(4, 0x08)},
      {"D",       {77, 10},  Length(), Bytes(18, 4), Bit(4, 0x10)},
      {"TIEFE",   {87, 10},  Length(), Bytes(22, 4), Bit(4, 0x20)},
      {"FASE 2",  {97, 10},  Length(), Bytes(26, 4), Bit(4, 0x40)},
      {"GRT 2",   {107, 10}, Whole(),  Byte(6),      Bit(4, 0x80)},
      {"WA 2",    {117, 10}, Whole(),  Byte(7),      Bit(5, 0x01)},
  };
}
// clang-format on

}  // namespace

// The 2600 entry must stay: ChangeLayouts() searches for that code and uses what it finds
// directly.
LineEncoders PointUnits() {
  return {
      {"2000", EncodeLine2000()}, {"2100", EncodeLine2100()}, {"2200", EncodeLine2200()},
      {"2300", EncodeLine2300()}, {"2400", EncodeLine2400()}, {"2500", EncodeLine2500()},
      {"2600", EncodeLine2600()}, {"2700", EncodeLine2700()}, {"2800", EncodeLine2800()},
      {"2900", EncodeLine2900()}, {"2A00", EncodeLine2A00()}, {"2B00", EncodeLine2B00()},
  };
}

}  // namespace qvr::encoder::m640
