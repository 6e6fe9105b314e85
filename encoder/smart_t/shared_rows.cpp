/*
 * Turns the names in a Smart T line into the codes of its record and builds the heads that unit
 * and shape lines start with. A head stores a code at a fixed byte, and Remember or ByteIn reads
 * that byte back. A unit head therefore has to be encoded before the tool lines that recall its
 * type and position.
 */
#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

constexpr size_t kElementByte = 8;
constexpr size_t kPositionByte = 20;
constexpr char kTapName[] = "GEW.BOHR";

// clang-format off
std::vector<Code> Tools() {
  return {{"ZE.BOH.", kCentreDrill}, {"BOHRER", kDrill}, {"REIBAHLE", kReamer}, {kTapName, kFirstTap},
          {"H.SCHNIT", kBackSpotFacer}, {"BOHRST.", kBoringBar}, {"R.BOHR.", kBackBoringBar},
          {"KRS.FRA", kChamferCutter}, {"PLANFR", 14}, {"SCHAFTFR", kEndMill}, {"SONDER", 16},
          {"ENTSPAN", kChipRemover}, {"TASTER", 18}, {"KUGELFR", 19},
          {"DREHEN", kTurningTool}, {"NUTEN", kGroovingTool}, {"GEWINDE", kThreadingTool},
          {"T.BOHREN", 36}, {"T.GBO", kTurningTap}, {"T.SONDER", kSpecialTurningTool}};
}

// One list for turning contours, patterns of holes, fixed shapes and free contours.
Conversion ShapeElementCode() {
  // Codes repeat between the kinds of shape: RTW and VEX both give 3. ElementIn cannot tell them
  // apart, so a condition on an element holds only within its own kind of shape line.
  return Codes({{"LIN", 1}, {"KGL", 2}, {"VEX", 3}, {"KAV", 4}, {"CTR", kCentre},
                {"PKT", kPoint}, {"LNE", kLine}, {"RTW", kSquare}, {"GIT", kGrid}, {"KRE", 5}, {"BOG", kArc}, {"SEH", 7},
                {"VIE", kRectangle}, {"KRS", kCircle},
                {"LINIE", 32}, {"RECHTS", 33}, {"LINKS", 34}});
}

}  // namespace

// No code is known for the planes ZY, XY and XYi.
Conversion PositionCode() {
  return Codes({{"AUS", 1}, {"AUSi", 2}, {"IN", 3}, {"INi", 4},
                {"PLA", 5}, {"PLAi", 6}, {"HNT", 7}, {"HNTi", 8},
                {"ZC", 65}, {"XC", 66}, {"XCi", 67}});
}

Conversion ToolDirectionCode() {
  // These are not the position codes: IN is 2 here but 3 there, so the two tables cannot stand in
  // for each other.
  return Codes({{"AUS", 1}, {"IN", 2}, {"PLA", 3}, {"INi", 4}, {"PLAi", 5},
                {"001", 17}, {"002", 18}, {"003", 19}, {"004", 20},
                {"005", 21}, {"006", 22}, {"007", 23}, {"008", 24}});
}
// clang-format on

Conversion ToolCode(Column nominal) {
  return ToolCodes(Tools(), {kTapName, kFirstTap}, nominal, Nominal::kUntrimmed);
}

Conversion ToolCode() { return Codes(Tools()); }

Conversion EncodeToolNominal(size_t tool_code_byte) {
  const CodeSet taps = Range(kFirstTap, kLastTap) + CodeSet{kTurningTap};
  const CodeSet turning_tools = {kTurningTool, kGroovingTool, kThreadingTool, kSpecialTurningTool};
  // The tool code is read back from the record, so its field must come before this one. A size of
  // 10 is stored as 1000 for a turning tool and as 100000 for a drill.
  return [=, thread = ParseThreadNominal()](Cell& cell) {
    const int tool = cell.line.record[tool_code_byte];
    if (taps.Has(tool)) return thread(cell);
    cell.StoreNumber(cell.text, turning_tools.Has(tool) ? 100 : 10000);
  };
}

Layout LineNumber(Column column) {
  return {{"Nr.", column, Whole(), Byte(2), kNoBit, kNeverAbsent}};
}

Layout UnitHead() { return LineNumber({0, 4}) + Remember(&UnitContext::type, 0); }

// Remember comes last because it takes the byte that the MODE field has just stored.
Layout MachiningUnitHead() {
  return UnitHead() + Layout{{"MODE", {17, 7}, PositionCode(), Byte(kPositionByte)}} +
         Remember(&UnitContext::position, kPositionByte);
}

Layout IndexedUnitHead() {
  return MachiningUnitHead() +
         Layout{{"POS-C", {34, 10}, Scaled(10000), Bytes(96, 4), Bit(5, 0x10), kStarIsAbsent}};
}

Layout ShapeHead(Column element) {
  return LineNumber() +
         Layout{{"PTN", element, ShapeElementCode(), Byte(kElementByte), Bit(4, 0x01)}};
}

Condition ElementIn(CodeSet elements) { return ByteIn(kElementByte, elements); }

}  // namespace qvr::encoder::smart_t
