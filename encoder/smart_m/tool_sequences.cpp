// The tool lines of the point, line, chamfer and face units.

#include "encoder/common/cutting_codes.h"
#include "encoder/smart_m/tables.h"

namespace qvr::encoder::smart_m {
namespace {

// Holds 2 for a finishing tool, and 1 more for an "R" after the tool's number.
constexpr size_t kFlagsByte = 8;

// clang-format off
Layout Tool(Column thread_kind) {
  // Named once because the suffix in column 29 counts as given by the nominal's columns, not by
  // its own.
  const Column nominal = {20, 9};
  // The tool code must be stored first: NominalByTool() and the conditions in PointToolData() read
  // it from kToolByte.
  return RunningNumber() + Layout{
      // title   column   conversion             bytes         presence
      {"WKZ",    {6, 14}, ToolCode(thread_kind), Byte(kToolByte)},
      {"NOM-D",  nominal, NominalByTool(),       Bytes(36, 4), Bit(4, 0x01)},
      {"suffix", {29, 1}, SuffixNumber(),        Byte(11),     kNoBit, GivenBy(nominal)},
  } + ToolNumberAt({30, 5});
}

// Columns 47 to 106 of a point tool mean something else for each kind of tool.
Layout PointToolData() {
  // These five fields are shared by several kinds of tool. Where a kind reads the same column
  // differently, its block below spells out a field of its own under the same title.
  const Field depth =     {"BOHRTIE", {47, 12}, Length(), Bytes(44, 4), Bit(4, 0x04)};
  const Field pre_dia =   {"VORGE D", {59, 12}, Length(), Bytes(48, 4), Bit(4, 0x08)};
  const Field pre_depth = {"VORGTIE", {71, 12}, Length(), Bytes(52, 4), Bit(4, 0x10)};
  const Field roughness = {"RT",      {83, 12}, Whole(),  Byte(15),     Bit(5, 0x01)};
  const Field infeed =    {"TIEFE",   {95, 12}, Length(), Bytes(56, 4), Bit(4, 0x20)};
  const Conversion centring = Codes({{kCycleCentring, 0}, {kCycleChamfering, 1}});

  // No tool code occurs in two blocks, so they can reuse columns and bytes; byte 14, for example,
  // holds a different set of codes for centre drills, taps, boring bars and end mills. For a tap
  // the cycle must be stored before VORGTIE, which is skipped while byte 14 is 0, the code of
  // plain tapping. A tap's RT is kept in hundredths, so 1.25 becomes 125, unless the column holds
  // the fixed dwell keyword.
  return When(ToolIn({tool::kCentreDrill}), {
      {"RT",      {83, 12}, CentreDrillAngle(), Byte(15),     Bit(5, 0x01)},
      {"TIEFE",   {95, 12}, centring,           Byte(14)},
  }) + When(ToolIn({tool::kDrill}), {depth, pre_dia, infeed,
      {"VORGTIE", {71, 12}, Whole(),            Bytes(52, 2), Bit(4, 0x10)},
      {"RT",      {83, 12}, DrillingKeyword(),  Byte(15)},
  }) + When(ToolIn({tool::kReamer}), {depth,
      {"TIEFE",   {95, 12}, ReamerReturn(),     Bytes(56, 4), Bit(4, 0x20)},
  }) + When(ToolIn(Range(tool::kFirstTap, tool::kLastTap)), {depth, infeed,
      {"VORGE D", {59, 12}, TappingKeyword(),   Byte(14)},
      {"VORGTIE", {71, 12}, Length(),           Bytes(52, 4), Bit(4, 0x10), !ByteIn(14, {0})},
      {"RT",      {83, 12}, Scaled(100),        Byte(15),     Bit(5, 0x01), !TextIn({83, 12}, {kDwellFixed})},
  }) + When(ToolIn({tool::kBoringBar}), {depth, pre_depth, roughness, infeed,
      {"VORGE D", {59, 12}, BoringKeyword(),    Byte(14),     Bit(4, 0x08)},
  }) + When(ToolIn({tool::kEndMill}), {depth, pre_dia, roughness, infeed,
      {"VORGTIE", {71, 12}, CirclingKeyword(),  Byte(14),     Bit(5, 0x10)},
  }) + When(ToolIn({tool::kBackSpotFacer}), {depth, pre_depth})
     + When(ToolIn({tool::kBackBoringBar}), {depth, pre_dia, pre_depth, roughness, infeed})
     + When(ToolIn({tool::kChamferCutter}), {depth, pre_dia, pre_depth, infeed});
}

Layout EncodeLineB000() {
  // A chip remover has no diameter, SCH. or VOR. to store, but keeps its M codes.
  const Condition cuts = !ToolIn({tool::kChipRemover});
  // PointToolData() is added after Tool() because its blocks depend on the tool code.
  return Tool({20, 10}) + Layout{
      {"BOH.D", {35, 12}, Length(), Bytes(40, 4), Bit(4, 0x02), cuts},
      {"SCH.",  {107, 6}, Whole(),  Bytes(60, 4), Bit(4, 0x40), cuts},
      {"VOR.",  {113, 6}, Length(), Bytes(64, 4), Bit(4, 0x80), cuts},
      {"M",     {119, 4}, Whole(),  Bytes(24, 2), Bit(5, 0x02)},
      {"M 2",   {123, 4}, Whole(),  Bytes(26, 2), Bit(5, 0x04)},
      {"M 3",   {127, 4}, Whole(),  Bytes(32, 2), Bit(7, 0x20)},
  } + PointToolData();
}

// What line and face tools have in common. Their columns from 35 to 106 are `width` wide.
Layout MillingTool(Column thread_kind, size_t width) {
  // X and Y share byte 13 but have separate bits: 0x01 and 0x04 for X, 0x02 and 0x08 for Y.
  const Conversion point_x = ApproachPoint(Length(), Bit(13, 0x01), Bit(13, 0x04));
  const Conversion point_y = ApproachPoint(Length(), Bit(13, 0x02), Bit(13, 0x08));
  // The type comes from the unit line before, through the shared context, so unit lines must be
  // encoded ahead of their tools. "F" fills the whole flags byte with 2, and Tool() may then add
  // the bit for "R"; the other way round, "F" would wipe that bit out.
  return Recall(&UnitContext::type, 20) + Layout{
      {"R/F",   {0, 1},              Codes({{"F", 2}}), Byte(kFlagsByte)},
  } + Tool(thread_kind) + Layout{
      {"ANF-X", {35, width},         point_x,           Bytes(40, 4), Bit(4, 0x02)},
      {"ANF-Y", {35 + width, width}, point_y,           Bytes(44, 4), Bit(4, 0x04)},
      {"SCH.",  {107, 6},            Whole(),           Bytes(60, 4), Bit(4, 0x20)},
      {"VOR.",  {113, 6},            Length(),          Bytes(64, 4), Bit(4, 0x40)},
      {"M",     {119, 4},            Whole(),           Bytes(24, 2), Bit(5, 0x01)},
      {"M 2",   {123, 4},            Whole(),           Bytes(26, 2), Bit(5, 0x02)},
      {"M 3",   {127, 4},            Whole(),           Bytes(32, 2), Bit(7, 0x20)},
  };
}

// A finishing tool goes to full depth at once, unless its number ends in "R".
Condition CutsInSteps() { return !ByteIn(kFlagsByte, {2}); }

Layout EncodeLineB100() {
  // Types 0x40 to 0x44 are the line units. Chamfer units use this layout too, but get no ST-Z.
  const Condition line_unit = UnitTypeIn(Range(0x40, 0x44));
  // Flags of 0 or 3 allow ST-Z, while 2, a finishing tool without "R", does not.
  return MillingTool({20, 9}, 12) + Layout{
      {"BA.AR", {59, 12}, LineKeyword(),  Byte(15),     Bit(4, 0x80), kStarIsAbsent},
      {"ZVS",   {71, 12}, ApproachFeed(), Byte(14),     Bit(5, 0x04)},
      {"ST-Z",  {83, 12}, Length(),       Bytes(48, 4), Bit(4, 0x08), kStarIsAbsent, CutsInSteps(), line_unit},
  };
}

Layout EncodeLineB200Face() {
  // Only unit 6000 goes without ZVS; unit 6100 stores it.
  const Condition face_mill_unit = UnitTypeIn({0x60});
  return MillingTool({20, 9}, 12) + Layout{
      {"BA.AR", {59, 12}, FaceKeyword(),  Byte(15),     Bit(4, 0x80), kStarIsAbsent},
      {"ZVS",   {71, 12}, ApproachFeed(), Byte(14),     Bit(5, 0x04), kStarIsAbsent, !face_mill_unit},
      {"ST-Z",  {83, 12}, Length(),       Bytes(48, 4), Bit(4, 0x08), kStarIsAbsent, CutsInSteps()},
      {"SB-R",  {95, 12}, Length(),       Bytes(52, 4), Bit(4, 0x10), kStarIsAbsent},
  };
}

Layout EncodeLineB200Pocket() {
  const Conversion plunge =
      Codes({{kPlungeStandard, 0}, {kPlungeRamp, 1}, {kPlungeHelix, 2}, {kPlungePecking, 3}});
  // This looks at the text of the ZVS column, not at the code stored in byte 14.
  const Condition feeds_down = TextIn({62, 9}, {"G01"});
  // Unlike CutsInSteps(), this goes by the mark in column 0, so a finishing tool whose number ends
  // in "R" gets no ST-Z here.
  const Condition roughing = TextIn({0, 1}, {"R"});
  // Six columns have to fit between 53 and 106, so all are nine wide, and the approach columns
  // shrink with them: 35 + 2 * 9 = 53.
  return MillingTool({20, 10}, 9) + Layout{
      {"BA.AR",   {53, 9}, FaceKeyword(),  Byte(15),     Bit(4, 0x80)},
      {"ZVS",     {62, 9}, ApproachFeed(), Byte(14),     Bit(5, 0x04)},
      {"BA.AR 2", {71, 9}, plunge,         Byte(16),     Bit(5, 0x10), kStarIsAbsent, feeds_down},
      {"PK-TIE",  {80, 9}, Length(),       Bytes(76, 4), Bit(7, 0x10), kStarIsAbsent},
      {"ST-Z",    {89, 9}, Length(),       Bytes(48, 4), Bit(4, 0x08), kStarIsAbsent, roughing},
      {"SB-R",    {98, 9}, Length(),       Bytes(52, 4), Bit(4, 0x10), kStarIsAbsent},
  };
}
// clang-format on

}  // namespace

LineEncoders ToolSequences() {
  // B200 has two layouts, and the type of the unit before decides between them. The two sets of
  // types must not overlap, and a new face unit has to be added to one of them.
  return {
      {"B000", EncodeLineB000()},
      {"B100", EncodeLineB100()},
      {"B200", EncodeLineB200Face(), UnitTypeIn({0x60, 0x61})},
      {"B200", EncodeLineB200Pocket(), UnitTypeIn(Range(0x62, 0x66))},
  };
}

}  // namespace qvr::encoder::smart_m
