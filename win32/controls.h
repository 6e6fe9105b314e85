// The state of real controls, read and set through their messages.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/description.h"

namespace qvr::win32 {

ui::Kind KindOf(HWND control);
std::string TextOf(HWND window);

// For combo boxes and lists alike.
std::vector<std::string> ItemsOf(HWND list);
void SetItems(HWND list, const std::vector<std::string>& items);
std::optional<size_t> SelectionOf(HWND list);
void SetSelection(HWND list, std::optional<size_t> index);

// The edit part of a combo box; any other control is its own.
HWND EditOf(HWND control);

}  // namespace qvr::win32
