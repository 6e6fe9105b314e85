// Works real dialogs through window messages alone, so it serves for those of a DLL as well.

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <dlgs.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "core/text.h"
#include "tests/support/seat.h"
#include "win32/controls.h"
#include "win32/desktop.h"

namespace qvr::testing {
namespace {

using ui::ControlId;
using ui::Kind;

// Its LPARAM carries an Action on the heap, which Procedure takes over.
constexpr UINT kRunAction = WM_APP;
constexpr ControlId kMessageText = 0xFFFF;

// Of the calling thread's dialogs, the one that no other has disabled.
HWND TopmostDialog() {
  // Goes by the calling thread, as GetFocus does, so the helpers built on it must run on the
  // program's thread, through Act or Ask.
  HWND topmost = nullptr;
  const auto visit = [](HWND window, LPARAM result) -> BOOL {
    const bool is_dialog =
        GetClassLongA(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
    if (!is_dialog || !IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
    *reinterpret_cast<HWND*>(result) = window;
    // Ends the enumeration at the first match. With none, topmost stays null.
    return FALSE;
  };
  EnumThreadWindows(GetCurrentThreadId(), visit, reinterpret_cast<LPARAM>(&topmost));
  return topmost;
}

HWND Find(ControlId id) { return GetDlgItem(TopmostDialog(), id); }

// Some file dialogs have the name in a combo box, others in a plain edit field. Null if the
// topmost dialog has neither.
HWND FileNameField() { return Find(cmb13) ? Find(cmb13) : Find(edt1); }

ControlState StateOf(HWND control) {
  // The control's own style bit, as IsWindowVisible would also say no when only the parent is
  // hidden.
  const LONG style = GetWindowLongA(control, GWL_STYLE);
  ControlState state = {.kind = win32::KindOf(control),
                        .id = GetDlgCtrlID(control),
                        .text = win32::TextOf(control),
                        .enabled = !(style & WS_DISABLED),
                        .visible = (style & WS_VISIBLE) != 0};
  if (state.kind == Kind::kEdit || state.kind == Kind::kComboBox) {
    state.read_only = GetWindowLongA(win32::EditOf(control), GWL_STYLE) & ES_READONLY;
  }
  if (state.kind == Kind::kComboBox || state.kind == Kind::kListBox ||
      state.kind == Kind::kListView) {
    state.items = win32::ItemsOf(control);
    state.selection = win32::SelectionOf(control);
  }
  if (state.kind == Kind::kRadioButton || state.kind == Kind::kCheckBox) {
    state.checked = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
  return state;
}

std::optional<Screen> ReadScreen() {
  HWND dialog = TopmostDialog();
  if (!dialog) return std::nullopt;
  Screen screen = {static_cast<int>(GetWindowContextHelpId(dialog)), win32::TextOf(dialog)};
  // A help context id of 0 marks a dialog of the system, and a file name field then tells the file
  // dialog from a message box. This has to come before the message box case, which takes whatever
  // is left.
  if (screen.dialog_id == 0 && FileNameField()) {
    screen.file_dialog = {win32::TextOf(FileNameField()), win32::ItemsOf(Find(cmb1)).at(0)};
    return screen;
  }
  if (screen.dialog_id == 0) {
    screen.message = win32::TextOf(GetDlgItem(dialog, kMessageText));
    return screen;
  }
  HWND focus = GetFocus();
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    screen.controls.push_back(StateOf(child));
    // In a combo box the focus may sit on the edit field inside it, hence IsChild.
    if (child == focus || IsChild(child, focus)) screen.focus = screen.controls.back().id;
  }
  return screen;
}

void MoveFocus(ControlId id) {
  // TRUE says that the WPARAM is a window handle. Unlike SetFocus, this message lets the dialog
  // keep its default button in step.
  SendMessageA(TopmostDialog(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Find(id)), TRUE);
}

// A list view has a message and codes of its own for what other controls tell by a command.
void Notify(HWND control, int notification, UINT list_view_code) {
  if (win32::KindOf(control) == Kind::kListView) {
    NMITEMACTIVATE notice = {
        {control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), list_view_code}};
    SendMessageA(GetParent(control), WM_NOTIFY, notice.hdr.idFrom,
                 reinterpret_cast<LPARAM>(&notice));
    return;
  }
  SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), notification),
               reinterpret_cast<LPARAM>(control));
}

// Every action runs on the program's thread, inside whichever modal loop is innermost there.
class WindowsSeat final : public Seat {
 public:
  WindowsSeat() {
    std::promise<HWND> created;
    std::future<HWND> mailbox = created.get_future();
    // The thread creates the mailbox itself, since a window's messages go to the thread that made
    // it. The constructor waits for the handle, so Post can use it from the start.
    thread_ = std::jthread([created = std::move(created)]() mutable { Serve(created); });
    mailbox_ = mailbox.get();
  }

  ~WindowsSeat() override {
    // PostQuitMessage works on the thread that calls it, so it is posted there. It ends the loop
    // in Serve, and destroying thread_ then joins it.
    Post([] { PostQuitMessage(0); });
  }

  ui::Desktop& desktop() override { return desktop_; }

  void Start(std::function<void()> program) override { Act(std::move(program)); }

  std::optional<Screen> Look() override { return Ask<std::optional<Screen>>(ReadScreen); }

  void Focus(ControlId id) override {
    Act([=] { MoveFocus(id); });
  }

  void Click(ControlId id) override {
    Act([=] { SendMessageA(Find(id), BM_CLICK, 0, 0); });
  }

  void Choose(ControlId id, size_t index) override {
    Act([=] {
      static_assert(CBN_SELCHANGE == LBN_SELCHANGE);
      // A combo box or list box does not notify its parent of a selection set by message, so
      // Notify does it.
      win32::SetSelection(Find(id), index);
      Notify(Find(id), CBN_SELCHANGE, NM_CLICK);
    });
  }

  void DoubleClick(ControlId id) override {
    Act([=] { Notify(Find(id), LBN_DBLCLK, NM_DBLCLK); });
  }

  void NameFile(const std::string& name) override {
    Act([=] {
      SetWindowTextA(FileNameField(), name.c_str());
      // Posted, not sent, so the action returns before the dialog handles the command.
      PostMessageA(TopmostDialog(), WM_COMMAND, IDOK, 0);
    });
  }

  void Paste(ControlId id, const std::string& text) override {
    Act([=] {
      HWND edit = win32::EditOf(Find(id));
      // Selects all of the text, so that the next message replaces the whole of it.
      SendMessageA(edit, EM_SETSEL, 0, -1);
      SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    });
  }

  void Press(ui::Key key) override {
    Act([=] {
      const auto code = static_cast<UINT>(key);
      // The low word is the repeat count and the scan code starts at bit 16: scan code 0x1E gives
      // 0x1E0001.
      const LPARAM once = 1 | MapVirtualKeyA(code, MAPVK_VK_TO_VSC) << 16;
      // Has to pass through the queue, where the dialog's message loop picks out keys such as Tab,
      // Enter and Escape. A sent message would skip that.
      PostMessageA(GetFocus() ? GetFocus() : TopmostDialog(), WM_KEYDOWN, code, once);
    });
  }

  void CloseWindow() override {
    Act([] { PostMessageA(TopmostDialog(), WM_CLOSE, 0, 0); });
  }

 private:
  using Action = std::function<void()>;

  static void Serve(std::promise<HWND>& created) {
    HWND mailbox =
        CreateWindowA("Static", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    // Set before the handle is handed out, so that no action can reach the procedure of the Static
    // class.
    SetWindowLongPtrA(mailbox, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
    created.set_value(mailbox);
    // A modal dialog runs a loop of its own inside this one, and that loop dispatches to the
    // mailbox too. So actions still arrive while a dialog is open.
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) DispatchMessageA(&message);
    DestroyWindow(mailbox);
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message != kRunAction) return DefWindowProcA(window, message, w, l);
    // Takes over the action that Post released, and frees it when it returns, which for one that
    // opens a dialog is after the dialog has closed.
    const std::unique_ptr<Action> action(reinterpret_cast<Action*>(l));
    (*action)();
    return 0;
  }

  void Post(Action action) {
    auto posted = std::make_unique<Action>(std::move(action));
    PostMessageA(mailbox_, kRunAction, 0, reinterpret_cast<LPARAM>(posted.release()));
  }

  template <typename Answer>
  Answer Ask(std::function<Answer()> question) {
    // Shared, because std::function needs a callable that can be copied and a promise cannot.
    const auto answer = std::make_shared<std::promise<Answer>>();
    std::future<Answer> future = answer->get_future();
    Post([=] { answer->set_value(question()); });
    if (future.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
      std::fputs("The program under test hangs.\n", stderr);
      // Leaves without destructors, as joining the hanging thread would never end.
      std::_Exit(1);
    }
    return future.get();
  }

  // The action may open a dialog and so not return. It is over when no posted message is left.
  void Act(Action action) {
    Post(std::move(action));
    // Runs on the program's thread and only looks, removing nothing. Timer messages do not count,
    // as a running timer would keep bringing new ones.
    const auto has_messages = [] {
      MSG message;
      return PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_POSTMESSAGE) &&
             message.message != WM_TIMER;
    };
    // Each question is posted behind the messages already waiting, so those are handled before it
    // is answered.
    while (Ask<bool>(has_messages)) {
    }
  }

  win32::WindowsDesktop desktop_;
  HWND mailbox_ = nullptr;
  // Declared last, so that it is joined while desktop_ still exists.
  std::jthread thread_;
};

}  // namespace

std::unique_ptr<Seat> MakeSeat() { return std::make_unique<WindowsSeat>(); }

}  // namespace qvr::testing
