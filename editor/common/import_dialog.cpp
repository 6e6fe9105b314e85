#include "editor/common/import_dialog.h"

#include "core/configuration.h"
#include "editor/common/editor.h"

namespace qvr::editor {
namespace {

using ui::Kind;

class DLG_Import final : public ui::Dialog {
 public:
  DLG_Import(Session& session, const std::string& file_name, Text if_missing)
      : session_(session),
        files_(session.platform.files),
        file_name_(file_name),
        if_missing_(if_missing),
        machines_(ReadMachineList(files_, session.editor.data.machine_list)) {}

  ui::Description Describe() const override {
    // clang-format off
    return {11002, session_.TextOf(Text(1476)), {185, 100}, ui::Font::kFixedPitch, {
        {Kind::kListBox, kMachines,   {7, 7, 115, 68},   "", ui::kSorted},
        {Kind::kButton,  ui::kOk,     {128, 7, 50, 14},  "OK"},
        {Kind::kButton,  ui::kCancel, {128, 24, 50, 14}, "Cancel"},
        {Kind::kEdit,    kSource,     {7, 80, 171, 13},  "", ui::kReadOnly},
    }};
    // clang-format on
  }

  void OnOpen(ui::Window& window) override {
    if (machines_.empty()) return;
    NameList names;
    for (const Machine& machine : machines_) names.push_back(machine.name);
    window.SetItems(kMachines, names);
    window.Select(kMachines, 0);
    OnChoice(window, kMachines);
  }

  void OnChoice(ui::Window& window, ui::ControlId) override {
    const std::optional<std::string> name = window.SelectedItem(kMachines);
    for (const Machine& machine : machines_) {
      if (machine.name == name) source_ = machine.directory + file_name_;
    }
    window.SetText(kSource, source_);
  }

  void OnOk(ui::Window& window) override {
    if (!files_.IsFile(source_)) {
      session_.ShowMessage(if_missing_);
    } else if (!Copy()) {
      session_.ShowMessage(Text(1477));
    }
    window.Close(ui::Outcome::kOk);
  }

 private:
  enum : ui::ControlId { kSource = 21006, kMachines = 21007 };

  bool Copy() {
    const std::optional<std::string> bytes = files_.Read(source_);
    return bytes &&
           files_.Replace(session_.editor.data.folder + file_name_, *bytes) == Error::kNone;
  }

  Session& session_;
  FileSystem& files_;
  const std::string& file_name_;
  const Text if_missing_;
  const MachineList machines_;
  std::string source_;
};

}  // namespace

void ImportFile(Session& session, const std::string& file_name, Text if_missing) {
  DLG_Import dialog(session, file_name, if_missing);
  session.platform.desktop.Run(dialog);
}

void RemoveImportedFile(Session& session, const std::string& file_name) {
  if (session.platform.files.Remove(session.editor.data.folder + file_name) != Error::kNone) {
    session.ShowMessage(Text(1464));
  }
}

}  // namespace qvr::editor
