/*
 * Shows a list of workpiece materials and returns the chosen name. The names come from a control's
 * file or, failing that, from a built-in list; they are loaded when the dialog opens. OK stores
 * the choice in result_, which AskForMaterial reads once the dialog has closed.
 */
#include "editor/common/value_list.h"

#include "editor/common/editor.h"
#include "editor/common/input.h"

namespace qvr::editor {
namespace {

using ui::Kind;

NameList LoadMaterials(FileSystem& files, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    if (!files.IsFile(path)) continue;
    if (const std::optional<std::string> file = files.Read(path)) return ReadMaterialData(*file);
    // Only the first path that exists is tried. If that file cannot be read, the built-in names
    // are used and not those of a later path.
    break;
  }
  return {"GG25", "GGG45", "C45", "15CrMo5", "X22Cr17", "AlMg2.5", "ST50", "G-ALMG5"};
}

class DLG_Liste final : public ui::Dialog {
 public:
  explicit DLG_Liste(Session& session) : session_(session), form_(session.editor.value_list) {}

  const std::string& result() const { return result_; }

  // The box for a value typed by hand stays hidden: a control knows only the materials it lists.
  ui::Description Describe() const override {
    const std::string title = Join({session_.TextOf(Text(1480)), form_.title_suffix});
    // clang-format off
    return {form_.dialog, title, {120, 140}, ui::Font::kFixedPitch, {
        {Kind::kListBox, form_.list,        {10, 10, 100, 65}},
        {Kind::kLabel,   4226,              {10, 85, 40, 9},   session_.TextOf(Text(1481)), ui::kHidden},
        {Kind::kEdit,    form_.typed_value, {55, 83, 55, 13},  "", ui::kHidden},
        {Kind::kButton,  ui::kOk,           {7, 119, 50, 14},  "OK"},
        {Kind::kButton,  ui::kCancel,       {63, 119, 50, 14}, "Cancel"},
    }};
    // clang-format on
  }

  void OnOpen(ui::Window& window) override {
    window.SetItems(form_.list, LoadMaterials(session_.platform.files, form_.material_files));
  }

  void OnOk(ui::Window& window) override {
    const std::string typed = window.Text(form_.typed_value);
    // An empty box or a "0" means that nothing was typed, so the selection in the list counts.
    const std::optional<std::string> chosen =
        IsOneOf(typed, {"", "0"}) ? window.SelectedItem(form_.list) : typed;
    // With nothing selected the dialog stays open and result_ is unchanged.
    if (!chosen) return window.Beep();
    result_ = *chosen;
    window.Close(ui::Outcome::kOk);
  }

  // The qualification is needed, as the member hides the free function of the same name.
  ui::Key FilterKey(ui::Key key) const override { return editor::FilterKey(key, kUnsigned, false); }

 private:
  Session& session_;
  const ValueListForm& form_;
  std::string result_;
};

}  // namespace

NameList ReadMaterialData(std::string_view file) {
  constexpr size_t kFirstName = 1452;
  constexpr size_t kNameSize = 8;
  // There are always sixteen entries, and unused ones stay as empty strings, so a name's position
  // in the list is its slot in the file.
  NameList names(16);
  for (size_t i = 0; i < names.size(); ++i) {
    std::string_view name = Mid(file, kFirstName + i * kNameSize, kNameSize);
    // Zero bytes may stand before the name as well as after it: two zeros, "C45" and three zeros
    // give "C45". A name that fills all eight bytes has no zero at its end and is taken whole.
    name = Mid(name, name.find_first_not_of('\0'));
    names[i] = Left(name, name.find('\0'));
    // A line end in a damaged file would split the program line that takes the name.
    std::erase_if(names[i], [](char c) { return c == '\n' || c == '\r'; });
  }
  return names;
}

std::optional<std::string> AskForMaterial(Session& session) {
  DLG_Liste dialog(session);
  if (session.platform.desktop.Run(dialog) != ui::Outcome::kOk) return std::nullopt;
  return dialog.result();
}

}  // namespace qvr::editor
