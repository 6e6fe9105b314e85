// The tool lines of the point, line, chamfer and face units.

#include "encoder/640m/tables.h"
#include "encoder/common/cutting_codes.h"

namespace qvr::encoder::m640 {
namespace {

// Holds 2 for a finishing tool, and 1 more for an "I" after the tool's number.
constexpr size_t kFlagsByte = 8;

// The parts adjoin: name in columns 6 to 19, nominal size 20 to 28, suffix 29, number 30 to 34.
// For `thread_kind`, point tools pass a column that takes in the suffix, milling tools one that
// stops before it.
Layout ToolLineHead(Column thread_kind) {
  return RunningNumber() + Tool({6, 14}, 20, ToolCode(thread_kind)) + ToolNumberAt({30, 5});
}

// clang-format off
// Columns 47 to 106 of a point tool mean something else for each kind of tool.
Layout PointToolData() {
  // These fields are the usual reading of each column. A kind of tool that needs another
  // conversion leaves the shared field out and lists its own row for that column, as the drill
  // does for VORGTIE.
  const Field depth =     {"BOHRTIE", {47, 12}, Length(), Bytes(26, 4), Bit(4, 0x04)};
  const Field pre_dia =   {"VORGE D", {59, 12}, Length(), Bytes(30, 4), Bit(4, 0x08)};
  const Field pre_depth = {"VORGTIE", {71, 12}, Length(), Bytes(34, 4), Bit(4, 0x10)};
  const Field roughness = {"RT",      {83, 12}, Whole(),  Byte(17),     Bit(5, 0x01)};
  const Field infeed =    {"TIEFE",   {95, 12}, Length(), Bytes(38, 4), Bit(4, 0x20)};

  // For taps, VORGE D writes a keyword code to byte 16 and VORGTIE is read unless that byte is 0,
  // so the VORGE D row has to come first. RT is stored in hundredths, 1.5 as 150, unless the
  // column holds kDwellFixed.
  return When(ToolIn({tool::kCentreDrill}), {
      {"RT",      {83, 12}, CentreDrillAngle(),   Byte(17),     Bit(5, 0x01)},
  }) + When(ToolIn({tool::kDrill}), {depth, pre_dia, infeed,
      {"VORGTIE", {71, 12}, LowBytes(2, Whole()), Bytes(34, 4), Bit(4, 0x10)},
      {"RT",      {83, 12}, DrillingKeyword(),    Byte(17)},
  }) + When(ToolIn({tool::kReamer}), {depth,
      {"TIEFE",   {95, 12}, ReamerReturn(),       Bytes(38, 4), Bit(4, 0x20)},
  }) + When(ToolIn(Range(tool::kFirstTap, tool::kLastTap)), {depth, infeed,
      {"VORGE D", {59, 12}, TappingKeyword(),     Byte(16)},
      {"VORGTIE", {71, 12}, Length(),             Bytes(34, 4), Bit(4, 0x10), !ByteIn(16, {0})},
      {"RT",      {83, 12}, Scaled(100),          Byte(17),     Bit(5, 0x01), !TextIn({83, 12}, {kDwellFixed})},
  }) + When(ToolIn({tool::kBoringBar}), {depth, pre_depth, roughness, infeed,
      {"VORGE D", {59, 12}, BoringKeyword(),      Byte(16),     Bit(4, 0x08)},
  }) + When(ToolIn({tool::kEndMill}), {depth, pre_dia, roughness, infeed,
      {"VORGTIE", {71, 12}, CirclingKeyword(),    Byte(16),     Bit(5, 0x10)},
  }) + When(ToolIn({tool::kBackSpotFacer}), {depth, pre_depth})
     + When(ToolIn({tool::kBackBoringBar}), {depth, pre_dia, pre_depth, roughness, infeed})
     + When(ToolIn({tool::kChamferCutter}), {depth, pre_dia, pre_depth, infeed});
}

Layout EncodeLineB000() {
  // A chip remover has no bore, speed or feed fields read, but its two M columns still are.
  const Condition cuts = !ToolIn({tool::kChipRemover});
  return ToolLineHead({20, 10}) + Layout{
      // title  column    conversion  bytes         presence
      {"BOH.D", {35, 12}, Length(),   Bytes(22, 4), Bit(4, 0x02), cuts},
      {"SCH.",  {107, 6}, Whole(),    Bytes(42, 4), Bit(4, 0x40), cuts},
      {"VOR.",  {113, 6}, Length(),   Bytes(46, 4), Bit(4, 0x80), cuts},
      {"M",     {119, 4}, Whole(),    Bytes(12, 2), Bit(5, 0x02)},
      {"M 2",   {123, 4}, Whole(),    Bytes(14, 2), Bit(5, 0x04)},
  } + PointToolData();
}

// What line and face tools have in common.
Layout MillingTool() {
  // Both axes keep their marks in byte 11, so each needs its own pair of bits: 0x01 and 0x04 for
  // X, 0x02 and 0x08 for Y.
  const Conversion point_x = ApproachPoint(Length(), Bit(11, 0x01), Bit(11, 0x04));
  const Conversion point_y = ApproachPoint(Length(), Bit(11, 0x02), Bit(11, 0x08));
  // The type comes from the last MillingUnitHead(), so a unit line must precede its tool lines.
  // R/F stands before the head because it writes the whole flags byte, to which the tool number
  // then adds its bit: "F" with an "I" gives 3.
  return Recall(&UnitContext::type, 2) + Layout{
      {"R/F",   {0, 1},   Codes({{"F", 2}}), Byte(kFlagsByte)},
  } + ToolLineHead({20, 9}) + Layout{
      {"ANF-X", {35, 12}, point_x,           Bytes(22, 4), Bit(4, 0x02)},
      {"ANF-Y", {47, 12}, point_y,           Bytes(26, 4), Bit(4, 0x04)},
      {"SCH.",  {107, 6}, Whole(),           Bytes(42, 4), Bit(4, 0x20)},
      {"VOR.",  {113, 6}, Length(),          Bytes(46, 4), Bit(4, 0x40)},
      {"M",     {119, 4}, Whole(),           Bytes(12, 2), Bit(5, 0x01)},
      {"M 2",   {123, 4}, Whole(),           Bytes(14, 2), Bit(5, 0x02)},
  };
}

// A finishing tool goes to full depth at once, unless its number ends in "I".
Condition CutsInSteps() { return !ByteIn(kFlagsByte, {2}); }

Layout EncodeLineB100() {
  // Types 0x40 to 0x44 are the line units 4000 to 4400. Chamfer units share this line, but their
  // ST-Z is not read.
  const Condition line_unit = UnitTypeIn(Range(0x40, 0x44));
  // ST-Z needs both conditions: with flags 2 it is skipped, with 0, 1 or 3 it is read in a line
  // unit.
  return MillingTool() + Layout{
      {"BA.AR", {59, 12}, LineKeyword(),  Byte(17),     Bit(4, 0x80), kStarIsAbsent},
      {"ZVS",   {71, 12}, ApproachFeed(), Byte(16),     Bit(5, 0x04)},
      {"ST-Z",  {83, 12}, Length(),       Bytes(30, 4), Bit(4, 0x08), kStarIsAbsent, CutsInSteps(), line_unit},
  };
}

Layout EncodeLineB200() {
  // Type 0x60 is unit 6000 alone; the other face units, 6100 to 6600, have ZVS read.
  const Condition face_mill_unit = UnitTypeIn({0x60});
  return MillingTool() + Layout{
      {"BA.AR", {59, 12}, FaceKeyword(),  Byte(17),     Bit(4, 0x80), kStarIsAbsent},
      {"ZVS",   {71, 12}, ApproachFeed(), Byte(16),     Bit(5, 0x04), kStarIsAbsent, !face_mill_unit},
      {"ST-Z",  {83, 12}, Length(),       Bytes(30, 4), Bit(4, 0x08), kStarIsAbsent, CutsInSteps()},
      {"SB-R",  {95, 12}, Length(),       Bytes(34, 4), Bit(4, 0x10), kStarIsAbsent},
  };
}
// clang-format on

}  // namespace

// clang-format off
Layout Tool(Column name, size_t nominal_start, const Conversion& tool_code) {
  // The suffix sits right after the nominal size, in column 29 for a start of 20. It has no
  // presence bit of its own and depends on the nominal column being filled.
  const Column nominal = {nominal_start, 9};
  return {
      {"WKZ",    name,               tool_code,       Byte(kToolByte)},
      {"NOM-D",  nominal,            NominalByTool(), Bytes(18, 4), Bit(4, 0x01)},
      {"suffix", {nominal.end(), 1}, SuffixNumber(),  Byte(10),     kNoBit, GivenBy(nominal)},
  };
}
// clang-format on

Layout ToolNumberAt(Column column) {
  // The number goes into one byte of the two-byte field, and an "I" sets a bit in kFlagsByte. A
  // layout that uses this must therefore keep that byte for flags.
  const Conversion number = LowBytes(1, ToolNumber('I', Bit(kFlagsByte, 0x01)));
  return {{"Nr.", column, number, Bytes(6, 2), Bit(5, 0x08)}};
}

LineEncoders ToolSequences() {
  return {{"B000", EncodeLineB000()}, {"B100", EncodeLineB100()}, {"B200", EncodeLineB200()}};
}

}  // namespace qvr::encoder::m640
