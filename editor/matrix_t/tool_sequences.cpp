// The tool lines of the point, line, face and turning units: a tool and its cutting data.

#include "editor/common/machining_rules.h"
#include "editor/matrix_t/default_tools.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {
namespace {

using namespace keyword;

constexpr ui::ControlId kToolListId = 3054;
constexpr Text kFeedModes[] = {"G00", "G01"};

// clang-format off
// The tool itself. The cutting data of one tool do not suit another, so a new one empties them.
LineDialog ToolLine(int id, Text title, ui::Size size, Column name_caption) {
  return LineDialog(id, title, size)
      .ReadOnly(kToolName, {6, 9}, kIdByKey, Caption(kIdByKey, name_caption))
      .Combo(Wert2, {15, 4}, kIdByKey, kNoCaption, {"AUS", "IN", "PLA", "AUSi", "INi", "PLAi"}, Hint(1655))
      .Edit( Wert3, {20, 9}, kIdByKey, Caption(),                         Hint(1500))  // nominal diameter
      .Edit( Wert4, {29, 1}, kIdByKey, kNoCaption, kLetters, kUpperCased, Hint(1501))  // suffix
      .Edit( Wert5, {30, 5}, kIdByKey, Caption(),  kInteger, Width(30),   Hint(1502))  // priority
      .OnChoice(kToolList, [](Form& form) { form.ClearAfter(Wert4); });
}

// What follows the cutting data.
LineDialog& AddLineEnd(LineDialog& dialog, FieldKey speed, ToolLineIds ids) {
  return dialog
      .Edit(speed,              {107, 6}, kIdByKey, Caption(), kInteger, Width(35), Hint(1524))
      .Edit(KeyAfter(speed, 1), {113, 6}, kIdByKey, Caption(),           Width(35), Hint(1525))  // feed
      .Edit(KeyAfter(speed, 2), {119, 4}, kIdByKey, Caption(), kInteger, kNarrow,   Hint(1526))  // M
      .Edit(KeyAfter(speed, 3), {123, 4}, kIdByKey, Caption(), kInteger, kNarrow,   Hint(1526))  // M
      .Edit(KeyAfter(speed, 4), {127, 4}, kIdByKey, Caption(), kInteger, kNarrow,   Hint(1526))  // M
      .ToolList(kToolList, ids.tool_list, "WKZ-Liste", {kToolName, Wert2, Wert3, Wert4})
      .HintBox(ids.hint_box, 175);
}

// A tap has a thread designation in place of a diameter.
LineDialog& AskForThreadOf(LineDialog& dialog, Text tap) {
  return dialog.Amend(Wert3, Hint("Nenndurchmesser WKZ").If(Is(kToolName, {tap})),
                      Opens(Opens::kThreadDialog, Is(kToolName, {tap})).Then(Wert4));
}

LineDialog& AddMarker(LineDialog& dialog, ToolLineIds ids, Is has_none) {
  return AddRoughingMarker(dialog, {ids.roughing, "Schruppen"}, {ids.finishing, "Schlichten"}, has_none);
}

// A chamfer is cut in one go, so its tools neither rough nor finish. "?" lets the control find the
// approach point.
LineDialog& AddMillingRules(LineDialog& dialog, ToolLineIds ids, FieldKey step_depth) {
  return AddMarker(dialog, ids, Is(kToolName, kChamferTools))
      .FirstInTabOrder({ui::kOk})
      .OnChoice(kMarker, StepsIfRoughing(step_depth))
      .OnChoice(kToolList, {Wert6, Wert7}, {{kOtherwise, {"?", "?"}}});
}

// The tool that replaces a chamfering tool is going to rough, so it needs the depth of its steps.
Rule StepsOfNewTool(FieldKey step_depth) {
  return [steps = StepsIfRoughing(step_depth)](Form& form) {
    if (form[kMarker].empty() && !form.Is(kToolName, kChamferTools)) form.Set(kMarker, "R");
    steps(form);
  };
}

LineDialog DLG_PktWkz() {
  return PointToolLine({3652, kToolListId})
      .CaptionIds({3653,       3656,       3659, 3661, 3663, 3665, 3666, 3667, 3668, 3673, 3674, 3677, 3679, 3681})
      .ValueIds(  {3654, 3655, 3657, 3658, 3660, 3662, 3664, 3669, 3670, 3671, 3672, 3675, 3676, 3678, 3680, 3682});
}

LineDialog DLG_LinWkz(const Block& block) {
  return LineToolLine(11216, UnitTypeOf(block.UnitCode()), {24429, kToolListId, 24430, 24431}, kSides)
      .CaptionIds({24400,       24401,        24402, 24403, 24404, 24405,
                   24406, 24407, 24408, 24409, 24410, 24411, 24412, 24413})
      .ValueIds(  {24414, 3933, 24415, 24416, 24417, 24418, 24419, 24420,
                   24421, 24422, 24423, 24424, 24425, 24426, 24427, 24428})
      .OnChoice(kToolList, StepsOfNewTool(Wert10));
}

LineDialog DLG_FlaWkz(const Block& block) {
  return FaceToolLine(UnitTypeOf(block.UnitCode()), {25333, kToolListId, 25334, 25335}, kSides)
      .CaptionIds({25300,       25301,        25302, 25303, 25304, 25305, 25306,
                   25307, 25308, 25309, 25310, 25311, 25312, 25313, 25314, 25315})
      .ValueIds(  {25316, 3934, 25317, 25318, 25319, 25320, 25321, 25322, 25323,
                   25324, 25325, 25326, 25327, 25328, 25329, 25330, 25331, 25332})
      .OnChoice(kToolList, StepsOfNewTool(Wert12));
}

// The patterns that a turning unit has, and the fields that a pattern, roughing or finishing needs.
LineDialog& AddTurningRules(LineDialog& dialog, int unit) {
  switch (unit) {
    case 0x30:  // bar
      dialog.Amend(Wert6, Entries({"0", "1", "2", "3", "4"}));
      break;
    case 0x32:  // corner
      dialog.Amend(Wert6, Entries({"0", "1"}));
      break;
    case 0x33:  // facing
      return dialog.OnChoice(kMarker, {Wert7, Wert11}, {{{"R"}, {"", "*"}}, {{"F"}, {"*", ""}}});
    case 0x34:  // thread
      return dialog.Amend(Wert6, Entries({"0", "1", "2", "0i", "1i", "2i"}))
          .OnChoice(Wert6, {Wert7, Wert8}, {{{"0", "0i"}, {"*", ""}}, {kOtherwise, {"", "*"}}});
    case 0x35:  // groove
      return dialog.OnChoice(kMarker, {Wert7, Wert10}, {{{"R"}, {"", "*"}}, {{"F"}, {"*", ""}}});
    case 0x36:  // drilling
      return dialog.Amend(Wert6, Entries({"0", "1", "2", "3", "4", "0i", "1i", "2i", "3i", "4i"}))
          .OnChoice(Wert6, {Wert7, Wert8, Wert9}, {{{"3", "3i"}, {"*", "*", "*"}}, {kOtherwise, {"", "", ""}}});
  }
  if (!TypeRange{0x30, 0x32}.Has(unit)) return dialog;
  return dialog.OnChoice(kMarker, {Wert6, Wert7, Wert10, Wert11},
                         {{{"R"}, {"0",   "",    "*",    "*"}},
                          {{"F"}, {"*",   "*",   "",     ""}}});
}

LineDialog DLG_DreWkz(const Block& block) {
  constexpr ToolLineIds kIds = {3353, kToolListId, 3354, 3355};
  const int unit = UnitTypeOf(block.UnitCode());

  LineDialog dialog = ToolLine(3029, Text(1589), {665, 85}, {6, kDisplayWidth - 6})
      .Amend(Wert2, Width(35))
      .Combo(Wert6,  {35, 10}, kIdByKey, Caption(), {}, Width(30), Hint(1656))  // pattern
      .Edit( Wert7,  {47, 10}, kIdByKey, Caption(), Hint(1657))                 // depth of a roughing cut
      .Edit( Wert8,  {59, 10}, kIdByKey, Caption(), Hint(1658))                 // length of a pass
      .Edit( Wert9,  {71, 10}, kIdByKey, Caption(), Hint(1659))                 // feed in Z
      .Edit( Wert10, {83, 10}, kIdByKey, Caption(), Hint(1660, " X"))           // finishing allowances
      .Edit( Wert11, {95, 10}, kIdByKey, Caption(), Hint(1660, " Z"));
  AddLineEnd(dialog, Wert12, kIds)
      .CaptionIds({3323,       3326,       3329, 3331, 3333, 3335, 3336, 3339, 3341, 3343, 3345, 3347, 3349, 3350})
      .ValueIds(  {3324, 3325, 3327, 3328, 3330, 3332, 3334, 3337, 3338, 3340, 3342, 3344, 3346, 3348, 3351, 3352});

  // Threading, drilling and tapping know no roughing or finishing.
  constexpr Is kAlways;
  AddMarker(dialog, kIds, unit == 0x34 || unit == 0x36 || unit == 0x37 ? kAlways : !kAlways);
  return AddTurningRules(AskForThreadOf(dialog, "T.GBO"), unit);
}

}  // namespace

LineDialog PointToolLine(ToolLineIds ids) {
  static constexpr PointTools kTools = {kCentreDrill, kDrill,         kReamer,        kTap,    kBackSpotFacer,
                                        kBoringBar,   kBackBoringBar, kChamferCutter, kEndMill};
  LineDialog dialog = ToolLine(3048, Text(1444), {690, 85}, {6, 9})
      .Edit( Wert6,  {35, 12}, kIdByKey, Caption(), Hint(1503))  // the hole's diameter
      .Edit( Wert7,  {47, 12}, kIdByKey, Caption(), Hint(1504))  // and depth
      .Combo(Wert8,  {59, 12}, kIdByKey, Caption(), {kOwnValue}, kTakesTyping)
      .Combo(Wert9,  {71, 12}, kIdByKey, Caption(), {kOwnValue}, kTakesTyping)
      .Combo(Wert10, {83, 12}, kIdByKey, Caption(), {kOwnValue}, kTakesTyping)
      .Combo(Wert11, {95, 12}, kIdByKey, Caption(), {kOwnValue}, kTakesTyping);
  const auto offer = [&](Text tool, FieldKey key, List<Text> entries) {
    dialog.Amend(key, Entries(entries, Is(kToolName, {tool})));
  };
  offer(kCentreDrill, Wert10, {"118", "90", "60"});
  offer(kCentreDrill, Wert11, {kCycleCentring, kCycleChamfering});
  offer(kDrill,       Wert10, {kCycleDrilling, kCycleChipBreaking, kCyclePecking, "ENTS2", kCycleAuto});
  offer(kReamer,      Wert11, kFeedModes);
  offer(kTap,         Wert8,  {"GEW.", kCyclePeckTapping, kCyclePlanetTapping});
  offer(kTap,         Wert10, {kDwellFixed});
  offer(kBoringBar,   Wert8,  {kCycle1, kCycle2, kCycle3});
  offer(kEndMill,     Wert9,  {kCutLeft, kCutRight, kCutLeftHelical, kCutRightHelical});
  offer(kEndMill,     Wert10, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});

  AddLineEnd(dialog, Wert12, ids).Amend(kToolList, kForgetsChoice);
  return AddPointToolRules(AskForThreadOf(dialog, kTap), kTools, Wert7);
}

LineDialog MillingToolLine(int id, Text title, ToolLineIds ids, List<Text> methods) {
  LineDialog dialog = ToolLine(id, title, {690, 85}, {6, 14})
      .Edit( Wert6,  {35, 12}, kIdByKey, Caption(),             Hint(1527))   // approach X
      .Edit( Wert7,  {47, 12}, kIdByKey, Caption(),             Hint(1528))   // approach Y
      .Combo(Wert8,  {59, 12}, kIdByKey, Caption(), methods,    Hint(1529))
      .Combo(Wert9,  {71, 12}, kIdByKey, Caption(), kFeedModes, Hint(1530))   // feed in Z
      .Edit( Wert10, {83, 12}, kIdByKey, Caption(),             Hint(1531))   // step in Z
      .Edit( Wert11, {95, 12}, kIdByKey, Caption(),             Hint(1532));  // radial step
  return AddMillingRules(AddLineEnd(dialog, Wert12, ids), ids, Wert10);
}

LineDialog LineToolLine(int id, int unit, ToolLineIds ids, List<Text> sides) {
  // Only the way round a closed contour, outside or inside, is a matter of choice.
  const bool is_closed = unit == 0x43 || unit == 0x44 || unit == 0x52 || unit == 0x53;
  return MillingToolLine(id, Text(1445), ids, sides)
      .OnChoice(kToolList, {Wert8, Wert11}, {{kOtherwise, {is_closed ? "" : "*", "*"}}});
}

LineDialog FaceToolLine(int unit, ToolLineIds ids, List<Text> sides) {
  constexpr int kFaceMilling = 0x60;
  constexpr Text kPlunges[] = {kPlungeStandard, kPlungeRamp, kPlungeHelix, kPlungePecking};

  LineDialog dialog = ToolLine(11307, Text(1446), {790, 85}, {6, 14})
      .Edit( Wert6,  {35, 9}, kIdByKey, Caption(),             Hint(1527))   // approach X
      .Edit( Wert7,  {44, 9}, kIdByKey, Caption(),             Hint(1528))   // approach Y
      .Combo(Wert8,  {53, 9}, kIdByKey, Caption(), sides,      Hint(1529))   // method
      .Combo(Wert9,  {62, 9}, kIdByKey, Caption(), kFeedModes, Hint(1530))   // feed in Z
      .Combo(Wert10, {71, 9}, kIdByKey, Caption(), kPlunges,   Hint(1529))
      .Edit( Wert11, {80, 9}, kIdByKey, Caption(),             Hint(1534))   // depth of a peck
      .Edit( Wert12, {89, 9}, kIdByKey, Caption(),             Hint(1531))   // step in Z
      .Edit( Wert13, {98, 9}, kIdByKey, Caption(),             Hint(1532));  // radial step
  AddMillingRules(AddLineEnd(dialog, Wert14, ids), ids, Wert12)
      .OnChoice(kToolList, {Wert9}, {{kOtherwise, {unit == kFaceMilling ? "*" : ""}}});

  if (Plunges(unit)) {
    return dialog
        .OnChoice(Wert9,  {Wert10, Wert11}, {{{"G01"},          {"", ""}}, {kOtherwise, {"*", "*"}}})
        .OnChoice(Wert10, {Wert11},         {{{kPlungePecking}, {""}},     {kOtherwise, {"*"}}});
  }
  // Without the two fields of the plunge, the other six are wider.
  return dialog
      .Amend(Wert6,  Column{35, 12})
      .Amend(Wert7,  Column{47, 12})
      .Amend(Wert8,  Column{59, 12}, unit == kFaceMilling ? Entries(kFaceMillingMethods) : Entries(kTopMillingMethods))
      .Amend(Wert9,  Column{71, 12})
      .Amend(Wert10, Column{}, kAlwaysDisabled)
      .Amend(Wert11, Column{}, kAlwaysDisabled)
      .Amend(Wert12, Column{83, 12})
      .Amend(Wert13, Column{95, 12});
}
// clang-format on

LineTypes ToolSequences() {
  return {{"B000", DLG_PktWkz}, {"B100", DLG_LinWkz}, {"B200", DLG_FlaWkz}, {"B400", DLG_DreWkz}};
}

}  // namespace qvr::editor::matrix_t
