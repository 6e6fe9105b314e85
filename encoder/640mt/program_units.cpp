// The units that shape the program rather than the part: head, end, M codes, measuring, transfer.

#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {
namespace {

// Every member of the entry keeps its default, so this appends sixteen zeros.
void ListEmptyRecord(Cell& cell) { AppendToolListRecord(cell.line, {}); }

// The control orders these units among the tools, so they are in the tool list without having one.
void ListUnit(Cell& cell) {
  // The bytes are read back from the finished record, so this step has to come after the rows that
  // fill them. In a transfer unit byte 6 holds the type, so the entry's position is 0x31 for FTL.
  const ProgramRecord& record = cell.line.record;
  AppendToolListRecord(cell.line,
                       {.unit_code = record[0], .unit_number = record[1], .position = record[6]});
}

void ListSeparation(Cell& cell) {
  const ProgramRecord& record = cell.line.record;
  // Byte 8 is KOPF and byte 10 is TYP. Head 2 with SYNC gives 10 * 2 + 2 = 22. The type is 1 or 2,
  // so it never runs into the tens.
  const int head_and_type = 10 * record[8] + record[10];
  AppendToolListRecord(cell.line,
                       {.unit_code = record[0], .unit_number = record[1], .slot = head_and_type});
}

void ListSubProgram(Cell& cell) {
  const ProgramRecord& r = cell.line.record;
  // This bypasses ToolListRecord because the four bytes of the program number go where an ordinary
  // entry has tool, direction, a zero and suffix. The sixteen values must stay in this order.
  cell.line.AppendToolListRecord(
      {r[0], r[1], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, r[18], r[19], r[20], r[21]});
}

// clang-format off
// The common unit: material and blank.
Layout EncodeLine0100() {
  // This line has no row for a number, and only the type is remembered from it; the number and
  // position in the UnitContext stay as they were.
  return Layout{
      // title    column    conversion    bytes         presence
      {"MAT.",    {6, 11},  Characters(), Bytes(6, 8),  Bit(4, 0x02)},
      {"DBRE",    {48, 10}, Whole(),      Bytes(14, 2), Bit(4, 0x10)},
      {"MAX-AD",  {18, 10}, Scaled(1000), Bytes(18, 4), Bit(4, 0x40)},
      {"MIN-ID",  {28, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x80)},
      {"LAENGE",  {38, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"SA-X",    {58, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
      {"SA-Z",    {68, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04)},
      {"PLANAUF", {78, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08)},
  } + Remember(&UnitContext::type, 0) + Then("tool list", ListEmptyRecord);
}

// ROU: the contour of the blank.
Layout EncodeLine0200() { return TurningUnitHead(); }

// M CODE
Layout EncodeLine0300() {
  // The twelve codes stand in three groups of four, with six unused columns between the groups.
  // Each takes two bytes from 18 on, so M9 is at 18 + 2 * 8 = 34. Byte 4 is full after M8, and M9
  // begins again with the first bit of byte 5.
  return UnitNumber() + Layout{
      {"M1",  {21, 8},  Whole(), Bytes(18, 2), Bit(4, 0x01)},
      {"M2",  {29, 8},  Whole(), Bytes(20, 2), Bit(4, 0x02)},
      {"M3",  {37, 8},  Whole(), Bytes(22, 2), Bit(4, 0x04)},
      {"M4",  {45, 8},  Whole(), Bytes(24, 2), Bit(4, 0x08)},
      {"M5",  {59, 8},  Whole(), Bytes(26, 2), Bit(4, 0x10)},
      {"M6",  {67, 8},  Whole(), Bytes(28, 2), Bit(4, 0x20)},
      {"M7",  {75, 8},  Whole(), Bytes(30, 2), Bit(4, 0x40)},
      {"M8",  {83, 8},  Whole(), Bytes(32, 2), Bit(4, 0x80)},
      {"M9",  {97, 8},  Whole(), Bytes(34, 2), Bit(5, 0x01)},
      {"M10", {105, 8}, Whole(), Bytes(36, 2), Bit(5, 0x02)},
      {"M11", {113, 8}, Whole(), Bytes(38, 2), Bit(5, 0x04)},
      {"M12", {121, 8}, Whole(), Bytes(40, 2), Bit(5, 0x08)},
  } + Remember(&UnitContext::type, 0) + Then("tool list", ListUnit);
}

// MES: the tool that is corrected, then the sensor. Only the sensor is in the tool list.
Layout EncodeLine0400() {
  const Conversion type = Codes({{"BEI", 0x21}, {"ABS", 0x22}, {"EST", 0x23}, {"BRT", 0x24},
                                 {"VER", 0x25}, {"WER", 0x26}, {"EXT", 0x27}, {"ZKO", 0x28},
                                 {"CKO", 0x29}});
  const Conversion kind = Codes({{"AUS", 1}, {"IN", 2}, {"X", 3}, {"Z", 4},
                                 {"WK.1", 5}, {"WK.2", 6}, {"WK.3", 7}, {"WK.4", 8},
                                 {"AUS VEX", 9}, {"AUS KAV", 10}, {"PLA VEX", 11}, {"PLA KAV", 12}});
  // The order of the rows matters: "tool" fills byte 42, which NominalByTool(42) reads to choose
  // the form of NOM-D. The corrected tool uses the bytes and bit of the first tool slot but is
  // written out here, because its columns are spaced differently from those of TurningTool(). The
  // sensor goes to the second slot and is given by its own column, so a blank there leaves the
  // slot's bit clear and nothing is listed.
  return UnitNumber() + Layout{
      {"type",      {10, 3},  type,                Byte(6)},
      {"ART",       {17, 8},  kind,                Byte(8),      Bit(4, 0x02)},
      {"tool",      {61, 10}, ToolCode({75, 10}),  Byte(42)},
      {"direction", {71, 4},  ToolDirectionCode(), Byte(43),     Bit(5, 0x10), GivenBy({61, 10})},
      {"suffix",    {85, 1},  SuffixNumber(),      Byte(45),     kNoBit,       GivenBy({61, 10})},
      {"NOM-D",     {75, 10}, NominalByTool(42),   Bytes(18, 4), Bit(4, 0x04)},
  } + TurningTool(87, {87, 3}, kSecondToolSlot) + ListUnitTool(kSecondToolSlot, 1);
}

// ENDE
Layout EncodeLine0500() {
  return UnitNumber() + Layout{
      {"ZAEHLEN",   {17, 10}, Flag(),                      Byte(8),      Bit(4, 0x02), kStarIsAbsent},
      {"FESTE POS", {27, 10}, Codes({{"1", 1}, {"2", 2}}), Byte(14),     Bit(4, 0x10), kStarIsAbsent},
      {"TNr.",      {37, 10}, Whole(),                     Bytes(22, 2), Bit(4, 0x20)},
      {"KONTI.",    {47, 10}, Flag(),                      Byte(12),     Bit(4, 0x08), kStarIsAbsent},
      {"A.S.",      {57, 10}, Whole(),                     Bytes(10, 2), Bit(4, 0x04)},
      {"KORR.",     {67, 10}, Scaled(1000),                Bytes(18, 4), Bit(4, 0x40)},
  };
}

// TRS: a transfer of the workpiece or the bar.
Layout EncodeLine0800() {
  const Conversion type = Codes({{"FTL", 0x31}, {"WEL", 0x32}, {"BEW", 0x33}, {"FTLi", 0x34}});
  const Conversion way = Codes({{"1->2", 1}, {"2->1", 2}});
  // This tests byte 6, so the "type" row must be the first to run. It holds for FTL and FTLi.
  const Condition between_heads = ByteIn(6, {0x31, 0x34});
  // The two KOPF rows share column, byte and bit, and their opposite conditions pick one. With FTL
  // the text "1->2" is looked up and stored as 1; with WEL the column is read as a plain number.
  return UnitNumber() + Layout{
      {"type",     {10, 4},  type,    Byte(6)},
      {"EINST-Nr", {17, 10}, Whole(), Byte(16), Bit(4, 0x20)},
      {"KOPF",     {27, 10}, way,     Byte(8),  Bit(4, 0x02), between_heads},
      {"KOPF",     {27, 10}, Whole(), Byte(8),  Bit(4, 0x02), !between_heads},
      {"SPDL",     {37, 10}, Whole(), Byte(10), Bit(4, 0x04)},
      {"DRUCK",    {47, 10}, Whole(), Byte(12), Bit(4, 0x08)},
      {"FUTTER",   {57, 10}, Whole(), Byte(14), Bit(4, 0x10)},
  } + Then("tool list", ListUnit);
}

// SEP
Layout EncodeLine0900() {
  // ListSeparation() reads KOPF from byte 8 and TYP from byte 10, so moving either row means
  // changing that function too.
  return UnitNumber() + Layout{
      {"TYP",  {17, 10}, Codes({{"EINZ", 1}, {"SYNC", 2}}), Byte(10), Bit(4, 0x04)},
      {"KOPF", {27, 10}, Whole(),                           Byte(8),  Bit(4, 0x02)},
      {"SPDL", {37, 10}, Whole(),                           Byte(12), Bit(4, 0x01)},
  } + Then("tool list", ListSeparation);
}

// UNTER PR
Layout EncodeLine0B00() {
  // TNr. is four bytes wide, and ListSubProgram() copies exactly these, 18 to 21, into the tool
  // list.
  return UnitNumber() + Layout{
      {"TNr.", {17, 10}, Whole(), Bytes(18, 4), Bit(4, 0x02)},
      {"A.S.", {27, 10}, Whole(), Bytes(10, 2), Bit(4, 0x04)},
  } + Then("tool list", ListSubProgram);
}
// clang-format on

}  // namespace

LineEncoders ProgramUnits() {
  // The keys are line codes, and they have gaps: 0600, 0700 and 0A00 have no layout in this table.
  return {
      {"0100", EncodeLine0100()}, {"0200", EncodeLine0200()}, {"0300", EncodeLine0300()},
      {"0400", EncodeLine0400()}, {"0500", EncodeLine0500()}, {"0800", EncodeLine0800()},
      {"0900", EncodeLine0900()}, {"0B00", EncodeLine0B00()},
  };
}

}  // namespace qvr::encoder::mt640
