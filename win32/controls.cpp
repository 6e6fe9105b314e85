/*
 * Reads and sets the texts, items and selection of native controls, whatever kind a handle turns
 * out to be. KindOf works that out anew on each call from the window class, and for buttons from
 * the style, so no state is kept here. List views have functions of their own; combo boxes and
 * list boxes share one path through a table of message numbers. No selection is -1 in the messages
 * and std::nullopt to callers.
 */
#include "win32/controls.h"

#include <commctrl.h>

#include <algorithm>

#include "core/text.h"

namespace qvr::win32 {
namespace {

using ui::Kind;

// The tables below fill this by position, so the order of the fields must match theirs. One path
// can serve both kinds because paired messages take the same arguments.
struct ListMessages {
  UINT count, text_length, text, clear, add, selection, select;
};

constexpr ListMessages kComboBoxMessages = {CB_GETCOUNT,     CB_GETLBTEXTLEN, CB_GETLBTEXT,
                                            CB_RESETCONTENT, CB_ADDSTRING,    CB_GETCURSEL,
                                            CB_SETCURSEL};
constexpr ListMessages kListBoxMessages = {LB_GETCOUNT,     LB_GETTEXTLEN, LB_GETTEXT,
                                           LB_RESETCONTENT, LB_ADDSTRING,  LB_GETCURSEL,
                                           LB_SETCURSEL};

// Anything but a combo box gets the list box messages, so callers must deal with list views first.
const ListMessages& MessagesOf(HWND list) {
  return KindOf(list) == Kind::kComboBox ? kComboBoxMessages : kListBoxMessages;
}

Kind KindOfButton(HWND button) {
  // The type is a number in the low bits, not a set of flags, so it is masked out and compared
  // whole.
  switch (GetWindowLongA(button, GWL_STYLE) & BS_TYPEMASK) {
    case BS_AUTORADIOBUTTON:
      return Kind::kRadioButton;
    case BS_AUTOCHECKBOX:
      return Kind::kCheckBox;
    case BS_GROUPBOX:
      return Kind::kGroupBox;
    default:
      return Kind::kButton;
  }
}

std::vector<std::string> ItemsOfListView(HWND list) {
  std::vector<std::string> items(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (size_t i = 0; i < items.size(); ++i) {
    char text[1024] = "";  // four times what a list view shows of an item
    LVITEMA item = {.pszText = text, .cchTextMax = sizeof text};
    SendMessageA(list, LVM_GETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
    // Read through the item, since a list view may point pszText at a text of its own instead of
    // filling the buffer.
    items[i] = item.pszText;
  }
  return items;
}

void SetItemsOfListView(HWND list, const std::vector<std::string>& items) {
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  LRESULT widest = 0;
  LVITEMA item = {.mask = LVIF_TEXT};
  for (const std::string& text : items) {
    // Inserting only reads the text; the field is not const because the same structure also serves
    // for reading.
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    widest = std::max(
        widest, SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(item.pszText)));
    // Without this each item would go in at the top and the list would come out reversed.
    ++item.iItem;
  }
  constexpr int kMargins = 16;  // pixels
  // In list style all columns share one width, so the widest text decides: texts of 40 and 70
  // pixels give 86.
  SendMessageA(list, LVM_SETCOLUMNWIDTH, 0, widest + kMargins);
}

void SelectInListView(HWND list, std::optional<size_t> index) {
  constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
  LVITEMA item = {.state = index ? kChosen : 0, .stateMask = kChosen};
  // Index -1 means every item, so without an index both states are cleared throughout the list.
  SendMessageA(list, LVM_SETITEMSTATE, index.value_or(-1), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

Kind KindOf(HWND control) {
  char name[32] = "";
  GetClassNameA(control, name, sizeof name);
  // Windows does not distinguish case in class names.
  if (EqualsIgnoringCase(name, "Edit")) return Kind::kEdit;
  if (EqualsIgnoringCase(name, "ComboBox")) return Kind::kComboBox;
  if (EqualsIgnoringCase(name, "ListBox")) return Kind::kListBox;
  if (EqualsIgnoringCase(name, WC_LISTVIEWA)) return Kind::kListView;
  if (EqualsIgnoringCase(name, "Button")) return KindOfButton(control);
  return Kind::kLabel;
}

std::string TextOf(HWND window) {
  // One more for the terminator, which GetWindowTextA writes and counts in the size. "abc" needs 4
  // and is cut back to the 3 it reports.
  std::string text(GetWindowTextLengthA(window) + 1, '\0');
  text.resize(GetWindowTextA(window, text.data(), static_cast<int>(text.size())));
  return text;
}

std::vector<std::string> ItemsOf(HWND list) {
  if (KindOf(list) == Kind::kListView) return ItemsOfListView(list);
  const ListMessages& messages = MessagesOf(list);
  std::vector<std::string> items(SendMessageA(list, messages.count, 0, 0));
  for (size_t i = 0; i < items.size(); ++i) {
    // The message is not told the size of the buffer, so the string must have its full length
    // beforehand. That length may be more than the text needs, so the count returned then trims
    // it.
    items[i].resize(SendMessageA(list, messages.text_length, i, 0));
    items[i].resize(
        SendMessageA(list, messages.text, i, reinterpret_cast<LPARAM>(items[i].data())));
  }
  return items;
}

void SetItems(HWND list, const std::vector<std::string>& items) {
  if (KindOf(list) == Kind::kListView) return SetItemsOfListView(list, items);
  const ListMessages& messages = MessagesOf(list);
  // A list box would redraw for each item. It also stays scrolled to where the user was working.
  const bool is_shown_list_box = KindOf(list) == Kind::kListBox && IsWindowVisible(list);
  // Taken before the list is cleared, which would lose it.
  const LRESULT top = is_shown_list_box ? SendMessageA(list, LB_GETTOPINDEX, 0, 0) : 0;
  if (is_shown_list_box) SendMessageA(list, WM_SETREDRAW, FALSE, 0);

  SendMessageA(list, messages.clear, 0, 0);
  for (const std::string& item : items) {
    // A sorted control chooses the place itself, so indexes follow the order shown and not that of
    // items.
    SendMessageA(list, messages.add, 0, reinterpret_cast<LPARAM>(item.c_str()));
  }

  if (is_shown_list_box) {
    SendMessageA(list, LB_SETTOPINDEX, top, 0);
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    // Turning redrawing on again does not paint what changed meanwhile.
    InvalidateRect(list, nullptr, TRUE);
  }
}

std::optional<size_t> SelectionOf(HWND list) {
  const LRESULT index = KindOf(list) == Kind::kListView
                            ? SendMessageA(list, LVM_GETNEXTITEM, -1, LVNI_SELECTED)
                            : SendMessageA(list, MessagesOf(list).selection, 0, 0);
  // All three messages answer -1 when nothing is selected.
  if (index < 0) return std::nullopt;
  return index;
}

void SetSelection(HWND list, std::optional<size_t> index) {
  if (KindOf(list) == Kind::kListView) return SelectInListView(list, index);
  // Index -1 clears the selection, and with it the text that a combo box shows.
  SendMessageA(list, MessagesOf(list).select, index.value_or(-1), 0);
}

HWND EditOf(HWND control) {
  // GetComboBoxInfo fails unless cbSize is set. In that case, and for other kinds, the control
  // itself is returned.
  COMBOBOXINFO info = {.cbSize = sizeof info};
  const bool is_combo_box = KindOf(control) == Kind::kComboBox && GetComboBoxInfo(control, &info);
  return is_combo_box ? info.hwndItem : control;
}

}  // namespace qvr::win32
