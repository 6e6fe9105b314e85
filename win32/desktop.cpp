#include "win32/desktop.h"

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "win32/controls.h"
#include "win32/dialog_template.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;  // the linker's name for this module

namespace qvr::win32 {
namespace {

using ui::ControlId;
using ui::Kind;

constexpr UINT kRunDeferredActions = WM_APP;

// Centres the window on its owner, or on the screen, and keeps it inside the work area.
void Centre(HWND window) {
  HWND owner = GetWindow(window, GW_OWNER);
  MONITORINFO monitor = {.cbSize = sizeof monitor};
  GetMonitorInfoA(MonitorFromWindow(owner ? owner : window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT area = monitor.rcWork;
  RECT around = area;
  if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &around);

  RECT own;
  GetWindowRect(window, &own);
  const auto place = [](LONG middle, LONG size, LONG low, LONG high) {
    return std::max(low, std::min(middle - size / 2, high - size));
  };
  SetWindowPos(window, nullptr,
               place((around.left + around.right) / 2, own.right - own.left, area.left, area.right),
               place((around.top + around.bottom) / 2, own.bottom - own.top, area.top, area.bottom),
               0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Passes the messages of one real dialog on to its ui::Dialog, and carries out what that asks for.
class DialogWindow final : public ui::Window {
 public:
  DialogWindow(ui::Dialog& dialog, std::vector<void*>& open_dialogs)
      : dialog_(dialog), description_(dialog.Describe()), open_dialogs_(open_dialogs) {}

  ui::Outcome RunModal(HWND owner) {
    const std::vector<uint16_t> dialog_template = BuildDialogTemplate(description_);
    InitCommonControls();  // registers the list view's window class
    HHOOK hook = SetWindowsHookExA(WH_MSGFILTER, FilterMessage, nullptr, GetCurrentThreadId());
    const INT_PTR result =
        DialogBoxIndirectParamA(reinterpret_cast<HINSTANCE>(&__ImageBase),
                                reinterpret_cast<const DLGTEMPLATE*>(dialog_template.data()), owner,
                                Procedure, reinterpret_cast<LPARAM>(this));
    UnhookWindowsHookEx(hook);
    std::erase(open_dialogs_, window_);
    if (failure_) std::rethrow_exception(failure_);
    return result == IDOK ? ui::Outcome::kOk : ui::Outcome::kCancel;
  }

  std::string Text(ControlId id) const override { return TextOf(Find(id)); }

  void SetText(ControlId id, std::string_view text) override {
    SetWindowTextA(Find(id), std::string(text).c_str());
  }

  bool IsEnabled(ControlId id) const override { return IsWindowEnabled(Find(id)); }
  void Enable(ControlId id, bool enabled) override { EnableWindow(Find(id), enabled); }

  void Show(ControlId id, bool visible) override {
    ShowWindow(Find(id), visible ? SW_SHOWNA : SW_HIDE);
  }

  bool IsChecked(ControlId id) const override {
    return SendMessageA(Find(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  void Check(ControlId id, bool checked) override {
    SendMessageA(Find(id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  std::vector<std::string> Items(ControlId id) const override { return ItemsOf(Find(id)); }

  void SetItems(ControlId id, const std::vector<std::string>& items) override {
    win32::SetItems(Find(id), items);
  }

  std::optional<size_t> Selection(ControlId id) const override { return SelectionOf(Find(id)); }
  void Select(ControlId id, std::optional<size_t> index) override { SetSelection(Find(id), index); }

  void Focus(ControlId id) override {
    SendMessageA(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Find(id)), TRUE);
  }

  void Beep() override { MessageBeep(MB_ICONWARNING); }

  void Later(std::function<void()> action) override {
    deferred_.push_back(std::move(action));
    PostMessageA(window_, kRunDeferredActions, 0, 0);
  }

  void Close(ui::Outcome outcome) override {
    closed_ = true;
    EndDialog(window_, outcome == ui::Outcome::kOk ? IDOK : IDCANCEL);
  }

 private:
  static DialogWindow* From(HWND window) {
    return reinterpret_cast<DialogWindow*>(GetWindowLongPtrA(window, DWLP_USER));
  }

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_INITDIALOG) {
      SetWindowLongPtrA(window, DWLP_USER, l);
      From(window)->window_ = window;
    }
    DialogWindow* self = From(window);
    if (!self || self->closed_) return FALSE;
    try {
      return self->OnMessage(message, w, l);
    } catch (...) {
      self->failure_ = std::current_exception();
      self->Close(ui::Outcome::kCancel);
      return FALSE;
    }
  }

  // Sees the messages of every modal loop of the thread before the dialog manager does.
  static LRESULT CALLBACK FilterMessage(int code, WPARAM w, LPARAM l) {
    MSG* message = reinterpret_cast<MSG*>(l);
    if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN) {
      HWND window = GetAncestor(message->hwnd, GA_ROOT);
      if (GetWindowLongPtrA(window, DWLP_DLGPROC) == reinterpret_cast<LONG_PTR>(Procedure)) {
        const ui::Key key = From(window)->dialog_.FilterKey(static_cast<ui::Key>(message->wParam));
        if (key == ui::Key::kNone) return TRUE;
        message->wParam = static_cast<WPARAM>(key);
      }
    }
    return CallNextHookEx(nullptr, code, w, l);
  }

  INT_PTR OnMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
      case WM_INITDIALOG:
        Open();
        return TRUE;
      case WM_COMMAND:
        OnCommand(LOWORD(w), HIWORD(w));
        return TRUE;
      case WM_NOTIFY:
        OnNotify(*reinterpret_cast<const NMHDR*>(l));
        return FALSE;
      case WM_CTLCOLORSTATIC:
        return ColourReadOnlyComboBox(w, reinterpret_cast<HWND>(l));
      case kRunDeferredActions:
        for (const auto& action : std::exchange(deferred_, {})) action();
        return TRUE;
      default:
        return FALSE;
    }
  }

  void Open() {
    open_dialogs_.push_back(window_);
    for (const ui::Control& control : description_.controls) {
      if (control.bitmap != 0) ShowBitmap(Find(control.id), control.bitmap);
      if (control.kind != Kind::kEdit && control.kind != Kind::kComboBox) continue;
      HWND edit = EditOf(Find(control.id));
      if (control.max_length != 0) SendMessageA(edit, EM_SETLIMITTEXT, control.max_length, 0);
      if (control.style & ui::kReadOnly) SendMessageA(edit, EM_SETREADONLY, TRUE, 0);
    }
    Centre(window_);
    dialog_.OnOpen(*this);
  }

  // Without the resource, the button keeps its text. Disabled, it greys all that is not white.
  void ShowBitmap(HWND button, int resource) {
    HANDLE bitmap = LoadImageA(reinterpret_cast<HINSTANCE>(&__ImageBase),
                               MAKEINTRESOURCEA(resource), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
    if (!bitmap) return;
    bitmaps_.emplace_back(bitmap, DeleteObject);
    SetWindowLongA(button, GWL_STYLE, GetWindowLongA(button, GWL_STYLE) | BS_BITMAP);
    SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  }

  // A click beside the items of a list view clears its selection.
  void OnNotify(const NMHDR& notice) {
    const auto id = static_cast<ControlId>(notice.idFrom);
    if (KindOf(notice.hwndFrom) != Kind::kListView) return;
    if (notice.code == NM_CLICK && Selection(id)) dialog_.OnChoice(*this, id);
    if (notice.code == NM_DBLCLK && Selection(id)) dialog_.OnDoubleClick(*this, id);
  }

  void OnCommand(ControlId id, int notification) {
    if (id == ui::kCancel) return Close(ui::Outcome::kCancel);
    // Enter sends OK even where there is no such button, or it is disabled.
    HWND control = GetDlgItem(window_, id);
    if (!control || !IsWindowEnabled(control)) return;
    if (id == ui::kOk) return dialog_.OnOk(*this);

    switch (KindOf(control)) {
      case Kind::kEdit:
        if (notification == EN_SETFOCUS) dialog_.OnFocus(*this, id);
        break;
      case Kind::kComboBox:
        if (notification == CBN_SETFOCUS) dialog_.OnFocus(*this, id);
        if (notification == CBN_SELCHANGE && Selection(id)) {
          Select(id, Selection(id));  // Windows would show the item's text only after this event.
          dialog_.OnChoice(*this, id);
        }
        break;
      case Kind::kListBox:
        if (notification == LBN_SELCHANGE && Selection(id)) dialog_.OnChoice(*this, id);
        if (notification == LBN_DBLCLK && Selection(id)) dialog_.OnDoubleClick(*this, id);
        break;
      default:
        if (notification == BN_CLICKED) dialog_.OnClick(*this, id);
    }
  }

  // A combo box that takes no typing still takes choices, so it must not look disabled.
  INT_PTR ColourReadOnlyComboBox(WPARAM device, HWND edit) const {
    HWND parent = GetParent(edit);
    if (KindOf(parent) != Kind::kComboBox || !IsWindowEnabled(parent)) return FALSE;
    return DefWindowProcA(window_, WM_CTLCOLOREDIT, device, reinterpret_cast<LPARAM>(edit));
  }

  HWND Find(ControlId id) const {
    HWND control = GetDlgItem(window_, id);
    if (!control) throw std::logic_error("no control " + std::to_string(id));
    return control;
  }

  ui::Dialog& dialog_;
  const ui::Description description_;
  std::vector<void*>& open_dialogs_;
  HWND window_ = nullptr;
  bool closed_ = false;
  std::vector<std::function<void()>> deferred_;
  std::vector<std::unique_ptr<void, decltype(&DeleteObject)>> bitmaps_;
  std::exception_ptr failure_;
};

}  // namespace

ui::Outcome WindowsDesktop::Run(ui::Dialog& dialog) {
  return DialogWindow(dialog, open_dialogs_).RunModal(static_cast<HWND>(Owner()));
}

void WindowsDesktop::ShowMessage(std::string_view text) {
  MessageBoxA(static_cast<HWND>(Owner()), std::string(text).c_str(), "QVR",
              MB_OK | MB_ICONEXCLAMATION);
}

std::optional<std::string> WindowsDesktop::AskForFile(const ui::FileQuestion& question) {
  // Windows reads pairs of texts up to an empty one, however the filter itself ends.
  std::string filter = question.filter + "||";
  std::replace(filter.begin(), filter.end(), '|', '\0');
  char path[MAX_PATH] = "";
  question.proposed_name.copy(path, sizeof path - 1);

  OPENFILENAMEA dialog = {.lStructSize = sizeof dialog,
                          .hwndOwner = static_cast<HWND>(Owner()),
                          .lpstrFilter = filter.c_str(),
                          .lpstrFile = path,
                          .nMaxFile = sizeof path,
                          .lpstrInitialDir = question.folder.c_str(),
                          .Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR};
  const bool saves = question.purpose == ui::FileQuestion::kSave;
  if (!(saves ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog))) return std::nullopt;
  return path;
}

void* WindowsDesktop::Owner() const {
  return open_dialogs_.empty() ? GetActiveWindow() : open_dialogs_.back();
}

}  // namespace qvr::win32
