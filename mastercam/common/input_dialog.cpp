#include "mastercam/common/input_dialog.h"

#include <charconv>
#include <cmath>

#include "core/text.h"

namespace qvr::mastercam {
namespace {

using ui::Kind;

constexpr ui::ControlId kCaption = 19006;
constexpr ui::ControlId kNumber = 19007;

std::string TextOf(double number) {
  char text[32];
  return {text, std::to_chars(text, std::end(text), number).ptr};
}

std::optional<double> NumberOf(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double number = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, number);
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

ui::Description DLG_Eingabe::Describe() const {
  // clang-format off
  return {19002, title_, {220, 35}, ui::Font::kFixedPitch, {
      {Kind::kLabel,  kCaption, {  7, 10, 50, 14}, caption_},
      {Kind::kEdit,   kNumber,  { 65, 10, 88, 14}, TextOf(number_)},
      {Kind::kButton, ui::kOk,  {160, 10, 50, 14}, "OK"},
  }};
  // clang-format on
}

void DLG_Eingabe::OnOk(ui::Window& window) {
  if (const std::optional<double> number = NumberOf(window.Text(kNumber))) {
    number_ = *number;
    window.Close(ui::Outcome::kOk);
  } else {
    window.Beep();
    window.Focus(kNumber);
  }
}

}  // namespace qvr::mastercam
