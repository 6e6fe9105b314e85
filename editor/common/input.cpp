#include "editor/common/input.h"

#include <algorithm>

namespace qvr::editor {

using ui::Key;

Key FilterKey(Key key, Keys keys, bool takes_tab) {
  const auto pass_if = [&](bool passes) { return passes ? key : Key::kNone; };
  switch (key) {
    case Key::kBackspace:
    case Key::kEnter:
    case Key::kDelete:
    case Key::kLeft:
    case Key::kRight:
      return key;
    case Key::kTab:
      return pass_if(takes_tab);
    case Key::kPeriod:
    case Key::kComma:
    case Key::kKeypadDecimal:
      return keys & kPoint ? Key::kPeriod : Key::kNone;
    case Key::kMinus:
      return pass_if(keys & kMainMinus);
    case Key::kKeypadMinus:
      return pass_if(keys & kKeypadMinus);
    default:
      return pass_if((IsDigit(key) && (keys & kDigits)) || (IsLetter(key) && (keys & kLetters)));
  }
}

void SelectEntry(ui::Window& window, ui::ControlId combo_box, std::string_view value) {
  const std::vector<std::string> entries = window.Items(combo_box);
  auto found = std::ranges::find(entries, value);
  if (found == entries.end() && !value.empty()) {
    found = std::ranges::find_if(entries, [&](const std::string& entry) {
      return EqualsIgnoringCase(Left(entry, value.size()), value);
    });
  }
  window.Select(combo_box, found == entries.end() ? std::nullopt
                                                  : std::optional<size_t>(found - entries.begin()));
}

}  // namespace qvr::editor
