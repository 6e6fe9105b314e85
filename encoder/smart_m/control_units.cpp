// The program head, and the units that steer the machine and cut nothing.

#include "encoder/smart_m/tables.h"
#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_m {
namespace {

// clang-format off
// The common unit. It has no number.
Layout EncodeLine0100() {
  // Columns 44 to 59 are named once because two parts of the same field use them: MultiMode()
  // converts their text, and IsMultiMode() leaves the field out unless that text is one of the
  // three mode keywords.
  const Column mode = {44, 16};
  // The mode has to be stored before the last three fields, because their condition reads byte 9
  // back from the record. The 5-by-2 keyword puts 2 there, which is kFiveByTwo, and only then are
  // the pattern and the two distances encoded.
  return Layout{
      // title         column    conversion      bytes          presence
      {"MAT.",         {6, 11},  Characters(),   Bytes(84, 11), Bit(4, 0x01)},
      {"AUSG PK Z",    {17, 14}, Length(),       Bytes(40, 4),  Bit(4, 0x02)},
      {"ATC MODE",     {31, 13}, Flag(),         Byte(10),      Bit(4, 0x80)},
      {"MEHRERE MODE", mode,     MultiMode(),    Byte(9),       Bit(4, 0x40), IsMultiMode(mode)},
  } + When(ByteIn(9, {kFiveByTwo}), {
      {"MEHRERE ART",  {60, 13}, BinaryNumber(), Byte(20),      Bit(4, 0x20), kStarIsAbsent},
      {"ABST. X",      {73, 10}, Length(),       Bytes(48, 4),  Bit(4, 0x08), kStarIsAbsent},
      {"ABST. Y",      {83, 10}, Length(),       Bytes(52, 4),  Bit(4, 0x10), kStarIsAbsent},
  });
}

// AGP
Layout EncodeLine0200() {
  // The line and the record differ in order: C stands before A in the text, but goes to bytes 60
  // to 63 with bit 0x80, while A goes to 52 to 55 with bit 0x20. Bit 0x10 and bytes 56 to 59 are
  // not written here.
  return UnitNumber() + Layout{
      {"Nr.",     {17, 10}, Whole(),      Byte(8)},
      {"ZUS WKZ", {27, 10}, WorkOffset(), Byte(20),     Bit(5, 0x01)},
      {"X",       {37, 10}, Length(),     Bytes(36, 4), Bit(4, 0x01), kStarIsAbsent},
      {"Y",       {47, 10}, Length(),     Bytes(40, 4), Bit(4, 0x02), kStarIsAbsent},
      {"th",      {57, 10}, Angle(),      Bytes(44, 4), Bit(4, 0x04), kStarIsAbsent},
      {"Z",       {67, 10}, Length(),     Bytes(48, 4), Bit(4, 0x08), kStarIsAbsent},
      {"C",       {77, 10}, Angle(),      Bytes(60, 4), Bit(4, 0x80), kStarIsAbsent},
      {"A",       {87, 10}, Angle(),      Bytes(52, 4), Bit(4, 0x20), kStarIsAbsent},
  };
}

// KORREKT
Layout EncodeLine0300() {
  // The four values take the same bytes and presence bits as X, Y, th and Z of unit 0200, but none
  // of them carries kStarIsAbsent.
  return UnitNumber() + Layout{
      {"U(X)",  {17, 10}, Length(), Bytes(36, 4), Bit(4, 0x01)},
      {"V(Y)",  {27, 10}, Length(), Bytes(40, 4), Bit(4, 0x02)},
      {"D(th)", {37, 10}, Angle(),  Bytes(44, 4), Bit(4, 0x04)},
      {"W(Z)",  {47, 10}, Length(), Bytes(48, 4), Bit(4, 0x08)},
  };
}

// ENDE
Layout EncodeLine0400() {
  // The tool change point has code 0, so byte 12 alone can't tell it from a value that was not
  // given. The presence bit in byte 4 makes the difference.
  const Conversion return_point =
      Codes({{kToolChangePoint, 0}, {kZeroPoint, 1}, {kFixedPoint, 2}, {kArbitraryPoint, 3}});
  // The part number is the one field here without a presence bit, so only its 20 bytes of text
  // show whether it was given.
  return UnitNumber() + Layout{
      {"KONT.",     {17, 10}, Flag(),       Byte(9),       Bit(4, 0x02), kStarIsAbsent},
      {"NUMMER",    {27, 10}, Flag(),       Byte(10),      Bit(4, 0x04), kStarIsAbsent},
      {"ATC",       {37, 10}, AtcMode(),    Byte(11),      Bit(4, 0x08), kStarIsAbsent},
      {"FESTE POS", {47, 10}, return_point, Byte(12),      Bit(4, 0x10), kStarIsAbsent},
      {"TEIL Nr.",  {57, 20}, Characters(), Bytes(36, 20), kNoBit,       kStarIsAbsent},
      {"AUSF.",     {77, 10}, Flag(),       Byte(14),      Bit(4, 0x40), kStarIsAbsent},
  };
}

// UNTER PR
Layout EncodeLine0500() {
  // The part number gets 10 bytes here, against 20 at the same offset in unit 0400. Columns 27 to
  // 36 are not read.
  return UnitNumber() + Layout{
      {"TEIL NR.", {17, 10}, Characters(), Bytes(36, 10), Bit(4, 0x01)},
      {"ANZAHL",   {37, 10}, Whole(),      Bytes(24, 2),  Bit(4, 0x02)},
  };
}

// KONVENT
Layout EncodeLine0600() {
  // WKZ comes first because NominalByTool() looks at the tool byte to choose between a thread and
  // a diameter. ToolCode() is given columns 26 to 35, one more than NOM-D, and so sees the suffix
  // as well.
  return UnitNumber() + Layout{
      {"WKZ",    {15, 11}, ToolCode({26, 10}), Byte(kToolByte)},
      {"NOM-D",  {26, 9},  NominalByTool(),    Bytes(36, 4), Bit(4, 0x01)},
      {"suffix", {35, 1},  SuffixNumber(),     Byte(11)},
  } + ToolNumberAt({36, 4});
}

// M CODE
Layout EncodeLine0700() { return UnitNumber() + ToolNumberAt({17, 4}) + smart_t::MCodes(); }

// MMS
Layout EncodeLine0800() {
  // As in unit 0600 the range takes in the suffix, here column 40, but the text is read untrimmed.
  const Conversion tool_code = ToolCode({31, 10}, Nominal::kUntrimmed);
  return UnitNumber() + Layout{
      {"WKZ",        {15, 11}, tool_code,       Byte(kToolByte)},
      {"NOM-D",      {31, 9},  NominalByTool(), Bytes(36, 4), Bit(4, 0x01)},
      {"suffix",     {40, 1},  SuffixNumber(),  Byte(11)},
      {"IGNOR.EINH", {51, 10}, Whole(),         Byte(13)},
  } + ToolNumberAt({41, 10});
}

// PAL-WECH
Layout EncodeLine0A00() {
  // The number takes two bytes at 26, not at 24 where unit 0500 keeps its count.
  return UnitNumber() + Layout{{"PALETTEN NR.", {17, 8}, Whole(), Bytes(26, 2), Bit(4, 0x01)}};
}

// EINH-ENDE
Layout EncodeLine0B00() { return UnitNumber(); }

// INDEXIER
Layout EncodeLine0C00() {
  // The presence bits rise with the position in the record, not on the line: direction at byte 8,
  // then A at 36, TISCH at 40, C at 44 and X, Y, Z from 48.
  return UnitNumber() + Layout{
      {"X-DREHPOS.", {17, 12}, Length(),         Bytes(48, 4), Bit(4, 0x10)},
      {"Y-DREHPOS.", {29, 12}, Length(),         Bytes(52, 4), Bit(4, 0x20)},
      {"Z-DREHPOS.", {41, 12}, Length(),         Bytes(56, 4), Bit(4, 0x40)},
      {"C",          {53, 12}, Angle(),          Bytes(44, 4), Bit(4, 0x08), kStarIsAbsent},
      {"A",          {65, 12}, Angle(),          Bytes(36, 4), Bit(4, 0x02), kStarIsAbsent},
      {"TISCH",      {77, 12}, Angle(),          Bytes(40, 4), Bit(4, 0x04), kStarIsAbsent},
      {"RICHTLOG",   {89, 12}, IndexDirection(), Byte(8),      Bit(4, 0x01), kStarIsAbsent},
  };
}
// clang-format on

}  // namespace

// The keys are the codes by which a line finds its layout. "0100" must stay the same as head_code
// in Describe().
LineEncoders ControlUnits() {
  return {
      {"0100", EncodeLine0100()}, {"0200", EncodeLine0200()}, {"0300", EncodeLine0300()},
      {"0400", EncodeLine0400()}, {"0500", EncodeLine0500()}, {"0600", EncodeLine0600()},
      {"0700", EncodeLine0700()}, {"0800", EncodeLine0800()}, {"0A00", EncodeLine0A00()},
      {"0B00", EncodeLine0B00()}, {"0C00", EncodeLine0C00()},
  };
}

}  // namespace qvr::encoder::smart_m
