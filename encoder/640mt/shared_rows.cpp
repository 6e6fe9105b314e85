/*
 * Builds the code tables, unit heads and tool rows from which the 640MT's layouts are put
 * together, and the entries of the tool list. A layout is a sum of rows and steps, and some of
 * them read record bytes that earlier ones have filled, so the order of the sum matters. The heads
 * also store bytes of the unit line in the UnitContext, from which later tool lines take them.
 * Tool list entries are gathered in a ToolListRecord and spread over sixteen values in one place.
 */
#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {

// clang-format off
Conversion PositionCode() {
  // Where a name has a form with "i", that form's code is one higher: XC is 66 and XCi 67. The
  // codes are not contiguous, as 72 is left out before /Y.
  return Codes({{"AUS", 1}, {"AUSi", 2}, {"IN", 3}, {"INi", 4},
                {"PLA", 5}, {"PLAi", 6}, {"HNT", 7}, {"HNTi", 8},
                {"ZC", 65}, {"XC", 66}, {"XCi", 67}, {"ZY", 68},
                {"XY", 69}, {"XYi", 70}, {"/C", 71}, {"/Y", 73}});
}

Conversion ToolDirectionCode() {
  // The names also occur in PositionCode(), but mostly with other numbers: IN is 2 here and 3
  // there. The two tables cannot be exchanged.
  return Codes({{"AUS", 1}, {"IN", 2}, {"PLA", 3}, {"INi", 4}, {"PLAi", 5}});
}

Conversion ToolCode(Column nominal, Nominal reading) {
  // GEW.BOHR is kept out of the list and passed with the first tap code, since a tap may have any
  // code from kFirstTap to kLastTap, 52 to 56. Code that asks for a tap must therefore test the
  // range.
  return ToolCodes({{"DRE", 1}, {"NUT", 2}, {"GEW", 3}, {"BHR", 4}, {"GBH", kTurningTap},
                    {"SON", 7}, {"MTS", 8},
                    {"ZE.BOH.", kCentreDrill}, {"BOHRER", kDrill}, {"REIBAHLE", kReamer},
                    {"H.SCHNIT", kBackSpotFacer}, {"BOHRST.", kBoringBar},
                    {"R.BOHR.", kBackBoringBar}, {"KRS.FRA", kChamferCutter},
                    {"PLANFR", 62}, {"SCHAFTFR", kEndMill}, {"SONDER", 64},
                    {"ENTSPAN", kChipRemover}, {"TASTER", 66}, {"KUGELFR", 67}},
                   {"GEW.BOHR", kFirstTap}, nominal, reading);
}

Layout LineNumber(Column column) { return {{"Nr.", column, Whole(), Byte(1), kNoBit, kNeverAbsent}}; }

Layout UnitNumber() { return LineNumber({0, 4}); }

Layout TurningUnitHead() {
  // Only the position is remembered, from byte 6, after the row that fills it. The type and number
  // in the UnitContext are left alone.
  return UnitNumber() + Layout{{"position", {10, 4}, PositionCode(), Byte(6)}} +
         Remember(&UnitContext::position, 6);
}

Layout MillingUnitHead() {
  // Bits 0x08 and 0x10 of byte 5 and bytes 10 to 17 are taken by the axis positions, so units
  // built on this head must avoid them. The three remembered bytes are what ListTool() later
  // enters for the unit's tools.
  return UnitNumber() + Layout{
      // title   column    conversion      bytes         presence
      {"MODE",   {17, 7},  PositionCode(), Byte(6)},
      {"POS-B",  {24, 10}, Scaled(1000),   Bytes(10, 4), Bit(5, 0x08), kStarIsAbsent},
      {"POS-C",  {34, 10}, Scaled(1000),   Bytes(14, 4), Bit(5, 0x10), kStarIsAbsent},
  } + Remember(&UnitContext::type, 0) + Remember(&UnitContext::number, 1) +
      Remember(&UnitContext::position, 6);
}

Layout TurningTool(size_t start, Column given_by, ToolSlot slot) {
  const size_t byte = slot.tool_byte;
  // With start 87 and the second slot, the columns are 87 to 89, 91 to 94 and 95, and the bytes
  // 46, 47 and 49. Byte 48 is not written. Only the kind carries the presence bit, which
  // ListUnitTool() tests.
  return {
      {"tool",      {start, 3},     ToolCode(),          Byte(byte),     slot.bit, GivenBy(given_by)},
      {"direction", {start + 4, 4}, ToolDirectionCode(), Byte(byte + 1), kNoBit,   GivenBy(given_by)},
      {"suffix",    {start + 8, 1}, SuffixNumber(),      Byte(byte + 3), kNoBit,   GivenBy(given_by)},
  };
}
// clang-format on

Conversion NominalByTool(size_t tool_code_byte) {
  // The thread parser is made once, with the layout, and kept in the lambda.
  return [=, thread = ParseThreadNominal()](Cell& cell) {
    const int tool = cell.line.record[tool_code_byte];
    // Taps must be tested first, because 52 to 56 would also pass the test below and be stored as
    // plain numbers. GBH, 5, is read as a thread and BOHRER, 50, as a number; DRE, 1, stores
    // nothing.
    if (tool == kTurningTap || (tool >= kFirstTap && tool <= kLastTap)) return thread(cell);
    // Turning tools have no nominal size.
    if (tool >= kCentreDrill) cell.StoreNumber(cell.text, 1000);
  };
}

void AppendToolListRecord(Line& line, const ToolListRecord& entry) {
  const int32_t nominal = entry.nominal;
  // The nominal size goes low part first: 12500 is 0x30D4, so the low bytes are 0xD4, 0x30, 0 and
  // 0. The shifted values are not masked here.
  line.AppendToolListRecord({entry.unit_code, entry.unit_number, entry.slot, entry.position,
                             entry.nominal_mark, 0, 0, 0, nominal, nominal >> 8, nominal >> 16,
                             nominal >> 24, entry.tool, entry.direction, 0, entry.suffix});
}

Layout ListUnitTool(ToolSlot slot, int list_slot, int nominal_mark) {
  // The captures are copies, since the step runs long after this call has returned.
  return Then("tool list", [=](Cell& cell) {
    const ProgramRecord& record = cell.line.record;
    // The bit is set by the slot's own row, so this step must follow TurningTool(). A unit without
    // the tool gets no entry at all.
    const bool has_tool = (record[slot.bit.byte] & slot.bit.mask) != 0;
    if (!has_tool) return;
    AppendToolListRecord(cell.line, {.unit_code = record[0],
                                     .unit_number = record[1],
                                     .slot = list_slot,
                                     .position = record[6],
                                     .nominal_mark = nominal_mark,
                                     .tool = record[slot.tool_byte],
                                     .direction = record[slot.tool_byte + 1],
                                     .suffix = record[slot.tool_byte + 3]});
  });
}

}  // namespace qvr::encoder::mt640
