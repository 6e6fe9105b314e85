// The tool lines of the point, line and face units. They are those of the Matrix T, whose keys the
// fields keep, but a tool in a machining centre's spindle has no direction.

#include "editor/common/machining_rules.h"
#include "editor/common/tool_data.h"
#include "editor/matrix_m/tables.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_m {
namespace {

using namespace keyword;

constexpr matrix_t::ToolLineIds kIds = {kHintBox, kToolBox, kFirstRadio, kSecondRadio};
constexpr Text kSides[] = {kMethodRight, kMethodLeft};

// The name takes the direction's columns, and the ids close up over the gap.
LineDialog WithoutDirection(LineDialog dialog) {
  constexpr Column kWholeName = {6, 14};
  dialog.Without({Wert2})
      .Amend(kToolName, kNameColumn, Blanks(kWholeName), Caption(5100, kWholeName))
      .Amend(kToolList, Width(170));
  dialog.size.width -= 50;
  for (Field& field : dialog.fields) {
    if (!field.IsInRow()) continue;
    const int number = field.key == kToolName ? 0 : field.key - 1;
    field.id = 5000 + number;
    if (field.caption.id != ui::kNoControl) field.caption.id = 5100 + number;
  }
  Field& tools = dialog.FieldOf(kToolList);
  tools.label = Text(1482);
  tools.pieces = {kToolName, Wert3, Wert4};
  return dialog;
}

LineDialog MillingToolLine(LineDialog dialog, FieldKey step_depth) {
  std::vector<Field::Button>& radios = dialog.FieldOf(kMarker).buttons;
  radios.front().label = Text(1483);
  radios.back().label = Text(1484);
  return WithoutDirection(dialog).OnChoice(kToolList, StepsIfRoughing(step_depth));
}

void TakePointAngle(Form& form) {
  if (!form.Is(kToolName, {kCentreDrill})) return;
  form.SetValue(Wert10, std::string(ToolEntryPiece(form[kToolList], 3)));
}

// clang-format off
LineDialog DLG_PktWkz() {
  constexpr Text kTapCycles[] = {kCycleTapping, kCyclePeckTapping, kCyclePlanetTapping};
  constexpr Text kDrillCycles[] = {kCycleDrilling, kCycleChipBreaking, kCyclePecking, kCycleAuto};
  return WithoutDirection(matrix_t::PointToolLine(kIds))
      .Named(11112, Text(1444))
      .Amend(Wert3,  Hint(1500))  // also for a tap
      .Amend(Wert8,  Entries(kTapCycles, Is(kToolName, {kTap})))
      .Amend(Wert10, Entries(kDrillCycles, Is(kToolName, {kDrill})))
      .OnChoice(kToolList, TakePointAngle)
      .OnChoice(Wert8,                                {Wert9},
          {{{kCycleTapping},                          {"*"}},
           {{kCyclePeckTapping, kCyclePlanetTapping}, {""}}});
}
// clang-format on

LineDialog DLG_LinWkz(const Block& block) {
  const int unit = UnitTypeOf(block.UnitCode());
  return MillingToolLine(matrix_t::LineToolLine(11209, unit, kIds, kSides), Wert10);
}

LineDialog DLG_FlaWkz(const Block& block) {
  const int unit = UnitTypeOf(block.UnitCode());
  LineDialog dialog = MillingToolLine(matrix_t::FaceToolLine(unit, kIds, kSides), Wert12);
  if (matrix_t::Plunges(unit)) dialog.Amend(kToolName, Column{6, 14});
  return dialog;
}

}  // namespace

LineTypes ToolSequences() {
  return {{"B000", DLG_PktWkz}, {"B100", DLG_LinWkz}, {"B200", DLG_FlaWkz}};
}

}  // namespace qvr::editor::matrix_m
