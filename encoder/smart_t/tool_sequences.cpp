// The tool lines of the point, line, face and turning units.

#include "encoder/common/cutting_codes.h"
#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

constexpr Column kPass = {0, 1};  // "R" for roughing, "F" for finishing
constexpr size_t kToolByte = 9;

// Tests the code already stored in the record, not the text, so a field with this condition must
// come after the tool's own field.
Condition ToolIn(CodeSet tools) { return ByteIn(kToolByte, tools); }

Condition PassIs(Word pass) { return UntrimmedTextIn(kPass, {pass}); }

// clang-format off
Layout Head(Column number) {
  // The type that the unit head remembered goes into byte 20 of each tool record: after a 3400
  // unit it is 0x34. In a unit's own record byte 20 holds the position instead.
  return LineNumber(number) + Recall(&UnitContext::type, 20) + Layout{{"WKZ", {8, 3}, Whole(), Byte(90)}};
}

// The pass takes column 0, so the line number has only columns 1 to 3.
Layout HeadWithPass() { return Head({1, 3}) + Layout{{"R/F", kPass, Codes({{"F", 2}}), Byte(8)}}; }

// Columns 47 to 106 of a point tool mean something else for each kind of tool.
Layout PointToolData() {
  //                       title      column    conversion     bytes         presence
  const Field depth =     {"BOHRTIE", {47, 12}, Scaled(10000), Bytes(44, 4), Bit(4, 0x04)};
  const Field pre_dia =   {"VORGE D", {59, 12}, Scaled(10000), Bytes(48, 4), Bit(4, 0x08)};
  // A tool that gives these columns another meaning lists its own field in place of this one. For
  // the text 5 a boring bar stores 50000 in bytes 52 to 55, and a drill the whole number 5 in
  // bytes 52 and 53.
  const Field pre_depth = {"VORGTIE", {71, 12}, Scaled(10000), Bytes(52, 4), Bit(4, 0x10)};
  const Field roughness = {"RT",      {83, 12}, Whole(),       Byte(15),     Bit(5, 0x01)};
  const Field infeed =    {"TIEFE",   {95, 12}, Scaled(10000), Bytes(56, 4), Bit(4, 0x20)};

  // No tool code is in two of these sets, so at most one group applies, and a tool outside them
  // all, such as kChipRemover, stores nothing from these columns. Within the taps the order
  // counts: VORGE D puts the cycle into byte 14, and VORGTIE is stored only if that byte is not 0.
  // RT is skipped for a tap when its text is FEST.
  return When(ToolIn({kCentreDrill}), {
      {"RT",      {83, 12}, CentreDrillAngle(), Byte(15),     Bit(5, 0x01)},
  }) + When(ToolIn({kDrill}), {depth, pre_dia, infeed,
      {"VORGTIE", {71, 12}, Whole(),            Bytes(52, 2), Bit(4, 0x10)},
      {"RT",      {83, 12}, DrillingCycle(),    Byte(15)},
  }) + When(ToolIn({kReamer}), {depth,
      {"TIEFE",   {95, 12}, ReamerReturn(),     Bytes(56, 4), Bit(4, 0x20)},
  }) + When(ToolIn(Range(kFirstTap, kLastTap)), {depth, infeed,
      {"VORGE D", {59, 12}, TappingCycle(),     Byte(14)},
      {"VORGTIE", {71, 12}, Scaled(10000),      Bytes(52, 4), Bit(4, 0x10), !ByteIn(14, {0})},
      {"RT",      {83, 12}, Scaled(100),        Byte(15),     Bit(5, 0x01), !TextIn({83, 12}, {"FEST"})},
  }) + When(ToolIn({kBoringBar}), {depth, pre_depth, roughness, infeed,
      {"VORGE D", {59, 12}, BoringCycle(),      Byte(14),     Bit(4, 0x08)},
  }) + When(ToolIn({kEndMill}), {depth, pre_dia, roughness, infeed,
      {"VORGTIE", {71, 12}, CirclingSense(),    Byte(14),     Bit(5, 0x10)},
  }) + When(ToolIn({kBackSpotFacer}), {depth, pre_depth})
     + When(ToolIn({kBackBoringBar}), {depth, pre_dia, pre_depth, roughness, infeed})
     + When(ToolIn({kChamferCutter}), {depth, pre_dia, pre_depth, infeed});
}

Layout EncodeLineB000() {
  // A chip remover keeps its M codes but has no diameter, speed or feed. The condition reads byte
  // 9, so NOM-D stays first in the list, and PointToolData is added last for the same reason.
  const Condition cuts = !ToolIn({kChipRemover});
  return Head({0, 4}) + Layout{
      {"NOM-D", {20, 10}, ToolCode(),    Byte(kToolByte)},
      {"BOH.D", {35, 12}, Scaled(10000), Bytes(40, 4), Bit(4, 0x02), cuts},
      {"SCH.",  {107, 6}, Whole(),       Bytes(60, 4), Bit(4, 0x40), cuts},
      {"VOR.",  {113, 6}, Scaled(10000), Bytes(64, 4), Bit(4, 0x80), cuts},
      {"M",     {119, 4}, Whole(),       Bytes(24, 2), Bit(5, 0x02)},
      {"M 2",   {123, 4}, Whole(),       Bytes(26, 2), Bit(5, 0x04)},
  } + PointToolData();
}

// What all line and face tools have. The four fields from column 35 on are `width` wide.
Layout MillingTool(size_t width, const Conversion& method) {
  // Each approach point has two bits of its own in byte 13, 0x01 and 0x04 for the first and 0x02
  // and 0x08 for the second, so neither disturbs the other's.
  const Conversion first_point = ApproachPoint(Scaled(10000), Bit(13, 0x01), Bit(13, 0x04));
  const Conversion second_point = ApproachPoint(Scaled(10000), Bit(13, 0x02), Bit(13, 0x08));
  // With a width of 12 the four fields start at columns 35, 47, 59 and 71 and end at 82; with 9
  // they start at 35, 44, 53 and 62 and end at 70. The layouts built on this one place their
  // further fields from there on.
  return HeadWithPass() + Layout{
      {"ANF-1", {35, width},             first_point,    Bytes(40, 4), Bit(4, 0x02)},
      {"ANF-2", {35 + width, width},     second_point,   Bytes(44, 4), Bit(4, 0x04)},
      {"BA.AR", {35 + 2 * width, width}, method,         Byte(15),     Bit(4, 0x80), kStarIsAbsent},
      {"AVS",   {35 + 3 * width, width}, ApproachFeed(), Byte(14),     Bit(5, 0x04)},
      {"SCH.",  {107, 6},                Whole(),        Bytes(60, 4), Bit(4, 0x20)},
      {"VOR.",  {113, 6},                Scaled(10000),  Bytes(64, 4), Bit(4, 0x40)},
      {"M",     {119, 4},                Whole(),        Bytes(24, 2), Bit(5, 0x01)},
      {"M 2",   {123, 4},                Whole(),        Bytes(26, 2), Bit(5, 0x02)},
  };
}

// After a line or chamfer unit. Neither a chamfer nor a finishing pass has an axial infeed.
Layout EncodeLineB100() {
  // The type comes from the unit before this line, so the same B100 text can give different
  // records after different units.
  const Condition line_unit = UnitTypeIn(Range(0x40, 0x44));
  return MillingTool(12, LineMethod()) + Layout{
      {"NOM-D", {20, 10}, ToolCode(),    Byte(kToolByte)},
      {"ST-A",  {83, 12}, Scaled(10000), Bytes(48, 4), Bit(4, 0x08), kStarIsAbsent, !PassIs("F"), line_unit},
  };
}

// The tool's name starts two columns earlier than in the other tool lines and is one column
// narrower, which leaves columns 27 to 30 for the direction.
Layout FaceTool(size_t width) {
  return MillingTool(width, FaceMethod()) + Layout{
      {"tool",      {18, 9}, ToolCode(),          Byte(kToolByte)},
      {"direction", {27, 4}, ToolDirectionCode(), Byte(10)},
  };
}

// After Flach and Plan.
Layout EncodeLineB200Face() {
  // ST-A is left out only for an F, so a line with a blank pass still stores it. The pocket layout
  // asks for an R instead.
  return FaceTool(12) + Layout{
      {"ST-A", {83, 12}, Scaled(10000), Bytes(48, 4), Bit(4, 0x08), kStarIsAbsent, !PassIs("F")},
      {"SB-R", {95, 12}, Scaled(10000), Bytes(52, 4), Bit(4, 0x10), kStarIsAbsent},
  };
}

// After the other face units, whose tools must plunge into the material.
Layout EncodeLineB200Pocket() {
  // STAND has the code 0, so it is the presence bit that tells it from a field left blank.
  const Conversion plunge = Codes({{"STAND", 0}, {"RAMPE", 1}, {"HELIX", 2}, {"ENTSP", 3}});
  // Columns 62 to 70 are the AVS field of MillingTool at this width, and the way of plunging
  // counts only when they say G01. PK-TIE in turn needs ENTSP in columns 71 to 79. Both conditions
  // look at the text, so they do not depend on the order of the fields.
  return FaceTool(9) + Layout{
      {"BA.AR",  {71, 9}, plunge,        Byte(16),     Bit(5, 0x10), kStarIsAbsent, TextIn({62, 9}, {"G01"})},
      {"PK-TIE", {80, 9}, Scaled(10000), Bytes(76, 4), Bit(7, 0x10), kStarIsAbsent, TextIn({71, 9}, {"ENTSP"})},
      {"ST-A",   {89, 9}, Scaled(10000), Bytes(48, 4), Bit(4, 0x08), kStarIsAbsent, PassIs("R")},
      {"SB-R",   {98, 9}, Scaled(10000), Bytes(52, 4), Bit(4, 0x10), kStarIsAbsent},
  };
}

// After a turning unit. For a thread TIEFE-2 is a whole number, with a place of its own.
Layout EncodeLineB400() {
  const Condition thread = UnitTypeIn({0x34});
  // The position is the code that the unit head kept from its MODE field, so after a unit with IN
  // byte 30 holds 3. The two TIEFE-2 fields have opposite conditions, so one of them applies to
  // each line: a 3 becomes 3 in byte 28 after a thread unit and 30000 in bytes 52 to 55 after
  // another.
  return HeadWithPass() + Recall(&UnitContext::position, 30) + Layout{
      {"TYP",      {35, 10}, Whole(),       Byte(15),     Bit(4, 0x80), kStarIsAbsent},
      {"TIEFE-1",  {47, 10}, Scaled(10000), Bytes(48, 4), Bit(6, 0x01), kStarIsAbsent},
      {"TIEFE-2",  {59, 10}, Whole(),       Byte(28),     Bit(7, 0x01), kStarIsAbsent, thread},
      {"TIEFE-2",  {59, 10}, Scaled(10000), Bytes(52, 4), Bit(6, 0x02), kStarIsAbsent, !thread},
      {"TIEFE-3",  {71, 10}, Scaled(10000), Bytes(56, 4), Bit(6, 0x04), kStarIsAbsent},
      {"SCHLIC-X", {83, 10}, Scaled(10000), Bytes(68, 4), Bit(6, 0x08), kStarIsAbsent},
      {"SCHLIC-Z", {95, 10}, Scaled(10000), Bytes(72, 4), Bit(6, 0x10), kStarIsAbsent},
      {"SCH.",     {107, 6}, Whole(),       Bytes(60, 2), Bit(4, 0x20), kStarIsAbsent},
      {"VOR.",     {113, 6}, Scaled(10000), Bytes(64, 4), Bit(4, 0x40), kStarIsAbsent},
      {"M",        {119, 3}, Whole(),       Bytes(24, 2), Bit(5, 0x01)},
      {"M 2",      {123, 3}, Whole(),       Bytes(26, 2), Bit(5, 0x02)},
  };
}
// clang-format on

}  // namespace

// B200 stands here twice, and the type of the unit before it picks the layout. The two sets of
// types must not overlap, and a new face unit has to be added to one of them.
LineEncoders ToolSequences() {
  return {
      {"B000", EncodeLineB000()},
      {"B100", EncodeLineB100()},
      {"B200", EncodeLineB200Face(), UnitTypeIn({0x60, 0x61})},
      {"B200", EncodeLineB200Pocket(), UnitTypeIn(Range(0x62, 0x66))},
      {"B400", EncodeLineB400()},
  };
}

}  // namespace qvr::encoder::smart_t
