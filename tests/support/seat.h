// The place from which a User works a desktop. There are two: on Linux the desktop is in memory, on
// Windows it is the real one, worked through window messages. The same tests run on both.
#pragma once

#include <functional>
#include <memory>

#include "ui/dialog.h"

namespace qvr::testing {

struct ControlState {
  ui::Kind kind;
  ui::ControlId id;
  std::string text;
  bool enabled = true;
  bool visible = true;
  bool read_only = false;
  bool checked = false;
  std::vector<std::string> items;
  std::optional<size_t> selection;
};

struct FileDialogState {
  std::string name;
  std::string file_type;  // the filter's first description
};

// The topmost dialog, file dialog or message box.
struct Screen {
  int dialog_id = 0;
  std::string title;
  std::vector<ControlState> controls;  // in tab order
  ui::ControlId focus = ui::kNoControl;
  std::optional<std::string> message;  // set for a message box
  std::optional<FileDialogState> file_dialog;
};

// The program under test has a thread of its own, as its dialogs are modal. Each call here returns
// when that thread waits for the user again, so the two never run at once.
class Seat {
 public:
  virtual ~Seat() = default;

  virtual ui::Desktop& desktop() = 0;

  virtual void Start(std::function<void()> program) = 0;

  // Empty once the program has returned.
  virtual std::optional<Screen> Look() = 0;

  virtual void Focus(ui::ControlId id) = 0;
  virtual void Click(ui::ControlId id) = 0;
  virtual void Choose(ui::ControlId id, size_t index) = 0;
  // The second click on the item that is selected.
  virtual void DoubleClick(ui::ControlId id) = 0;
  // Types a name into the file dialog and confirms it.
  virtual void NameFile(const std::string& name) = 0;
  // Replaces a control's text as pasting does: within its limit, and past the key filter.
  virtual void Paste(ui::ControlId id, const std::string& text) = 0;
  virtual void Press(ui::Key key) = 0;
  virtual void CloseWindow() = 0;
};

std::unique_ptr<Seat> MakeSeat();

}  // namespace qvr::testing
