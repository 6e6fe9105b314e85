// A desktop without windows, which does to controls what Windows does.

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "core/text.h"
#include "tests/support/seat.h"

namespace qvr::testing {
namespace {

using ui::ControlId;
using ui::Key;
using ui::Kind;

// Windows sorts without regard to case or hyphens, and puts signs before digits before letters.
std::string SortKey(const std::string& item) {
  // Each character becomes a class digit and itself, so "A-1" gives "3A21". "A1" gives the same
  // key, and only the stable sort in SetItems decides between the two.
  std::string key;
  for (const char c : ToUpper(item)) {
    if (c == '-') continue;
    key += c >= 'A' && c <= 'Z' ? '3' : IsDigit(c) ? '2' : '1';
    key += c;
  }
  return key;
}

// Gives "" for a key that types nothing, which Press relies on to ignore it. Letters come out
// small.
std::string CharacterOf(Key key) {
  // Counts from the first key of a run, so the keys of a run must have consecutive values: two
  // past kKeypad0 gives "2".
  const auto nth = [&](char first, Key first_key) {
    return std::string(1, static_cast<char>(first + (int(key) - int(first_key))));
  };
  if (IsLetter(key)) return nth('a', Key::kA);
  if (IsDigit(key)) return nth('0', key <= Key::k9 ? Key::k0 : Key::kKeypad0);
  if (key == Key::kPeriod || key == Key::kKeypadDecimal) return ".";
  if (key == Key::kMinus || key == Key::kKeypadMinus) return "-";
  return key == Key::kComma ? "," : "";
}

// One modal dialog and its state. screen_.controls and description_.controls have the same order
// and length, so an index from IndexOf serves for both.
class MemoryWindow final : public ui::Window {
 public:
  // Keeps a reference to the dialog, which must outlive the window.
  explicit MemoryWindow(ui::Dialog& dialog) : dialog_(dialog), description_(dialog.Describe()) {
    screen_ = {description_.id, description_.title};
    for (const ui::Control& control : description_.controls) {
      screen_.controls.push_back({.kind = control.kind,
                                  .id = control.id,
                                  .text = control.text,
                                  .enabled = !(control.style & ui::kDisabled),
                                  .visible = !(control.style & ui::kHidden),
                                  .read_only = (control.style & ui::kReadOnly) != 0});
    }
  }

  Screen& screen() { return screen_; }
  std::optional<ui::Outcome> outcome() const { return outcome_; }

  // What the dialog does.

  std::string Text(ControlId id) const override { return State(id).text; }
  void SetText(ControlId id, std::string_view text) override { State(id).text = text; }
  bool IsEnabled(ControlId id) const override { return State(id).enabled; }

  void Enable(ControlId id, bool enabled) override {
    State(id).enabled = enabled;
    // The focus is dropped, not moved on, so typing goes nowhere until another control gets it.
    if (!enabled && screen_.focus == id) screen_.focus = ui::kNoControl;
  }

  void Show(ControlId id, bool visible) override { State(id).visible = visible; }
  bool IsChecked(ControlId id) const override { return State(id).checked; }
  void Check(ControlId id, bool checked) override { State(id).checked = checked; }
  std::vector<std::string> Items(ControlId id) const override { return State(id).items; }

  void SetItems(ControlId id, const std::vector<std::string>& items) override {
    std::vector<std::string>& shown = State(id).items = items;
    // Row numbers count in the sorted order from here on, not in that of the caller's list.
    if (description_.controls[IndexOf(id)].style & ui::kSorted) {
      std::stable_sort(shown.begin(), shown.end(),
                       [](const auto& a, const auto& b) { return SortKey(a) < SortKey(b); });
    }
    // An old index could point at another item now. For a combo box this empties the text too.
    Select(id, std::nullopt);
  }

  std::optional<size_t> Selection(ControlId id) const override { return State(id).selection; }

  void Select(ControlId id, std::optional<size_t> index) override {
    ControlState& control = State(id);
    // An index past the end means no selection: of three items, index 3 selects none.
    control.selection = index && *index < control.items.size() ? index : std::nullopt;
    if (control.kind == Kind::kComboBox) {
      control.text = control.selection ? control.items[*index] : "";
    }
  }

  void Focus(ControlId id) override {
    // Without this, OnFocus would be called again for a control that already has the focus.
    if (screen_.focus == id) return;
    screen_.focus = id;
    AnnounceFocus();
  }

  void Beep() override {}
  void Later(std::function<void()> action) override { deferred_.push_back(std::move(action)); }
  // Only records the outcome. RunModal sees it once the running action has returned, and what
  // Later has queued by then is not run.
  void Close(ui::Outcome outcome) override { outcome_ = outcome; }

  // What Windows and the user do.

  void Open() {
    // OnOpen comes first, so that the first tab stop is sought among the controls as it leaves
    // them enabled, visible and checked.
    dialog_.OnOpen(*this);
    FocusFrom(0);
  }

  void AnnounceFocus() {
    // A dialog that has closed hears no more of the focus, even if OnOpen closed it before Open
    // sets one.
    if (outcome_ || screen_.focus == ui::kNoControl) return;
    const Kind kind = State(screen_.focus).kind;
    if (kind == Kind::kEdit || kind == Kind::kComboBox) dialog_.OnFocus(*this, screen_.focus);
  }

  bool RunDeferredAction() {
    if (deferred_.empty()) return false;
    // Taken off the queue before it runs, so that an action that throws is not left there, and one
    // that calls Later queues behind the rest.
    const std::function<void()> action = std::move(deferred_.front());
    deferred_.pop_front();
    action();
    return true;
  }

  void Click(ControlId id) {
    Focus(id);
    // OK and Cancel never reach OnClick. OK closes nothing by itself: the dialog has to call
    // Close.
    if (id == ui::kOk) return dialog_.OnOk(*this);
    if (id == ui::kCancel) return Close(ui::Outcome::kCancel);
    // The state changes before OnClick, so the dialog's handler reads the new one.
    if (State(id).kind == Kind::kCheckBox) Check(id, !IsChecked(id));
    if (State(id).kind == Kind::kRadioButton) CheckRadioButton(IndexOf(id));
    dialog_.OnClick(*this, id);
  }

  void Choose(ControlId id, size_t index) {
    // Select alone is silent, as the dialog uses it too; only the user's choice is reported
    // through OnChoice.
    Select(id, index);
    dialog_.OnChoice(*this, id);
  }

  void DoubleClick(ControlId id) { dialog_.OnDoubleClick(*this, id); }

  void Paste(ControlId id, const std::string& text) {
    // A limit of 0 means none. With a limit of 4, "12345" becomes "1234".
    const size_t limit = description_.controls[IndexOf(id)].max_length;
    if (State(id).read_only) return;
    State(id).text = limit == 0 ? text : text.substr(0, limit);
    // Text put in by hand no longer stands for an item of the list.
    State(id).selection.reset();
  }

  void Press(Key pressed) {
    // The dialog may swap or refuse a key, so all that follows goes by the filtered one.
    const Key key = dialog_.FilterKey(pressed);
    if (key == Key::kEscape) return Close(ui::Outcome::kCancel);
    const ControlId focus = screen_.focus;
    if (focus == ui::kNoControl) return;
    const Kind kind = State(focus).kind;
    if (key == Key::kTab) return FocusFrom(IndexOf(focus) + 1);
    if (key == Key::kEnter) {
      // Enter presses the button that has the focus, and from any other control the default
      // button. If that is disabled, nothing happens.
      const ControlId button = kind == Kind::kButton ? focus : DefaultButton();
      if (IsEnabled(button)) Click(button);
    } else if ((kind == Kind::kEdit || kind == Kind::kComboBox) && !CharacterOf(key).empty()) {
      // Typing appends: "12" and the key 5 give "125". Going through Paste applies the limit and
      // the read-only state.
      Paste(focus, Text(focus) + CharacterOf(key));
    }
  }

 private:
  size_t IndexOf(ControlId id) const {
    for (size_t i = 0; i < screen_.controls.size(); ++i) {
      if (screen_.controls[i].id == id) return i;
    }
    // Thrown during an action, this ends the dialog and leaves through RunModal on the program's
    // thread.
    throw std::logic_error("no control " + std::to_string(id));
  }

  ControlState& State(ControlId id) { return screen_.controls[IndexOf(id)]; }
  const ControlState& State(ControlId id) const { return screen_.controls[IndexOf(id)]; }

  ControlId DefaultButton() const {
    for (const ui::Control& control : description_.controls) {
      if (control.style & ui::kDefault) return control.id;
    }
    return ui::kOk;
  }

  void FocusFrom(size_t start) {
    // Wraps around: with five controls and the focus on the last, Tab starts at 5, which is index
    // 0. The control it left comes last, so the focus stays there if no other qualifies. Without
    // controls the loop does not run, and nothing is divided by zero.
    for (size_t i = 0; i < screen_.controls.size(); ++i) {
      const size_t index = (start + i) % screen_.controls.size();
      if (description_.controls[index].style & ui::kNoTabStop) continue;
      const ControlState& control = screen_.controls[index];
      const bool is_tab_stop =
          control.kind == Kind::kRadioButton
              ? control.checked
              : control.kind != Kind::kLabel && control.kind != Kind::kGroupBox;
      if (is_tab_stop && control.enabled && control.visible) return Focus(control.id);
    }
  }

  // A group is an unbroken run of radio buttons. With buttons at 1 to 3 and index 2, first goes
  // back to 1 and the loop leaves only 2 checked.
  void CheckRadioButton(size_t index) {
    const auto is_radio_button = [&](size_t i) {
      return i < screen_.controls.size() && screen_.controls[i].kind == Kind::kRadioButton;
    };
    // At index 0, first - 1 wraps to the largest size_t, which is_radio_button rejects as out of
    // range.
    size_t first = index;
    while (is_radio_button(first - 1)) --first;
    for (size_t i = first; is_radio_button(i); ++i) screen_.controls[i].checked = i == index;
  }

  ui::Dialog& dialog_;
  const ui::Description description_;
  Screen screen_;
  std::deque<std::function<void()>> deferred_;
  std::optional<ui::Outcome> outcome_;
};

// What stands behind a message box or a file dialog.
class SystemDialog final : public ui::Dialog {
 public:
  // Without controls there is nothing to focus; the message or file name is set through screen()
  // instead.
  ui::Description Describe() const override { return {}; }
};

// Hands the right to run to the thread that waits for it.
class Turn {
 public:
  void Give() {
    const std::lock_guard lock(mutex_);
    // Stays set until Await takes it, so a turn given before the other thread waits is not lost.
    given_ = true;
    changed_.notify_one();
  }

  void Await() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return given_; });
    given_ = false;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool given_ = false;
};

// The test's thread and the program's thread take turns through two Turns. That alone protects
// windows_ and action_, which have no lock: touch them only while holding the turn.
class MemorySeat final : public Seat, public ui::Desktop {
 public:
  ui::Desktop& desktop() override { return *this; }

  void Start(std::function<void()> program) override {
    // Assigning joins the previous thread, so an earlier program must have returned. The new one
    // must not let an exception out, as that would terminate the process.
    thread_ = std::jthread([this, program = std::move(program)] {
      program();
      // Frees the Start or Act that waits when the program ends without another dialog.
      users_turn_.Give();
    });
    users_turn_.Await();
  }

  std::optional<Screen> Look() override {
    if (windows_.empty()) return std::nullopt;
    return windows_.back()->screen();
  }

  void Focus(ControlId id) override {
    Act([=](MemoryWindow& window) { window.Focus(id); });
  }

  void Click(ControlId id) override {
    Act([=](MemoryWindow& window) { window.Click(id); });
  }

  void Choose(ControlId id, size_t index) override {
    Act([=](MemoryWindow& window) { window.Choose(id, index); });
  }

  void DoubleClick(ControlId id) override {
    Act([=](MemoryWindow& window) { window.DoubleClick(id); });
  }

  void NameFile(const std::string& name) override {
    Act([=](MemoryWindow& window) {
      // Needs a file dialog on top, which User::NameFile checks beforehand.
      window.screen().file_dialog->name = name;
      window.Close(ui::Outcome::kOk);
    });
  }

  void Paste(ControlId id, const std::string& text) override {
    Act([=](MemoryWindow& window) { window.Paste(id, text); });
  }

  void Press(Key key) override {
    Act([=](MemoryWindow& window) { window.Press(key); });
  }

  void CloseWindow() override {
    Act([](MemoryWindow& window) { window.Close(ui::Outcome::kCancel); });
  }

  ui::Outcome Run(ui::Dialog& dialog) override {
    MemoryWindow window(dialog);
    return RunModal(window);
  }

  void ShowMessage(std::string_view text) override {
    SystemDialog box;
    MemoryWindow window(box);
    window.screen().message = text;
    RunModal(window);
  }

  std::optional<std::string> AskForFile(const ui::FileQuestion& question) override {
    SystemDialog dialog;
    MemoryWindow window(dialog);
    // The filter up to its first bar, or all of it if there is none: "Text|*.txt" gives "Text".
    window.screen().file_dialog = {question.proposed_name,
                                   question.filter.substr(0, question.filter.find('|'))};
    if (RunModal(window) != ui::Outcome::kOk) return std::nullopt;
    const std::string& name = window.screen().file_dialog->name;
    // A name without a drive goes straight behind the folder, with no separator added.
    return Mid(name, 1, 1) == ":" ? name : question.folder + name;
  }

 private:
  using Action = std::function<void(MemoryWindow&)>;

  // Some window must be open. Otherwise no RunModal waits for the turn, and this never returns.
  void Act(Action action) {
    action_ = std::move(action);
    programs_turn_.Give();
    users_turn_.Await();
  }

  ui::Outcome RunModal(MemoryWindow& window) {
    windows_.push_back(&window);
    try {
      window.Open();
      while (!window.outcome()) {
        // Deferred actions all run before the user gets a turn, so Look shows their effects.
        if (window.RunDeferredAction()) continue;
        users_turn_.Give();
        programs_turn_.Await();
        // Moved to a local because the action may open another dialog, whose own loop receives the
        // next actions in action_ while this one is still running.
        const Action action = std::move(action_);
        action(window);
      }
    } catch (...) {
      // The window dies as the exception passes its owner, and windows_ must not keep the pointer.
      windows_.pop_back();
      throw;
    }
    windows_.pop_back();
    // The dialog below gets the focus back and is told again, as after any switch of windows.
    if (!windows_.empty()) windows_.back()->AnnounceFocus();
    return *window.outcome();
  }

  // Innermost last. The windows belong to the calls of Run, ShowMessage and AskForFile that wait
  // on the program's thread.
  std::vector<MemoryWindow*> windows_;
  Action action_;
  Turn users_turn_;
  Turn programs_turn_;
  // Declared last, so that it is joined before the turns and windows it uses are destroyed.
  std::jthread thread_;
};

}  // namespace

std::unique_ptr<Seat> MakeSeat() { return std::make_unique<MemorySeat>(); }

}  // namespace qvr::testing
