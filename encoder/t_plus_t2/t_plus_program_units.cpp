// The units that shape the program rather than the part: head, end, M codes, measuring, transfer.

#include "encoder/t_plus_t2/t_plus_tables.h"

namespace qvr::encoder::t_plus {
namespace {

// The control orders these units among the tools, so they are in the tool list without having one.
void ListUnit(Cell& cell) { AppendToolListRecord(cell.line, 0, 0); }

void ListTransfer(Cell& cell) { AppendToolListRecord(cell.line, 128, cell.line.record[7]); }

void ListSeparation(Cell& cell) {
  const int head_and_type = 16 * cell.line.record[9] + cell.line.record[11];
  AppendToolListRecord(cell.line, 0, head_and_type);
}

// MES: the tool that is corrected, then the sensor. Neither is in the tool list.
Layout EncodeLine0400(const Layout& mt640) {
  return WithBit(mt640.Without({"NOM-D"}), "ART", Bit(5, 0x02)) +
         Tool("KOR-WKZ", {25, 3}, kFirstToolSlot) + Tool("SNS-WKZ", {61, 3}, kSecondToolSlot);
}

}  // namespace

// clang-format off
LineEncoders ProgramUnits() {
  const LineEncoders units = mt640::ProgramUnits();
  const auto like = [&](std::string_view line_code) { return UnitFromMt640(units, line_code); };
  return {
      {"0100", WithBytes(like("0100"), "MAT.", Bytes(8, 6))},      // the common unit
      {"0200", like("0200") + Position(PositionKind::kTurning)},   // ROU
      {"0300", like("0300") + Then("tool list", ListUnit)},        // M CODE
      {"0400", EncodeLine0400(like("0400"))},                      // MES
      {"0500", like("0500")},                                      // ENDE
      {"0800", like("0800") + Then("tool list", ListTransfer)},    // TRS
      {"0900", like("0900") + Then("tool list", ListSeparation)},  // SEP
      {"0B00", like("0B00") + Then("tool list", ListUnit)},        // UNTER PR
  };
}
// clang-format on

}  // namespace qvr::encoder::t_plus
