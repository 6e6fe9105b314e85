/*
 * Supplies dialog pieces that several editors can share, either as rules to attach or as functions
 * that extend a dialog and return it, so that calls chain. The marker functions write kMarker in
 * one shared column, and StepsIfRoughing reads what they leave there. The point tool rules hang on
 * the tool name instead, which selects both the hints and the fields to star.
 */
#include "editor/common/machining_rules.h"

namespace qvr::editor {
namespace {

constexpr Column kMarkerColumn = {0, 1};

}  // namespace

Rule RoundsByDefault(FieldKey letter, FieldKey size) {
  return [=](Form& form) {
    // A letter already entered stays, and clearing the size later does not take the letter away.
    if (form[letter].empty() && !form[size].empty()) form.Set(letter, "R");
  };
}

LineDialog& AddStartPointBox(LineDialog& dialog, ui::ControlId id, Text label) {
  return dialog.CheckBox(kMarker, kMarkerColumn, {id, label, "S"});
}

LineDialog& AddRoughingMarker(LineDialog& dialog, std::pair<ui::ControlId, Text> roughing,
                              std::pair<ui::ControlId, Text> finishing, Is has_none) {
  return dialog
      .Radios(kMarker, kMarkerColumn,
              {{roughing.first, roughing.second, "R"}, {finishing.first, finishing.second, "F"}},
              Hint(1533))
      .Always([condition = Condition(has_none)](Form& form) {
        // Locking clears the marker, so an "F" chosen earlier does not come back: when the
        // condition ends, the field is empty and starts again at "R".
        const bool locked = form.Holds(condition);
        form.Disable({kMarker}, locked);
        if (locked) {
          form.Clear({kMarker});
        } else if (form[kMarker].empty()) {
          form.Set(kMarker, "R");
        }
      });
}

Rule StepsIfRoughing(FieldKey depth) {
  // A blank marker falls under kOtherwise too, so its step depth also gets "*".
  return ByValueOf(kMarker, {depth}, {{{"R"}, {""}}, {kOtherwise, {"*"}}});
}

LineDialog& AddPointToolRules(LineDialog& dialog, const PointTools& tools, FieldKey hole_depth) {
  constexpr int kNone = 0;
  // Both tables below address these fields by position, so their columns must keep this order.
  const FieldKey values[] = {KeyAfter(hole_depth, 1), KeyAfter(hole_depth, 2),
                             KeyAfter(hole_depth, 3), KeyAfter(hole_depth, 4)};
  // clang-format off
  const struct { Text tool; int ids[4]; } hints[] = {
      {tools.centre_drill,    {kNone, kNone, 1515,  1519}},
      {tools.drill,           {1505,  1510,  1516,  1520}},
      {tools.reamer,          {kNone, kNone, 1517,  1521}},
      {tools.tap,             {1506,  kNone, 1518,  1522}},
      {tools.back_spot_facer, {kNone, 1511,  kNone, kNone}},
      {tools.boring_bar,      {1506,  1512,  1517,  1523}},
      {tools.back_boring_bar, {1507,  1511,  1517,  1523}},
      {tools.chamfer_cutter,  {1508,  1513,  kNone, 1508}},
      {tools.end_mill,        {1509,  1514,  1517,  1523}},
  };
  for (const auto& [tool, ids] : hints) {
    for (size_t i = 0; i < std::size(values); ++i) {
      if (ids[i] != kNone) dialog.Amend(values[i], Hint(ids[i]).If(Is(kToolName, {tool})));
    }
  }
  // The first column is the hole depth, so the values are shifted by one against the hints: for a
  // tap, the "*" in the third column goes to values[1], the one without a hint. Tools with hints
  // for all four values have no row.
  return dialog.OnChoice(kToolList, ByValueOf(kToolName,
                                  {hole_depth, values[0], values[1], values[2], values[3]},
      {{{tools.centre_drill},     {"*",        "*",       "*",       kKeep,     kKeep}},
       {{tools.reamer},           {kKeep,      "*",       "*",       "*",       kKeep}},
       {{tools.tap},              {kKeep,      kKeep,     "*",       kKeep,     kKeep}},
       {{tools.back_spot_facer},  {kKeep,      "*",       kKeep,     "*",       "*"}},
       {{tools.chamfer_cutter},   {kKeep,      kKeep,     kKeep,     "*",       kKeep}}}));
  // clang-format on
}

}  // namespace qvr::editor
