// The tool lines of the point, line and face units.

#include "encoder/640mt/tables.h"
#include "encoder/common/cutting_codes.h"

namespace qvr::encoder::mt640 {
namespace {

constexpr Column kToolName = {6, 9};
constexpr Column kNominal = {20, 9};
constexpr size_t kToolByte = 9;
constexpr size_t kFinishingByte = 8;

// Reads the byte that the WKZ row fills, so rows with this condition must come after
// ToolAndSize().
Condition ToolIn(CodeSet tools) { return ByteIn(kToolByte, tools); }

// The tool list knows the tool by the unit that it belongs to and by its number there.
Layout ListTool(int slot) {
  // The type, number and position come from the unit line read before, the rest from this line.
  // Direction is not set and stays 0.
  const auto append = [=](Cell& cell) {
    Line& line = cell.line;
    const int number = line.record[1];
    // The size is entered only if the line has a number above zero and a tool name; otherwise the
    // entry has 0, whatever the nominal column says.
    const bool has_nominal = number > 0 && !line.Text(kToolName).empty();
    AppendToolListRecord(line, {.unit_code = line.unit.type,
                                .unit_number = line.unit.number,
                                .slot = slot,
                                .position = line.unit.position,
                                .nominal_mark = number,
                                .nominal = has_nominal ? cell.Number(cell.text, 1000) : 0,
                                .tool = line.record[kToolByte],
                                .suffix = line.record[10]});
  };
  // The row serves only to hand the nominal column's text to the lambda. It stores no bytes and
  // sets no bit, is never absent so that a blank size still gives an entry, and overlays the NOM-D
  // row that reads the same column.
  return {{"NOM-D", kNominal, append, kNoBytes, kNoBit, kNeverAbsent, kOverlays}};
}

// clang-format off
Layout ToolAndSize() {
  // WKZ must come first, as NominalByTool() chooses by the code in kToolByte. WKZ itself looks
  // ahead at the nominal column, untrimmed. The suffix goes to byte 10, where ListTool() picks it
  // up.
  return {
      // title  column     conversion                               bytes         presence
      {"WKZ",   kToolName, ToolCode(kNominal, Nominal::kUntrimmed), Byte(kToolByte)},
      {"NOM-D", kNominal,  NominalByTool(kToolByte),                Bytes(18, 4), Bit(4, 0x01)},
      {"Nr.",   {29, 1},   SuffixNumber(),                          Byte(10),     kNoBit, GivenBy(kNominal)},
  };
}

// Columns 47 to 106 of a point tool mean something else for each kind of tool.
Layout PointToolData() {
  // These five rows are the common meaning of the columns. A tool that reads a column differently
  // leaves out the shared row and gives its own, usually with the same bytes and bit.
  const Field depth =     {"BOHRTIE", {47, 12}, Scaled(1000), Bytes(26, 4), Bit(4, 0x04)};
  const Field pre_dia =   {"VORGE D", {59, 12}, Scaled(1000), Bytes(30, 4), Bit(4, 0x08)};
  const Field pre_depth = {"VORGTIE", {71, 12}, Scaled(1000), Bytes(34, 4), Bit(4, 0x10)};
  const Field roughness = {"RT",      {83, 12}, Whole(),      Byte(17),     Bit(5, 0x01)};
  const Field infeed =    {"TIEFE",   {95, 12}, Scaled(1000), Bytes(38, 4), Bit(4, 0x20)};

  // The tool codes of the branches do not overlap, so at most one applies, and a tool without a
  // branch, such as the chip remover, stores nothing from these columns. In the tap branch VORGE D
  // must stay before VORGTIE, which is taken only if the cycle in byte 16 is not 0. For taps, too,
  // the text FEST in the RT column keeps its number row from applying.
  return When(ToolIn({kCentreDrill}), {
      {"RT",      {83, 12}, CentreDrillAngle(), Byte(17),     Bit(5, 0x01)},
  }) + When(ToolIn({kDrill}), {depth, pre_dia, infeed,
      {"VORGTIE", {71, 12}, Whole(),            Bytes(34, 2), Bit(4, 0x10)},
      {"RT",      {83, 12}, DrillingCycle(),    Byte(17)},
  }) + When(ToolIn({kReamer}), {depth,
      {"TIEFE",   {95, 12}, ReamerReturn(),     Bytes(38, 4), Bit(4, 0x20)},
  }) + When(ToolIn(Range(kFirstTap, kLastTap)), {depth, infeed,
      {"VORGE D", {59, 12}, TappingCycle(),     Byte(16)},
      {"VORGTIE", {71, 12}, Scaled(1000),       Bytes(34, 4), Bit(4, 0x10), !ByteIn(16, {0})},
      {"RT",      {83, 12}, Scaled(100),        Byte(17),     Bit(5, 0x01), !TextIn({83, 12}, {"FEST"})},
  }) + When(ToolIn({kBoringBar}), {depth, pre_depth, roughness, infeed,
      {"VORGE D", {59, 12}, BoringCycle(),      Byte(16),     Bit(4, 0x08)},
  }) + When(ToolIn({kEndMill}), {depth, pre_dia, roughness, infeed,
      {"VORGTIE", {71, 12}, CirclingSense(),    Byte(16),     Bit(5, 0x10)},
  }) + When(ToolIn({kBackSpotFacer}), {depth, pre_depth})
     + When(ToolIn({kBackBoringBar}), {depth, pre_dia, pre_depth, roughness, infeed})
     + When(ToolIn({kChamferCutter}), {depth, pre_dia, pre_depth, infeed});
}

Layout EncodeLineB000() {
  // For the chip remover the rows BOH.D, SCH. and VOR. do not apply, while its M codes are still
  // read.
  const Condition cuts = !ToolIn({kChipRemover});
  // ListTool() comes last because it reads the line number, tool code and suffix from the record.
  // Point tools are listed under slot 0.
  return LineNumber({0, 4}) + ToolAndSize() + Layout{
      {"M",     {119, 4}, Whole(),      Bytes(12, 2), Bit(5, 0x02)},
      {"M 2",   {123, 4}, Whole(),      Bytes(14, 2), Bit(5, 0x04)},
      {"BOH.D", {35, 12}, Scaled(1000), Bytes(22, 4), Bit(4, 0x02), cuts},
      {"SCH.",  {107, 6}, Whole(),      Bytes(42, 4), Bit(4, 0x40), cuts},
      {"VOR.",  {113, 6}, Scaled(1000), Bytes(46, 4), Bit(4, 0x80), cuts},
  } + PointToolData() + ListTool(0);
}

// A line or face tool. Only a roughing tool has an axial infeed, and only where `has_infeed` holds.
Layout MillingTool(const Conversion& method, const Condition& has_infeed) {
  // Each approach point has two flags in byte 11: 0x01 and 0x04 for the first, 0x02 and 0x08 for
  // the second. They must stay distinct, as both points write to the same byte.
  const Conversion first_point = ApproachPoint(Scaled(1000), Bit(11, 0x01), Bit(11, 0x04));
  const Conversion second_point = ApproachPoint(Scaled(1000), Bit(11, 0x02), Bit(11, 0x08));
  // An F in column 0 stores 2 in this byte, and 0 counts as roughing. The R/F row must therefore
  // come before the rows that use the condition.
  const Condition roughing = ByteIn(kFinishingByte, {0});
  // The unit's type is copied from the UnitContext into byte 2, so the unit line has to be encoded
  // before its tools. The number starts at column 1 because column 0 holds R/F. Exactly one of the
  // last two terms applies: a roughing tool is listed in slot 6, a finishing tool in slot 7.
  return Recall(&UnitContext::type, 2) + LineNumber({1, 3}) + ToolAndSize() + Layout{
      {"R/F",   {0, 1},   Codes({{"F", 2}}), Byte(kFinishingByte)},
      {"ANF-1", {35, 12}, first_point,       Bytes(22, 4), Bit(4, 0x02)},
      {"ANF-2", {47, 12}, second_point,      Bytes(26, 4), Bit(4, 0x04)},
      {"BA.AR", {59, 12}, method,            Byte(17),     Bit(4, 0x80), kStarIsAbsent},
      {"AVS",   {71, 12}, ApproachFeed(),    Byte(16),     Bit(5, 0x04)},
      {"ST-A",  {83, 12}, Scaled(1000),      Bytes(30, 4), Bit(4, 0x08), kStarIsAbsent, roughing, has_infeed},
      {"SCH.",  {107, 6}, Whole(),           Bytes(42, 4), Bit(4, 0x20)},
      {"VOR.",  {113, 6}, Scaled(1000),      Bytes(46, 4), Bit(4, 0x40)},
      {"M",     {119, 4}, Whole(),           Bytes(12, 2), Bit(5, 0x01)},
      {"M 2",   {123, 4}, Whole(),           Bytes(14, 2), Bit(5, 0x02)},
  } + When(roughing, ListTool(6)) + When(!roughing, ListTool(7));
}

Layout EncodeLineB100() {
  // The axial infeed ST-A is read only in units of type 0x68 to 0x6C, and there only for roughing.
  const Condition line_unit = UnitTypeIn(Range(0x68, 0x6C));
  return MillingTool(LineMethod(), line_unit);
}

Layout EncodeLineB200() {
  const Condition chamfering = ToolIn({kChamferCutter});
  const Condition slot_unit = UnitTypeIn({0x7E});
  // SB-R uses what MillingTool() leaves free: columns 95 to 106, bytes 34 to 37 and bit 0x10 of
  // byte 4. A chamfer cutter has neither ST-A nor SB-R; in a unit of type 0x7E only SB-R is
  // dropped.
  return MillingTool(FaceMethod(), !chamfering) + Layout{
      {"SB-R", {95, 12}, Scaled(1000), Bytes(34, 4), Bit(4, 0x10), kStarIsAbsent, !chamfering, !slot_unit},
  };
}
// clang-format on

}  // namespace

LineEncoders ToolSequences() {
  // B100 and B200 depend on the type that the unit line left in the UnitContext, whereas B000
  // needs the context only for its tool list entry.
  return {{"B000", EncodeLineB000()}, {"B100", EncodeLineB100()}, {"B200", EncodeLineB200()}};
}

}  // namespace qvr::encoder::mt640
