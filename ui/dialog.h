// How a dialog behaves. A Dialog is told of events and sets the state of its Window's controls; a
// Desktop makes the window and decides nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/description.h"
#include "ui/key.h"

namespace qvr::ui {

enum class Outcome { kOk, kCancel };

// An open dialog. Of the changes made here, only Focus raises an event.
class Window {
 public:
  virtual ~Window() = default;

  virtual std::string Text(ControlId id) const = 0;
  virtual void SetText(ControlId id, std::string_view text) = 0;

  virtual bool IsEnabled(ControlId id) const = 0;
  virtual void Enable(ControlId id, bool enabled) = 0;
  virtual void Show(ControlId id, bool visible) = 0;

  // Checking a radio button leaves the rest of its group alone; see CheckOneOf.
  virtual bool IsChecked(ControlId id) const = 0;
  virtual void Check(ControlId id, bool checked) = 0;

  // The items of a combo box or a list, in the order shown. Setting them clears the selection.
  virtual std::vector<std::string> Items(ControlId id) const = 0;
  virtual void SetItems(ControlId id, const std::vector<std::string>& items) = 0;

  // A combo box shows the item that is selected, or no text at all.
  virtual std::optional<size_t> Selection(ControlId id) const = 0;
  virtual void Select(ControlId id, std::optional<size_t> index) = 0;

  virtual void Focus(ControlId id) = 0;
  virtual void Beep() = 0;

  // Runs the action once the present event is over and the dialog is on the screen.
  virtual void Later(std::function<void()> action) = 0;

  virtual void Close(Outcome outcome) = 0;

  std::optional<std::string> SelectedItem(ControlId id) const;
  void CheckOneOf(ControlId first, ControlId last, ControlId checked);
};

class Dialog {
 public:
  virtual ~Dialog() = default;

  virtual Description Describe() const = 0;

  // The controls exist, and none has the focus yet.
  virtual void OnOpen(Window&) {}

  // An edit or a combo box has got the focus; also when it returns from a dialog opened on top.
  virtual void OnFocus(Window&, ControlId) {}

  // The user has picked an item of a combo box or a list, maybe the one that was selected before.
  virtual void OnChoice(Window&, ControlId) {}

  // The user has double-clicked the selected item of a list.
  virtual void OnDoubleClick(Window&, ControlId) {}

  // A button, radio button or check box other than OK and Cancel.
  virtual void OnClick(Window&, ControlId) {}

  virtual void OnOk(Window& window) { window.Close(Outcome::kOk); }

  // Sees each key before any control does, and returns the key to act on, or Key::kNone.
  virtual Key FilterKey(Key key) const { return key; }
};

struct FileQuestion {
  enum Purpose { kOpen, kSave };

  Purpose purpose;
  std::string filter;  // pairs of a description and a pattern: "Texte (*.txt)|*.txt|"
  std::string folder;
  std::string proposed_name;
};

// Everything here is modal: it returns when the user has closed what it showed.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // An exception from one of the dialog's handlers closes it and comes out of this call.
  virtual Outcome Run(Dialog& dialog) = 0;

  virtual void ShowMessage(std::string_view text) = 0;

  // The full path that the user has named, whether or not there is such a file; empty on Cancel.
  virtual std::optional<std::string> AskForFile(const FileQuestion& question) = 0;
};

}  // namespace qvr::ui
