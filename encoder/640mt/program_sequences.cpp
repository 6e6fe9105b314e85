// The sequences of the measuring unit, of the G-code units and of the sub-program call.

#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {
namespace {

// clang-format off
Layout StartPoint() {
  return LineNumber({1, 5}) + Layout{
      // title  column    conversion    bytes         presence
      {"SPT-X", {17, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x40)},
      {"SPT-Z", {37, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x80)},
  };
}

Layout Limits(std::string_view first_title, std::string_view second_title) {
  // Five kinds of line share these columns, bytes and bits, and only the titles differ. The
  // callers pass string literals, which live as long as the program.
  return {
      {first_title,  {87, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04)},
      {second_title, {97, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08)},
  };
}

// BEI
Layout EncodeLine4100() {
  // B comes after the limits, which end at column 106, and is a single byte with the lowest bit of
  // byte 4.
  return StartPoint() + Limits("TOL-1", "TOL-2") + Layout{{"B", {107, 10}, Whole(), Byte(6), Bit(4, 0x01)}};
}

// ABS, EST, BRT and VER
Layout EncodeLine4200() {
  return EncodeLine4100() + Layout{
      {"EPT-X", {57, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"EPT-Z", {77, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
  };
}

// WER
Layout EncodeLine4300() {
  return LineNumber({1, 5}) + Limits("TOL-X", "TOL-Z") +
         Layout{{"WKZ.EINS", {107, 10}, Whole(), Byte(8), Bit(4, 0x02)}};
}

// EXT
Layout EncodeLine4400() {
  return LineNumber({1, 5}) + Limits("TOL-1", "TOL-2") + Layout{
      {"MES-PT.",    {17, 10}, Whole(),      Byte(8),      Bit(4, 0x02)},
      {"SOLL DATEN", {37, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
  };
}

// ZKO
Layout EncodeLine4500() {
  return StartPoint() + Limits("FESTE.", "BEWG") + Layout{
      {"SOLL-Z", {57, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"Z-KOR.", {77, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
  };
}

// CKO
Layout EncodeLine4600() {
  const Conversion direction = Codes({{"REC", 1}, {"LNK", 2}});
  return StartPoint() + Limits("FESTE.", "BEWG") + Layout{
      {"SPT-C",   {47, 10}, Scaled(1000), Bytes(42, 4), Bit(5, 0x10)},
      {"MES-BRT", {57, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"C-KOR",   {67, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
      {"RICHT",   {77, 10}, direction,    Byte(6),      Bit(4, 0x01)},
  };
}

// MNL and FNL: one block of G code. "i" marks an incremental value, "V" a constant cutting speed,
// and "M" a feed per minute.
Layout EncodeLine5600() {
  // Each DATEN value depends on the address letter two columns before it, and the column between
  // them holds the mark. An "i" in column 31, for example, sets bit 0x02 of byte 2 for DATEN-2.
  // The marks share byte 2, so each has a bit of its own. RADIUS and VORSCHUB are scaled by
  // 100000, not by 1000 like the DATEN values.
  return LineNumber({1, 5}) + Layout{
      {"G",         {8, 5},   Whole(),        Byte(6),      Bit(4, 0x01)},
      {"address 1", {18, 1},  Characters(),   Byte(8),      Bit(4, 0x02)},
      {"DATEN-1",   {20, 10}, Scaled(1000),   Bytes(22, 4), Bit(4, 0x80), GivenBy({18, 1}), Mark(19, 'i', Bit(2, 0x01))},
      {"address 2", {30, 1},  Characters(),   Byte(10),     Bit(4, 0x04), kStarIsAbsent},
      {"DATEN-2",   {32, 10}, Scaled(1000),   Bytes(26, 4), Bit(5, 0x01), kStarIsAbsent, GivenBy({30, 1}), Mark(31, 'i', Bit(2, 0x02))},
      {"address 3", {42, 1},  Characters(),   Byte(12),     Bit(4, 0x08), kStarIsAbsent},
      {"DATEN-3",   {44, 10}, Scaled(1000),   Bytes(30, 4), Bit(5, 0x02), kStarIsAbsent, GivenBy({42, 1}), Mark(43, 'i', Bit(2, 0x04))},
      {"RADIUS",    {56, 10}, Scaled(100000), Bytes(42, 4), Bit(5, 0x10), kStarIsAbsent},
      {"UPM",       {77, 9},  Whole(),        Bytes(14, 2), Bit(4, 0x10), Mark(76, 'V', Bit(2, 0x10))},
      {"VORSCHUB",  {87, 9},  Scaled(100000), Bytes(46, 4), Bit(5, 0x20), kStarIsAbsent, Mark(86, 'M', Bit(2, 0x08))},
      {"M",         {97, 5},  Whole(),        Bytes(16, 2), Bit(4, 0x20)},
      {"KOR",       {107, 5}, Whole(),        Bytes(18, 2), Bit(4, 0x40)},
  };
}

// An address letter and its value, or after "#" the number of a variable.
Layout Argument(std::string_view title, size_t start, size_t address_byte, Bit address_bit,
                size_t value_byte, Bit value_bit, Bit variable_bit) {
  const Column address = {start, 1};
  // The value starts three columns after the letter. For ARGM 2, which starts at 23, the letter is
  // in column 23, a "#" would be in 24 and the value is in 26 to 35.
  const Column value = {start + 3, 10};
  const Condition variable = UntrimmedTextIn({start + 1, 1}, {"#"});
  // Both value rows read the same column and set the same bit, and the opposite conditions let
  // only one of them apply. A plain value fills four bytes; a variable's number fills the first
  // two of them and also sets its bit in byte 2, which tells the two forms apart.
  return {
      {title, address, Characters(), Byte(address_byte),   address_bit},
      {title, value,   Scaled(1000), Bytes(value_byte, 4), value_bit, GivenBy(address), !variable},
      {title, value,   Whole(),      Bytes(value_byte, 2), value_bit, GivenBy(address), variable,
                                                           Mark(start + 1, '#', variable_bit)},
  };
}

// UNTER PR
Layout EncodeLine4900() {
  // The arguments advance by 16 columns, two address bytes and four value bytes. The six addresses
  // use bits 0x02 to 0x40 of byte 4, which leaves 0x80 for the first value and sends the other
  // five to byte 5.
  return LineNumber({1, 5}) +
         //       title  column  address           value             variable
         Argument("ARGM 1", 7,   8,  Bit(4, 0x02), 22, Bit(4, 0x80), Bit(2, 0x01)) +
         Argument("ARGM 2", 23,  10, Bit(4, 0x04), 26, Bit(5, 0x01), Bit(2, 0x02)) +
         Argument("ARGM 3", 39,  12, Bit(4, 0x08), 30, Bit(5, 0x02), Bit(2, 0x04)) +
         Argument("ARGM 4", 55,  14, Bit(4, 0x10), 34, Bit(5, 0x04), Bit(2, 0x08)) +
         Argument("ARGM 5", 71,  16, Bit(4, 0x20), 38, Bit(5, 0x08), Bit(2, 0x10)) +
         Argument("ARGM 6", 87,  18, Bit(4, 0x40), 42, Bit(5, 0x10), Bit(2, 0x20));
}
// clang-format on

}  // namespace

LineEncoders ProgramSequences() {
  return {
      {"4100", EncodeLine4100()}, {"4200", EncodeLine4200()}, {"4300", EncodeLine4300()},
      {"4400", EncodeLine4400()}, {"4500", EncodeLine4500()}, {"4600", EncodeLine4600()},
      {"4900", EncodeLine4900()}, {"5600", EncodeLine5600()}, {"6300", EncodeLine5600()},
  };
}

}  // namespace qvr::encoder::mt640
