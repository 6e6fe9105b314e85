// The program head, and the units that steer the machine and cut nothing.

#include "encoder/640m/tables.h"

namespace qvr::encoder::m640 {
namespace {

// clang-format off
// The common unit. It has no number.
Layout EncodeLine0100() {
  // The column is named because the mode's own check, IsMultiMode, needs it too. The last three
  // fields depend on byte 16, which MEHRERE MODE fills, so they apply only to the mode kFiveByTwo.
  // Byte 4 collects the presence bits: a line with just MAT. and ATC MODE gives 0x01 + 0x80 =
  // 0x81.
  const Column mode = {44, 16};
  return Layout{
      // title         column    conversion      bytes         presence
      {"MAT.",         {6, 11},  Characters(),   Bytes(6, 9),  Bit(4, 0x01)},
      {"AUSG PK Z",    {17, 14}, Length(),       Bytes(18, 4), Bit(4, 0x02)},
      {"ATC MODE",     {31, 13}, Flag(),         Byte(17),     Bit(4, 0x80)},
      {"MEHRERE MODE", mode,     MultiMode(),    Byte(16),     Bit(4, 0x40), IsMultiMode(mode)},
  } + When(ByteIn(16, {kFiveByTwo}), {
      {"MEHRERE ART",  {60, 13}, BinaryNumber(), Byte(15),     Bit(4, 0x20), kStarIsAbsent},
      {"ABST. X",      {73, 10}, Length(),       Bytes(22, 4), Bit(4, 0x08), kStarIsAbsent},
      {"ABST. Y",      {83, 10}, Length(),       Bytes(26, 4), Bit(4, 0x10), kStarIsAbsent},
  });
}

// AGP
Layout EncodeLine0200() {
  // C stands before A in the line but after it in the record: A has bytes 34 to 37 and C 38 to 41,
  // and their bits are swapped likewise. ZUS WKZ has its presence bit in byte 5, not 4, and Nr.
  // has none.
  return UnitNumber() + Layout{
      {"Nr.",     {17, 10}, Whole(),      Byte(6)},
      {"ZUS WKZ", {27, 10}, WorkOffset(), Byte(7),      Bit(5, 0x01)},
      {"X",       {37, 10}, Length(),     Bytes(18, 4), Bit(4, 0x01), kStarIsAbsent},
      {"Y",       {47, 10}, Length(),     Bytes(22, 4), Bit(4, 0x02), kStarIsAbsent},
      {"th",      {57, 10}, Angle(),      Bytes(26, 4), Bit(4, 0x04), kStarIsAbsent},
      {"Z",       {67, 10}, Length(),     Bytes(30, 4), Bit(4, 0x08), kStarIsAbsent},
      {"C",       {77, 10}, Angle(),      Bytes(38, 4), Bit(4, 0x40), kStarIsAbsent},
      {"A",       {87, 10}, Angle(),      Bytes(34, 4), Bit(4, 0x20), kStarIsAbsent},
  };
}

// KORREKT
Layout EncodeLine0300() {
  // The four values fill bytes 18 to 33 without a gap, at the same places and with the same bits
  // as X, Y, th and Z of the unit above.
  return UnitNumber() + Layout{
      {"U(X)",  {17, 10}, Length(), Bytes(18, 4), Bit(4, 0x01)},
      {"V(Y)",  {27, 10}, Length(), Bytes(22, 4), Bit(4, 0x02)},
      {"D(th)", {37, 10}, Angle(),  Bytes(26, 4), Bit(4, 0x04)},
      {"W(Z)",  {47, 10}, Length(), Bytes(30, 4), Bit(4, 0x08)},
  };
}

// ENDE. Its positions do not follow the unit of length.
Layout EncodeLine0400() {
  return UnitNumber() + Layout{
      {"KONT.",  {17, 10}, Flag(),        Byte(6),      Bit(4, 0x02), kStarIsAbsent},
      {"NUMMER", {27, 10}, Flag(),        Byte(7),      Bit(4, 0x04), kStarIsAbsent},
      {"ATC",    {37, 10}, AtcMode(),     Byte(8),      Bit(4, 0x08), kStarIsAbsent},
      {"X",      {47, 10}, Scaled(10000), Bytes(22, 4), Bit(4, 0x20), kStarIsAbsent},
      {"Y",      {57, 10}, Scaled(10000), Bytes(26, 4), Bit(4, 0x40), kStarIsAbsent},
      {"Z",      {67, 10}, Scaled(10000), Bytes(30, 4), Bit(4, 0x80), kStarIsAbsent},
  };
}

// UNTER PR
Layout EncodeLine0500() {
  return UnitNumber() + Layout{
      {"TEIL NR.", {17, 10}, Whole(), Bytes(14, 4), Bit(4, 0x01)},
      {"ANZAHL",   {37, 10}, Whole(), Bytes(18, 4), Bit(4, 0x02)},
  };
}

// KONVENT
Layout EncodeLine0600() {
  return UnitNumber() + Tool({15, 11}, 26, ToolCode({26, 10}, Nominal::kUntrimmed)) + ToolNumberAt({36, 4});
}

// M CODE
Layout EncodeLine0700() {
  // Each M code has two bytes and one bit of byte 4, and the eight use up that byte: M3 and M5
  // alone give 0x04 + 0x10 = 0x14. Columns 61 to 70 belong to no field, so M5 starts at 71.
  return UnitNumber() + ToolNumberAt({16, 5}) + Layout{
      {"M1", {21, 10},  Whole(), Bytes(18, 2), Bit(4, 0x01)},
      {"M2", {31, 10},  Whole(), Bytes(20, 2), Bit(4, 0x02)},
      {"M3", {41, 10},  Whole(), Bytes(22, 2), Bit(4, 0x04)},
      {"M4", {51, 10},  Whole(), Bytes(24, 2), Bit(4, 0x08)},
      {"M5", {71, 10},  Whole(), Bytes(26, 2), Bit(4, 0x10)},
      {"M6", {81, 10},  Whole(), Bytes(28, 2), Bit(4, 0x20)},
      {"M7", {91, 10},  Whole(), Bytes(30, 2), Bit(4, 0x40)},
      {"M8", {101, 10}, Whole(), Bytes(32, 2), Bit(4, 0x80)},
  };
}

// MMS
Layout EncodeLine0800() {
  return UnitNumber() + Tool({15, 11}, 31, ToolCode({31, 10}, Nominal::kUntrimmed)) + ToolNumberAt({41, 10}) +
         Layout{{"IGNOR.EINH", {51, 10}, Whole(), Byte(17)}};
}

// PAL-WECH
Layout EncodeLine0A00() {
  return UnitNumber() + Layout{{"PALETTEN NR.", {17, 8}, Whole(), Bytes(6, 2), Bit(4, 0x01)}};
}

// EINH-ENDE
Layout EncodeLine0B00() { return UnitNumber(); }

// INDEXIER. A line gives either A or TISCH; if it gives both, TISCH stands.
Layout EncodeLine0C00() {
  // A and TISCH share bytes 18 to 21 and the bit 0x02, which kOverlays marks as intended. TISCH
  // must stay after A to take precedence: with 30 in A and 90 in TISCH, the record holds 90.
  return UnitNumber() + Layout{
      {"X-DREHPOS.", {17, 12}, Length(),         Bytes(22, 4), Bit(4, 0x04)},
      {"Y-DREHPOS.", {29, 12}, Length(),         Bytes(26, 4), Bit(4, 0x08)},
      {"Z-DREHPOS.", {41, 12}, Length(),         Bytes(30, 4), Bit(4, 0x10)},
      {"C",          {53, 12}, Angle(),          Bytes(34, 4), Bit(4, 0x20), kStarIsAbsent},
      {"A",          {65, 12}, Angle(),          Bytes(18, 4), Bit(4, 0x02), kStarIsAbsent},
      {"TISCH",      {77, 12}, Angle(),          Bytes(18, 4), Bit(4, 0x02), kStarIsAbsent, kOverlays},
      {"RICHTLOG",   {89, 12}, IndexDirection(), Byte(6),      Bit(4, 0x01), kStarIsAbsent},
  };
}
// clang-format on

}  // namespace

LineEncoders ControlUnits() {
  return {
      {"0100", EncodeLine0100()}, {"0200", EncodeLine0200()}, {"0300", EncodeLine0300()},
      {"0400", EncodeLine0400()}, {"0500", EncodeLine0500()}, {"0600", EncodeLine0600()},
      {"0700", EncodeLine0700()}, {"0800", EncodeLine0800()}, {"0A00", EncodeLine0A00()},
      {"0B00", EncodeLine0B00()}, {"0C00", EncodeLine0C00()},
  };
}

}  // namespace qvr::encoder::m640
