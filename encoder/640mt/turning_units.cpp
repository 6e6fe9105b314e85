// The turning units. They name their tools in their own line.

#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {
namespace {

// The roughing tool is read from column 99 into the first tool slot, which leaves column 109 and
// the second slot to FinishingTool.
Layout RoughingTool(int nominal_mark = 0) {
  return TurningTool(99, {99, 10}, kFirstToolSlot) + ListUnitTool(kFirstToolSlot, 0, nominal_mark);
}

// A finishing tool, or a unit's only one.
Layout FinishingTool(size_t start, int nominal_mark = 0) {
  // `start` depends on the neighbour: 109 behind a roughing tool, which takes columns 99 to 108,
  // and 99 in the units without one. The slot is the second in both cases.
  return TurningTool(start, {start, 10}, kSecondToolSlot) +
         ListUnitTool(kSecondToolSlot, 1, nominal_mark);
}

// clang-format off
Layout ContourTurning() {
  // The layouts 1000 to 1300 are cut from this table, so a changed row reaches each one that keeps
  // it. A presence bit goes with the place in the record, not with the title: the value at byte 18
  // has Bit(4, 0x40) here and in the other units alike. Columns and bytes run in different orders:
  // R-VORS. stands before R-TFE. on the line, at 79 against 89, but behind it in the record, at 38
  // against 34.
  return TurningUnitHead() + Layout{
      // title    column    conversion    bytes         presence
      {"#",       {16, 1},  Whole(),      Byte(8),      Bit(4, 0x02)},
      {"RV",      {59, 10}, Whole(),      Bytes(14, 2), Bit(4, 0x10)},
      {"FV",      {69, 10}, Whole(),      Bytes(16, 2), Bit(4, 0x20)},
      {"CPT-X",   {19, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x40)},
      {"CPT-Z",   {29, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x80)},
      {"AUF-X",   {39, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"AUF-Z",   {49, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
      {"R-TFE.",  {89, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04)},
      {"R-VORS.", {79, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08)},
  } + RoughingTool() + FinishingTool(109);
}

// WEL, KOP, FAS and SCH
Layout EncodeLine1000() { return ContourTurning().Without({"AUF-X", "AUF-Z"}); }
Layout EncodeLine1100() { return ContourTurning().Without({"#"}); }
// Four of the table's nine rows are gone by now: "#", RV, FV, R-TFE. and R-VORS. remain.
Layout EncodeLine1200() { return EncodeLine1000().Without({"CPT-X", "CPT-Z"}); }
Layout EncodeLine1300() { return EncodeLine1200().Without({"#"}); }

// GEW: a thread is cut either in a number of passes or by the depth of the first.
Layout EncodeLine1400() {
  // Read untrimmed, as the character behind the "0" counts too. "0 " and "0i" select A.S.; other
  // text, such as "1 ", selects TIEFE 2, so the two rows never apply together.
  const Condition by_passes = UntrimmedTextIn({16, 2}, {"0 ", "0i"});
  const Conversion run_out = Codes({{"1", 1}, {"2", 2}});
  // STEIG. keeps five decimals and TIEFE three: 1.25 becomes 125000 in the one and 1250 in the
  // other.
  return TurningUnitHead() + Layout{
      {"#",       {16, 1},  Whole(),        Byte(8),      Bit(4, 0x02)},
      {"AUSLF",   {19, 10}, run_out,        Byte(10),     Bit(4, 0x04)},
      {"GANGE",   {49, 10}, Whole(),        Byte(12),     Bit(4, 0x08)},
      {"A.S.",    {69, 10}, Whole(),        Byte(14),     Bit(4, 0x10), by_passes},
      {"SCH.",    {79, 10}, Whole(),        Byte(16),     Bit(4, 0x20)},
      {"WINKL",   {39, 10}, Whole(),        Byte(18),     Bit(4, 0x40)},
      {"TIEFE",   {59, 10}, Scaled(1000),   Bytes(22, 4), Bit(4, 0x80)},
      {"TIEFE 2", {89, 10}, Scaled(1000),   Bytes(34, 4), Bit(5, 0x04), !by_passes},
      {"STEIG.",  {29, 10}, Scaled(100000), Bytes(38, 4), Bit(5, 0x08)},
  } + FinishingTool(99);
}

// EST: "#" 0 is a groove without finishing, 4 and 5 part the workpiece off.
Layout EncodeLine1500() {
  const Condition plain = TextIn({16, 1}, {"0"});
  const Condition parting = TextIn({16, 1}, {"4", "5"});
  // Also holds for a blank "#". With "1", RV, BRT, SA-AUF and the roughing tool apply; "0" drops
  // RV, SA-AUF and that tool, and "4" drops RV, BRT and that tool.
  const Condition roughed = !TextIn({16, 1}, {"0", "4", "5"});
  return TurningUnitHead() + Layout{
      {"#",       {16, 1},  Whole(),      Byte(8),      Bit(4, 0x02)},
      {"Nr.",     {19, 10}, Whole(),      Byte(10),     Bit(4, 0x04)},
      {"RV",      {59, 10}, Whole(),      Bytes(14, 2), Bit(4, 0x10), roughed},
      {"FV",      {69, 10}, Whole(),      Bytes(16, 2), Bit(4, 0x20)},
      {"BRT",     {39, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x40), !parting},
      {"ABSTAND", {29, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x80)},
      {"SA-AUF",  {49, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01), !plain},
      {"TIEFE",   {89, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04)},
      {"VORSCH",  {79, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08)},
  } + When(roughed, RoughingTool(6)) + FinishingTool(109, 7);
}

// T-BOH
Layout EncodeLine1600() {
  return TurningUnitHead() + Layout{
      {"#",        {16, 1},  Whole(),      Byte(8),      Bit(4, 0x02)},
      {"DURCH",    {19, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x40)},
      {"TIEFE-1",  {29, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"TIEFE-2",  {39, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
      {"TIEFE-3",  {49, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04)},
      {"SCH.",     {79, 10}, Whole(),      Byte(16),     Bit(4, 0x20)},
      {"VORSCHUB", {89, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08)},
  } + FinishingTool(99, 7);
}

// T-GBO
Layout EncodeLine1700() {
  // ABSTAND has a scale of its own here, 100000 against 1000 in EST. "M 14." in NOM-D gives kind 1
  // in byte 18 and 140 in bytes 20 and 21.
  return TurningUnitHead() + Layout{
      {"NOM-D",   {19, 10}, ParseThreadNominal(), Bytes(18, 4), Bit(4, 0x40)},
      {"ABSTAND", {29, 10}, Scaled(100000),       Bytes(38, 4), Bit(5, 0x08)},
      {"SCH.",    {79, 10}, Whole(),              Byte(16),     Bit(4, 0x20)},
  } + FinishingTool(99, 7);
}

Layout ManualProgramHead() {
  return UnitNumber() + Layout{
      {"WECHSEL-PKT", {17, 10}, Whole(), Byte(8),  Bit(4, 0x02)},
      {"GETRIEBE",    {67, 10}, Whole(), Byte(10), Bit(4, 0x04)},
  };
}

// MNL: turning in G codes.
Layout EncodeLine1800() {
  return ManualProgramHead() + TurningTool(87, {87, 3}, kSecondToolSlot) +
         ListUnitTool(kSecondToolSlot, 0);
}

// FNL: milling in G codes.
Layout EncodeLine2700() {
  // Rows are stored in this order, so byte 46 has its tool code before NOM-D is converted by it.
  // The suffix is judged by the tool's column: a tool without a suffix letter still stores 0 in
  // byte 49.
  return ManualProgramHead() + Layout{
      {"tool",   {77, 10}, ToolCode({87, 10}), Byte(46),     Bit(5, 0x20)},
      {"suffix", {97, 1},  SuffixNumber(),     Byte(49),     kNoBit, GivenBy({77, 10})},
      {"NOM-D",  {87, 10}, NominalByTool(46),  Bytes(18, 4), Bit(4, 0x40)},
  } + ListUnitTool(kSecondToolSlot, 0);
}
// clang-format on

}  // namespace

LineEncoders TurningUnits() {
  // The codes differ and carry no condition, so within this table a line code leads to one layout.
  return {
      {"1000", EncodeLine1000()}, {"1100", EncodeLine1100()}, {"1200", EncodeLine1200()},
      {"1300", EncodeLine1300()}, {"1400", EncodeLine1400()}, {"1500", EncodeLine1500()},
      {"1600", EncodeLine1600()}, {"1700", EncodeLine1700()}, {"1800", EncodeLine1800()},
      {"2700", EncodeLine2700()},
  };
}

}  // namespace qvr::encoder::mt640
