// The units that cut nothing by themselves: head and end, calls, measuring and transfer.

#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

// clang-format off
// The head of the program, with the blank's material and size. It has no number.
Layout EncodeLine0100() {
  // The remembered unit type is set to 0 here, as this line begins no unit. Bytes 8 and 14 are 1
  // whatever the line says. LTUR DIA is a whole number, unlike the sizes before it: 500 stays 500
  // there, but becomes 5000000 in MAX-AD.
  return Remember(&UnitContext::type, 0) + Constant(Byte(8), 1) + Constant(Byte(14), 1) + Layout{
      // title     column    conversion     bytes          presence
      {"MAT.",     {6, 11},  Characters(),  Bytes(84, 11), Bit(4, 0x01)},
      {"MAX-AD",   {18, 10}, Scaled(10000), Bytes(64, 4),  Bit(5, 0x01)},
      {"MIN-ID",   {28, 10}, Scaled(10000), Bytes(68, 4),  Bit(5, 0x02)},
      {"LAENGE",   {38, 10}, Scaled(10000), Bytes(72, 4),  Bit(5, 0x04)},
      {"PLANAUF",  {48, 10}, Scaled(10000), Bytes(76, 4),  Bit(5, 0x08)},
      {"ATC-MODE", {58, 10}, Whole(),       Bytes(22, 4),  Bit(6, 0x01)},
      {"DRBE",     {68, 10}, Whole(),       Byte(12),      Bit(6, 0x20)},
      {"LTUR DIA", {78, 10}, Whole(),       Bytes(80, 4),  Bit(5, 0x10)},
  };
}

// ENDE
Layout EncodeLine0400() {
  // WKZW.PKT has the code 0, so the presence bit is needed to tell it from a star.
  const Conversion return_point = Codes({{"WKZW.PKT", 0}, {"NULL.PKT", 1}, {"FEST.PKT", 2}});
  // AUSF. is stored the other way round: a "0" in the program sets byte 14 to 1, and a "1" sets it
  // to 0.
  const Conversion inverted_flag = Codes({{"0", 1}, {"1", 0}});
  // TNr. is text and has no presence bit. kNoBit has to be written out there, because the star
  // rule comes after it in the field.
  return UnitHead() + Layout{
      {"KONTI.",    {17, 10},  Flag(),        Byte(9),       Bit(4, 0x02), kStarIsAbsent},
      {"ANZAHL",    {27, 10},  Whole(),       Bytes(24, 2),  Bit(4, 0x20)},
      {"KORR.",     {37, 10},  Scaled(10000), Bytes(68, 4),  Bit(4, 0x80)},
      {"NUMMER",    {47, 10},  Flag(),        Byte(10),      Bit(4, 0x04), kStarIsAbsent},
      {"FESTE POS", {57, 10},  return_point,  Byte(12),      Bit(4, 0x10), kStarIsAbsent},
      {"TNr.",      {67, 20},  Characters(),  Bytes(36, 20), kNoBit,       kStarIsAbsent},
      {"AUSF.",     {107, 10}, inverted_flag, Byte(14),      Bit(4, 0x40), kStarIsAbsent},
  };
}

// UNTER PR
Layout EncodeLine0500() {
  return UnitHead() + Layout{
      {"TEIL Nr.", {17, 20}, Characters(), Bytes(36, 20), Bit(4, 0x01)},
      {"ANZAHL",   {47, 10}, Whole(),      Bytes(24, 2),  Bit(4, 0x02)},
  };
}

// KONVENT
Layout EncodeLine0600() {
  // The code says whether the retreat is left out: "NICHT ZURUECK" is 1.
  const Conversion retreat = Codes({{"ZURUECK", 0}, {"NICHT ZURUECK", 1}});
  return UnitHead() + Layout{
      {"tool",    {17, 3},  Whole(), Byte(90)},
      {"retreat", {27, 15}, retreat, Byte(24)},
  };
}

// M CODE
Layout EncodeLine0700() { return UnitHead() + MCodes(); }

// MMS
Layout EncodeLine0800() {
  return UnitHead() + Layout{
      {"tool",   {17, 3},  Whole(), Byte(90)},
      {"number", {27, 10}, Whole(), Byte(13)},
  };
}

// EINH-ENDE
Layout EncodeLine0B00() { return UnitHead(); }

// ROU. Its position is that of the blank's contour, and is not left to any tool.
Layout EncodeLine1000() { return UnitHead() + Layout{{"position", {10, 4}, PositionCode(), Byte(20)}}; }

// Name, direction, nominal size and suffix letter of a tool, from column `start` on.
Layout MeasuringTool(std::string_view title, size_t start, size_t tool_byte, Bytes size, Bit size_bit) {
  // With start 25 the name is in columns 25 to 34, the direction in 35 to 38, the nominal size in
  // 39 to 47 and the suffix in 48.
  const Column nominal = {start + 14, 9};
  // Name and size depend on each other: ToolCode is given the column of the size, and
  // EncodeToolNominal the byte of the name's code. Move them together. The tool takes three bytes
  // in a row from tool_byte on, and the suffix counts as given when the size does.
  return {
      {title, {start, 10},     ToolCode(nominal),            Byte(tool_byte)},
      {title, {start + 10, 4}, ToolDirectionCode(),          Byte(tool_byte + 1)},
      {title, nominal,         EncodeToolNominal(tool_byte), size,                size_bit},
      {title, {start + 23, 1}, SuffixNumber(),               Byte(tool_byte + 2), kNoBit, GivenBy(nominal)},
  };
}

Layout MeasuringUnit() {
  // The codes are the reverse of a usual flag: "JA" is 0 and "NEIN" is 1.
  const Conversion correction = Codes({{"JA", 0}, {"NEIN", 1}});
  return UnitHead() + Layout{
      {"KOR",      {17, 8},   correction,                    Byte(28)},
      {"Nr #",     {85, 4},   ToolNumber('R', Bit(8, 0x01)), Byte(22),     Bit(5, 0x08)},
      {"INTERVAL", {90, 10},  Whole(),                       Bytes(24, 2), Bit(6, 0x01)},
      {"AUSGABE",  {100, 10}, Whole(),                       Byte(13)},
  };
}

// WKS-M: a sensor measures the workpiece, and another tool is corrected.
Layout EncodeLine1100() {
  const Conversion corrected = Codes({{"DURCH", 0}, {"LAENGE", 1}});
  return MeasuringUnit() +
         MeasuringTool("KOR-WKZ", 25, 16, Bytes(40, 4), Bit(4, 0x02)) +
         Layout{{"KOMP.DAT", {49, 10}, corrected, Byte(15), kNoBit, kStarIsAbsent}} +
         MeasuringTool("SNS-WKZ", 61, 9, Bytes(36, 4), Bit(4, 0x01));
}

// TRS. The heads "1->2" and "2->1" have their first digit for a code.
Layout EncodeLine1200() {
  const Conversion kind = Codes({{"FTL", 1}, {"WEL", 2}, {"BEW", 3}});
  // The whole numbers have their presence bits in byte 4, the scaled ones in byte 5. Bytes don't
  // follow the columns: Z-KOR stands before C1 but is stored after C2, and C-KOR is at 64, not
  // next to it at 56. The kind has no presence bit.
  return UnitHead() + Layout{
      {"kind",   {10, 7},   kind,          Byte(20)},
      {"KOPF",   {17, 10},  Whole(),       Byte(22),     Bit(4, 0x02)},
      {"SPDL",   {27, 10},  Whole(),       Byte(24),     Bit(4, 0x04), kStarIsAbsent},
      {"DRUCK",  {37, 10},  Whole(),       Byte(26),     Bit(4, 0x08), kStarIsAbsent},
      {"FUTTER", {47, 10},  Whole(),       Byte(28),     Bit(4, 0x10), kStarIsAbsent},
      {"W1",     {57, 10},  Scaled(10000), Bytes(36, 4), Bit(5, 0x01), kStarIsAbsent},
      {"W2",     {67, 10},  Scaled(10000), Bytes(40, 4), Bit(5, 0x02), kStarIsAbsent},
      {"Z-KOR",  {77, 10},  Scaled(10000), Bytes(52, 4), Bit(5, 0x10), kStarIsAbsent},
      {"C1",     {87, 10},  Scaled(10000), Bytes(44, 4), Bit(5, 0x04), kStarIsAbsent},
      {"C2",     {97, 10},  Scaled(10000), Bytes(48, 4), Bit(5, 0x08), kStarIsAbsent},
      {"C-KOR",  {107, 10}, Scaled(10000), Bytes(64, 4), Bit(5, 0x20), kStarIsAbsent},
  };
}

// SEP
Layout EncodeLine1300() {
  const Conversion kind = Codes({{"EINZ", 1}, {"SYNC", 2}});
  return UnitHead() + Layout{
      {"TYP",  {17, 7},  kind,    Byte(20), Bit(4, 0x04)},
      {"KOPF", {27, 10}, Whole(), Byte(22), Bit(4, 0x02)},
      {"SPDL", {37, 10}, Whole(), Byte(24), Bit(4, 0x08), kStarIsAbsent},
  };
}

// WKZ-M: the tool itself is measured.
Layout EncodeLine1400() {
  // With one tool, columns 49 to 84 stay unread.
  return MeasuringUnit() + MeasuringTool("KOR-WKZ", 25, 9, Bytes(36, 4), Bit(4, 0x01));
}
// clang-format on

}  // namespace

// clang-format off
Layout MCodes() {
  // The columns form three groups of four, which start at 21, 59 and 97 with six columns between
  // them. The bytes run on without a gap, at 34 plus twice the number: M12 is at 34 + 24 = 58.
  // Byte 4 holds the presence bits of M1 to M8; those of M9 to M12 are in byte 6, not in byte 5.
  return {
      {"M1",  {21, 8},  Whole(), Bytes(36, 2), Bit(4, 0x01)},
      {"M2",  {29, 8},  Whole(), Bytes(38, 2), Bit(4, 0x02)},
      {"M3",  {37, 8},  Whole(), Bytes(40, 2), Bit(4, 0x04)},
      {"M4",  {45, 8},  Whole(), Bytes(42, 2), Bit(4, 0x08)},
      {"M5",  {59, 8},  Whole(), Bytes(44, 2), Bit(4, 0x10)},
      {"M6",  {67, 8},  Whole(), Bytes(46, 2), Bit(4, 0x20)},
      {"M7",  {75, 8},  Whole(), Bytes(48, 2), Bit(4, 0x40)},
      {"M8",  {83, 8},  Whole(), Bytes(50, 2), Bit(4, 0x80)},
      {"M9",  {97, 8},  Whole(), Bytes(52, 2), Bit(6, 0x01)},
      {"M10", {105, 8}, Whole(), Bytes(54, 2), Bit(6, 0x02)},
      {"M11", {113, 8}, Whole(), Bytes(56, 2), Bit(6, 0x04)},
      {"M12", {121, 8}, Whole(), Bytes(58, 2), Bit(6, 0x08)},
  };
}
// clang-format on

LineEncoders ProgramUnits() {
  // A line with nothing to store beyond its unit head still needs an entry, as 0B00 shows.
  return {
      {"0100", EncodeLine0100()}, {"0400", EncodeLine0400()}, {"0500", EncodeLine0500()},
      {"0600", EncodeLine0600()}, {"0700", EncodeLine0700()}, {"0800", EncodeLine0800()},
      {"0B00", EncodeLine0B00()}, {"1000", EncodeLine1000()}, {"1100", EncodeLine1100()},
      {"1200", EncodeLine1200()}, {"1300", EncodeLine1300()}, {"1400", EncodeLine1400()},
  };
}

}  // namespace qvr::encoder::smart_t
