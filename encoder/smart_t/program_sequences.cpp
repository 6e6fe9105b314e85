// The sequences of the G-code unit, the measuring units, the sub-program call and the end unit.

#include "encoder/common/addressed_values.h"
#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

// clang-format off
// MMS
Layout EncodeLineA200() {
  // The codes are not positions in this list: they jump from 3 to 14.
  const Conversion pattern = Codes({{"FLA-Z", 3}, {"FLA-C", 14}, {"TAS-C", 15}, {"ERHO-C", 16}});
  // REC has the code 0, so it is the presence bit in byte 6 that shows a direction was given.
  const Conversion direction = Codes({{"REC", 0}, {"LNK", 1}});
  // Columns 27 to 36, bytes 40 to 43 and bit 0x02 of byte 4 are left out here. In line B900 they
  // belong to SPT-Y.
  return LineNumber() + Layout{
      {"PTN",    {6, 10},  pattern,       Byte(8)},
      {"X",      {17, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x01)},
      {"Z",      {37, 10}, Scaled(10000), Bytes(44, 4), Bit(4, 0x04)},
      {"C",      {47, 10}, Scaled(10000), Bytes(72, 4), Bit(5, 0x02)},
      {"RICHT.", {57, 10}, direction,     Byte(9),      Bit(6, 0x01), kStarIsAbsent},
      {"R",      {67, 10}, Scaled(10000), Bytes(52, 4), Bit(4, 0x10)},
      {"D/L",    {77, 10}, Scaled(10000), Bytes(56, 4), Bit(4, 0x20), kStarIsAbsent},
      {"K",      {87, 10}, Scaled(10000), Bytes(60, 4), Bit(4, 0x40), kStarIsAbsent},
  };
}

// WKS-M
Layout EncodeLineB900() {
  // Each text fills the eight columns of PTN, inner spaces included: "INNEN  X" has two. The axis
  // and its sign are part of the text, so "ABST. +X" gives 11 and "ABST. -X" gives 12.
  const Conversion pattern = Codes({
      {"AUSSEN X", 1},  {"AUSSEN Y", 2},  {"INNEN  X", 3},  {"INNEN  Y", 4},
      {"TASCHE X", 5},  {"TASCHE Y", 6},  {"TASCHE Z", 7},
      {"ERHOE. X", 8},  {"ERHOE. Y", 9},  {"ERHOE. Z", 10},
      {"ABST. +X", 11}, {"ABST. -X", 12}, {"ABST. +Y", 13}, {"ABST. -Y", 14}, {"ABST. +Z", 15}, {"ABST. -Z", 16},
      {"NUTBREIT", 17}, {"SCHNITT.", 18}, {"EXT-FRA.", 19}, {"EXT.DRE.", 20}});
  // PTN and the one-sided flag have no presence bit. SPT-C is stored apart from the other starting
  // coordinates, at byte 76, and has its bit in byte 5.
  return LineNumber() + Layout{
      {"PTN",       {6, 8},    pattern,       Byte(8)},
      {"one-sided", {15, 1},   Flag(),        Byte(12)},
      {"SPT-X",     {17, 10},  Scaled(10000), Bytes(36, 4), Bit(4, 0x01), kStarIsAbsent},
      {"SPT-Y",     {27, 10},  Scaled(10000), Bytes(40, 4), Bit(4, 0x02), kStarIsAbsent},
      {"SPT-Z",     {37, 10},  Scaled(10000), Bytes(44, 4), Bit(4, 0x04), kStarIsAbsent},
      {"SPT-C",     {47, 10},  Scaled(10000), Bytes(76, 4), Bit(5, 0x04), kStarIsAbsent},
      {"EPT-X",     {57, 10},  Scaled(10000), Bytes(48, 4), Bit(4, 0x08), kStarIsAbsent},
      {"EPT-Y",     {67, 10},  Scaled(10000), Bytes(52, 4), Bit(4, 0x10), kStarIsAbsent},
      {"EPT-Z",     {77, 10},  Scaled(10000), Bytes(56, 4), Bit(4, 0x20), kStarIsAbsent},
      {"TOL-1",     {87, 10},  Scaled(10000), Bytes(60, 4), Bit(4, 0x40), kStarIsAbsent},
      {"TOL-2",     {97, 10},  Scaled(10000), Bytes(64, 4), Bit(4, 0x80), kStarIsAbsent},
      {"B",         {107, 10}, Whole(),       Byte(10),     Bit(6, 0x02), kStarIsAbsent},
  };
}

// WKZ-M
Layout EncodeLineBA00() {
  // The laser takes code 1, so a tool eye's code is its number plus one: "TOOL EYE #3" gives 4.
  const Conversion device = Codes({{"LASER MES", 1}, {"TOOL EYE #1", 2}, {"TOOL EYE #2", 3},
                                   {"TOOL EYE #3", 4}, {"TOOL EYE #4", 5}});
  // The two lengths use the bytes and bits that TOL-1 and TOL-2 have in line B900.
  return LineNumber() + Layout{
      {"PTN",      {6, 15},  device,        Byte(8)},
      {"LAENGE/X", {54, 10}, Scaled(10000), Bytes(60, 4), Bit(4, 0x40), kStarIsAbsent},
      {"EXAKT/Z",  {74, 10}, Scaled(10000), Bytes(64, 4), Bit(4, 0x80), kStarIsAbsent},
      {"MESS.",    {94, 10}, Whole(),       Byte(11),     Bit(6, 0x04), kStarIsAbsent},
  };
}

// An address letter and its value, whose last column is that of the next letter.
Layout EndData(std::string_view title, size_t start, size_t address_byte, Bit bit,
               size_t value_byte) {
  // The value has no presence bit of its own and counts as given when the letter's column does.
  // With start 7 the letter is in column 7 and the value in 8 to 17, where column 17 is also the
  // letter of DATEN2. Hence the letter is marked as overlaying.
  const Column address = {start, 1};
  return {
      {title, address,         Characters(),  Byte(address_byte),   bit,    kOverlays},
      {title, {start + 1, 10}, Scaled(10000), Bytes(value_byte, 4), kNoBit, GivenBy(address)},
  };
}

}  // namespace

// KONVENT: one block of G code.
Layout EncodeLineA100(const Conversion& value) {
  // The caller chooses the conversion of the G-code words' values; ProgramSequences passes
  // Scaled(10000). G1, G2, S and M/B are converted as whole numbers whatever it passes. M/B takes
  // two kinds of number, so its conversion is given bit 0x80 of byte 19 besides the presence bit.
  return LineNumber() + Layout{
      // title column  conversion                 bytes         presence
      {"G1",  {8, 5},  Whole(),                   Byte(20),     Bit(4, 0x01)},
      {"G2",  {13, 5}, Whole(),                   Byte(22),     Bit(4, 0x02)},
      {"S",   {90, 7}, Whole(),                   Bytes(60, 4), Bit(4, 0x04)},
      {"M/B", {97, 5}, MOrBNumber(Bit(19, 0x80)), Bytes(24, 2), Bit(4, 0x08)},
  } + GCodeWords(AddressCode(), 8, value, 36);
}

// UNTER PR
Layout EncodeLineA500() { return LineNumber() + Arguments(8, 36, 20); }

// ENDE
Layout EncodeLineA600() {
  // Each step adds 10 columns, 2 address bytes and 4 value bytes. DATEN9 is eight steps on: column
  // 7 + 80 = 87, address byte 8 + 16 = 24, value byte 36 + 32 = 68. Byte 4 has no bit left by
  // then, so its bit is the first of byte 5.
  return LineNumber() +
         //      title  column  address           value
         EndData("DATEN1", 7,   8,  Bit(4, 0x01), 36) +
         EndData("DATEN2", 17,  10, Bit(4, 0x02), 40) +
         EndData("DATEN3", 27,  12, Bit(4, 0x04), 44) +
         EndData("DATEN4", 37,  14, Bit(4, 0x08), 48) +
         EndData("DATEN5", 47,  16, Bit(4, 0x10), 52) +
         EndData("DATEN6", 57,  18, Bit(4, 0x20), 56) +
         EndData("DATEN7", 67,  20, Bit(4, 0x40), 60) +
         EndData("DATEN8", 77,  22, Bit(4, 0x80), 64) +
         EndData("DATEN9", 87,  24, Bit(5, 0x01), 68);
}
// clang-format on

LineEncoders ProgramSequences() {
  // These lines belong to the units with the same headings in program_units.cpp: A100 to 0600,
  // A200 to 0800, A500 to 0500, A600 to 0400, B900 to 1100 and BA00 to 1400.
  return {
      {"A100", EncodeLineA100(Scaled(10000))},
      {"A200", EncodeLineA200()},
      {"A500", EncodeLineA500()},
      {"A600", EncodeLineA600()},
      {"B900", EncodeLineB900()},
      {"BA00", EncodeLineBA00()},
  };
}

}  // namespace qvr::encoder::smart_t
