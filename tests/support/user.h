#pragma once

#include <exception>

#include "tests/support/seat.h"

namespace qvr::testing {

// Works the dialogs of a program, one step after another, as a person would. Everything refers to
// the topmost dialog. What a person could not do, such as click a disabled button, throws.
//
//   user.Start([&] { result = EditBlock(user.desktop(), block); });
//   user.ChooseRow(kLineList, 2);
//   user.Enter(3023, "12.5");
//   user.Ok();
class User {
 public:
  User() : seat_(MakeSeat()) {}
  ~User() { CloseAll(); }

  // For the program to show its dialogs on. A DLL brings its own.
  ui::Desktop& desktop() { return seat_->desktop(); }

  // Runs the program until it waits for the user or returns.
  void Start(std::function<void()> program);
  bool ProgramHasReturned() const { return !screen_; }

  // Cancels whatever is open. Call it before anything that the program uses is destroyed.
  void CloseAll() noexcept;

  const Screen& screen() const;
  int DialogId() const { return screen().dialog_id; }
  std::string Title() const { return screen().title; }
  ui::ControlId Focused() const { return screen().focus; }
  std::vector<ui::ControlId> TabOrder() const;

  bool Has(ui::ControlId id) const;
  const ControlState& Control(ui::ControlId id) const;
  std::string Text(ui::ControlId id) const { return Control(id).text; }
  bool IsEnabled(ui::ControlId id) const { return Control(id).enabled; }
  bool IsVisible(ui::ControlId id) const { return Control(id).visible; }
  bool IsChecked(ui::ControlId id) const { return Control(id).checked; }
  std::vector<std::string> Items(ui::ControlId id) const { return Control(id).items; }

  void Focus(ui::ControlId id);
  void Click(ui::ControlId id);
  void Ok() { Click(ui::kOk); }
  void Cancel() { Click(ui::kCancel); }
  void CloseWindow();

  void ChooseRow(ui::ControlId id, size_t index);
  void Choose(ui::ControlId id, std::string_view item);
  void DoubleClickRow(ui::ControlId id, size_t index);

  // Replaces the control's text, whatever keys the dialog refuses.
  void Enter(ui::ControlId id, const std::string& text);

  // Empties the control, then presses the keys for digits, small letters and ".,-".
  void Type(ui::ControlId id, std::string_view characters);
  void Press(ui::Key key);

  // Confirms the message box that is open, and returns its text.
  std::string ConfirmMessage();

  // The file dialog that is open. CloseWindow cancels it.
  const FileDialogState& FileDialog() const;
  void NameFile(const std::string& name);

 private:
  void RequireUsable(ui::ControlId id) const;
  void Look();

  std::unique_ptr<Seat> seat_;
  std::optional<Screen> screen_;
  std::exception_ptr program_failure_;
};

}  // namespace qvr::testing
