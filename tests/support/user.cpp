/*
 * Plays the user's part on a Seat and keeps a copy of the screen that results. Actions check what
 * they need against that copy and throw if it is not met, then pass the step to the seat and call
 * Look for the new screen. Queries read the copy alone, so a step without Look would leave them
 * out of date. Look also rethrows, on the test's thread, what the program threw on its own.
 */
#include "tests/support/user.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/text.h"

namespace qvr::testing {
namespace {

using ui::ControlId;
using ui::Key;

[[noreturn]] void Fail(ControlId id, std::string_view what) {
  throw std::runtime_error(Join({"control ", std::to_string(id), " ", what}));
}

Key KeyFor(char character) {
  switch (character) {
    case '.':
      return Key::kPeriod;
    case ',':
      return Key::kComma;
    case '-':
      return Key::kMinus;
    default:
      // Letters and digits have their capital character as key value: 'a' gives 'A', which is 65.
      return static_cast<Key>(ToUpper({&character, 1})[0]);
  }
}

}  // namespace

void User::Start(std::function<void()> program) {
  // The seat can take a new program only when the last one has returned.
  CloseAll();
  seat_->Start([this, program = std::move(program)] {
    try {
      program();
    } catch (...) {
      program_failure_ = std::current_exception();
    }
  });
  Look();
}

void User::CloseAll() noexcept {
  // Cancelling one dialog uncovers the next, hence the loop. It asks the seat directly, as
  // User::Look may throw, which would terminate a noexcept function.
  for (; screen_; screen_ = seat_->Look()) seat_->CloseWindow();
}

const Screen& User::screen() const {
  if (!screen_) throw std::runtime_error("no dialog is open");
  return *screen_;
}

std::vector<ControlId> User::TabOrder() const {
  std::vector<ControlId> ids;
  for (const ControlState& control : screen().controls) ids.push_back(control.id);
  return ids;
}

bool User::Has(ControlId id) const {
  const std::vector<ControlId> ids = TabOrder();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

const ControlState& User::Control(ControlId id) const {
  if (screen().message) Fail(id, "is covered by the message: " + *screen().message);
  for (const ControlState& control : screen().controls) {
    if (control.id == id) return control;
  }
  Fail(id, "is not in the dialog " + Title());
}

void User::Focus(ControlId id) {
  RequireUsable(id);
  seat_->Focus(id);
  Look();
}

void User::Click(ControlId id) {
  RequireUsable(id);
  seat_->Click(id);
  Look();
}

void User::CloseWindow() {
  // Called for its check: it throws if no dialog is open.
  screen();
  seat_->CloseWindow();
  Look();
}

void User::ChooseRow(ControlId id, size_t index) {
  Focus(id);
  // Checked after Focus, since the dialog may change its items on gaining the focus.
  if (index >= Control(id).items.size()) Fail(id, "has no row " + std::to_string(index));
  seat_->Choose(id, index);
  Look();
}

void User::Choose(ControlId id, std::string_view item) {
  const std::vector<std::string> items = Items(id);
  const auto found = std::find(items.begin(), items.end(), item);
  if (found == items.end()) Fail(id, Join({"has no item '", item, "'"}));
  ChooseRow(id, found - items.begin());
}

void User::DoubleClickRow(ControlId id, size_t index) {
  ChooseRow(id, index);
  seat_->DoubleClick(id);
  Look();
}

void User::Enter(ControlId id, const std::string& text) {
  Focus(id);
  if (Control(id).read_only) Fail(id, "takes no typing");
  seat_->Paste(id, text);
  Look();
}

void User::Type(ControlId id, std::string_view characters) {
  // Also gives the control the focus, which is where the keys below go.
  Enter(id, "");
  for (const char character : characters) seat_->Press(KeyFor(character));
  Look();
}

void User::Press(Key key) {
  screen();
  seat_->Press(key);
  Look();
}

std::string User::ConfirmMessage() {
  // A copy, because CloseWindow replaces the screen.
  const std::optional<std::string> message = screen().message;
  if (!message) throw std::runtime_error("no message is shown, but the dialog " + Title());
  CloseWindow();
  return *message;
}

const FileDialogState& User::FileDialog() const {
  if (!screen().file_dialog) throw std::runtime_error("no file dialog is open, but " + Title());
  return *screen().file_dialog;
}

void User::NameFile(const std::string& name) {
  FileDialog();
  seat_->NameFile(name);
  Look();
}

void User::RequireUsable(ControlId id) const {
  if (!IsEnabled(id)) Fail(id, "is disabled");
  if (!IsVisible(id)) Fail(id, "is hidden");
}

void User::Look() {
  screen_ = seat_->Look();
  // Cleared as it is thrown, so a failure is reported once.
  if (program_failure_) std::rethrow_exception(std::exchange(program_failure_, nullptr));
}

}  // namespace qvr::testing
