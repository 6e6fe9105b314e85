/*
 * Lays out and fills the row list that two dialogs share, with a hidden second list that keeps the
 * line codes.
 */
#include "mastercam/common/row_list.h"

namespace qvr::mastercam {
namespace {

constexpr ui::ControlId kRowList = 19000;
constexpr ui::ControlId kCodeList = 19001;

}  // namespace

ui::Description DescribeRowDialog(int id, std::string title) {
  // clang-format off
  return {id, std::move(title), {574, 300}, ui::Font::kFixedPitch, {
      {ui::Kind::kListBox, kRowList,  {  7,   7, 560, 218}},
      {ui::Kind::kListBox, kCodeList, {510, 230,  50,   9}, "", ui::kHidden},
  }};
  // clang-format on
}

void ShowRows(ui::Window& window, const Rows& rows) {
  std::vector<std::string> codes;
  // Both lists get one item for each row in the same order, so an index in one also fits the
  // other.
  for (const std::string& row : rows) codes.emplace_back(LineCodeOf(row));
  window.SetItems(kRowList, DisplaysOf(rows));
  window.SetItems(kCodeList, codes);
}

}  // namespace qvr::mastercam
