#include "mastercam/common/option_panel.h"

namespace qvr::mastercam {
namespace {

constexpr ui::ControlId kConventionalBox = 1004;  // no unit shows it
constexpr ui::ControlId kTransitionsBox = 1005;
constexpr ui::ControlId kXyOutputBox = 1006;

}  // namespace

std::vector<ui::Control> LatheOptions::Controls(const Prompter& texts) const {
  const auto box = [&](ui::ControlId id, int x, Slot caption) {
    return ui::Control{ui::Kind::kCheckBox, id, {x, 238, 75, 10}, texts.Text(caption), ui::kHidden};
  };
  return {box(kTransitionsBox, 7, slot::kTransitions), box(kXyOutputBox, 87, slot::kXyOutput),
          box(kConventionalBox, 167, slot::kConventional)};
}

void LatheOptions::OnRow(ui::Window& window, std::string_view row, BlockSource source) const {
  for (const Rule& rule : rules_) {
    if (!HasTypeIn(row, rule.types)) continue;
    std::string plane(ReadField(row, rule.plane));
    if (rule.plane_case == kUpperCase ||
        (rule.plane_case == kUpperCaseInMacros && source == BlockSource::kMacro)) {
      plane = ToUpper(plane);
    }
    const bool offers_transitions = rule.offer == kTransitions && plane == "AUS";
    window.Show(kTransitionsBox, offers_transitions);
    if (!offers_transitions) window.Check(kTransitionsBox, false);
    window.Show(kXyOutputBox, rule.offer == kXyOutput && IsOneOf(plane, {"XC", "XY"}));
  }
}

Options LatheOptions::Read(const ui::Window& window) const {
  return {.konventionell = window.IsChecked(kConventionalBox),
          .uebergaenge = window.IsChecked(kTransitionsBox),
          .xy_ausgabe = window.IsChecked(kXyOutputBox)};
}

}  // namespace qvr::mastercam
