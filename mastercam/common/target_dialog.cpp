/*
 * Lets the user choose a machine, a program name and, where the control has converters, a format,
 * and builds the target path from them. The chosen machine only fills the read-only directory
 * field, and OnOk reads the directory back from there. The path and the converter are set only
 * after the name and the directory have passed their checks.
 */
#include "mastercam/common/target_dialog.h"

#include <algorithm>

namespace qvr::mastercam {
namespace {

using ui::Kind;

enum : ui::ControlId {
  kFirstFormat = 15000,
  kMachines = 19013,
  kProgramName = 19027,
  kDirectory = 19029,
};

// Windows takes these names for devices, whatever extension follows.
bool IsDeviceName(std::string_view name) {
  // The part before the first dot decides, so "NUL.TXT" is a device as well. The name must come in
  // upper case, as OnOk passes it.
  const std::string_view stem = Trim(Left(name, name.find('.')));
  // "COM5" is a port, but "COM10" is too long for one and "COM0" has no digit from the list.
  const bool is_port = stem.size() == 4 && IsOneOf(Left(stem, 3), {"COM", "LPT"}) &&
                       stem.find_first_of("123456789¹²³") == 3;
  return is_port || IsOneOf(stem, {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"});
}

// The name must give a plain file in the machine's own directory.
bool IsProgramName(std::string_view name) {
  // The parameter is unsigned because a letter beyond ASCII can be negative as a plain char, and
  // would then count as a control character.
  const auto is_control = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  return !Trim(name).empty() && name.find_first_of("\\/:*?\"<>|") == std::string_view::npos &&
         std::ranges::none_of(name, is_control) && !IsDeviceName(name);
}

}  // namespace

DLG_DateiSchreiben::DLG_DateiSchreiben(const Addin& addin)
    : addin_(addin),
      converters_(addin.description().libraries.converters),
      machines_(ReadMachineList(addin.files(), std::string(addin.names().machine_list))) {}

ui::Description DLG_DateiSchreiben::Describe() const {
  // The format box takes the strip from y = 67 to 92. With it, the machine list ends at 63 instead
  // of 75, and the directory field moves from 81 to 97.
  const int height = converters_.empty() ? 100 : 116;
  const int list_height = converters_.empty() ? 68 : 56;
  // clang-format off
  std::vector<ui::Control> controls = {
      {Kind::kListBox, kMachines,    {  7,  7, 96, list_height}},
      {Kind::kEdit,    kProgramName, {109,  7, 50, 12}, "4711"},
      {Kind::kButton,  ui::kOk,      {109, 31, 50, 14}, "OK"},
      {Kind::kButton,  ui::kCancel,  {109, 49, 50, 14}, "Cancel"},
  };
  // clang-format on
  if (!converters_.empty()) {
    controls.push_back({Kind::kGroupBox, ui::kUnnamed, {7, 67, 152, 25}, "Format"});
  }
  for (int i = 0; i < std::ssize(converters_); ++i) {
    // The buttons start at x = 13 and 85, and the second ends at 153, inside the box that ends at
    // 159. A third would start at 157 and stick out. OnOk finds the converter again by the
    // distance of the id from kFirstFormat.
    controls.push_back({Kind::kRadioButton,
                        kFirstFormat + i,
                        {13 + 72 * i, 78, 68, 10},
                        std::string(converters_[i].caption)});
  }
  controls.push_back(
      {Kind::kEdit, kDirectory, {7, height - 19, 152, 12}, "", ui::kDisabled | ui::kReadOnly});
  return {19007, addin_.Text(slot::kTargetTitle), {166, height}, ui::Font::kFixedPitch, controls};
}

void DLG_DateiSchreiben::OnOpen(ui::Window& window) {
  if (!converters_.empty()) window.Check(kFirstFormat, true);
  std::vector<std::string> names;
  for (const Machine& machine : machines_) names.push_back(machine.name);
  window.SetItems(kMachines, names);
  if (machines_.empty()) return;
  window.Select(kMachines, 0);
  // Shows the directory of the first machine before the user has chosen anything.
  OnChoice(window, kMachines);
}

void DLG_DateiSchreiben::OnChoice(ui::Window& window, ui::ControlId) {
  // Items stand in the order of machines_, so the selected index is also the machine's. An item
  // must be selected here.
  window.SetText(kDirectory, machines_.at(*window.Selection(kMachines)).directory);
}

void DLG_DateiSchreiben::OnOk(ui::Window& window) {
  const std::string name = ToUpper(window.Text(kProgramName));
  if (!IsProgramName(name)) {
    addin_.desktop().ShowMessage(kInvalidProgramName);
    return window.Focus(kProgramName);
  }

  const std::string directory = window.Text(kDirectory);
  if (!addin_.files().IsFolder(directory)) {
    const std::string message = addin_.description().texts.translates_folder_message
                                    ? addin_.Text(slot::kFolderMissing)
                                    : std::string(kGermanFolderMissing);
    addin_.desktop().ShowMessage(Substitute(message, {addin_.names().machine_list, directory}));
    // The user cannot mend the directory in this dialog, so it closes, whereas a bad name only
    // returns the focus to its field.
    return window.Close(ui::Outcome::kCancel);
  }

  path_ = Join({AddTrailingBackslash(directory), name, addin_.names().target_extension});
  for (int i = 0; i < std::ssize(converters_); ++i) {
    if (window.IsChecked(kFirstFormat + i)) converter_ = &converters_[i];
  }
  window.Close(ui::Outcome::kOk);
}

}  // namespace qvr::mastercam
