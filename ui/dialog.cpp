/*
 * Builds Window's two helpers on its virtual functions, so a desktop need not supply them.
 */
#include "ui/dialog.h"

namespace qvr::ui {

std::optional<std::string> Window::SelectedItem(ControlId id) const {
  const std::optional<size_t> index = Selection(id);
  if (!index) return std::nullopt;
  return Items(id).at(*index);
}

void Window::CheckOneOf(ControlId first, ControlId last, ControlId checked) {
  // Each id from first to last must belong to a control.
  for (ControlId id = first; id <= last; ++id) Check(id, id == checked);
}

}  // namespace qvr::ui
