#include "mastercam/common/macro_manager.h"

#include <algorithm>

#include "mastercam/common/join.h"
#include "mastercam/common/target_dialog.h"

namespace qvr::mastercam {
namespace {

using ui::Kind;
using Paths = std::vector<std::string>;

enum : ui::ControlId {
  kTakeOver = 19010,
  kMacros = 19011,
  kContent = 19013,
  kMacrosLabel = 19014,
  kContentLabel = 19015,
  kChosenLabel = 19016,
  kChosen = 19017,
  kDelete = 19019,
  kDeleteAll = 19020,
  kEncode = 19021,
  kPreview = 19022,
  kUp = 19023,
  kDown = 19024,
  kHostEditor = 19026,
};

// How the manager goes on after what the user has asked of it.
enum class Step { kStaysOpen, kCloses, kLibraryMissing };

Step StepAfterFailure(const FetchedRows& program) {
  return program.library_missing ? Step::kLibraryMissing : Step::kStaysOpen;
}

// Only sub-folders whose own names end in the extension are searched.
void ListFiles(FileSystem& files, const std::string& folder, std::string_view extension,
               Paths& paths) {
  for (const FolderEntry& entry : files.List(folder)) {
    if (!EqualsIgnoringCase(Right(entry.name, extension.size()), extension)) continue;
    const std::string path = AddTrailingBackslash(folder) + entry.name;
    if (entry.is_folder) {
      ListFiles(files, path, extension, paths);
    } else {
      paths.push_back(path);
    }
  }
}

class DLG_Verwalten final : public ui::Dialog {
 public:
  explicit DLG_Verwalten(const Addin& addin) : addin_(addin) {}

  bool library_missing() const { return library_missing_; }

  ui::Description Describe() const override {
    const auto text = [&](Slot slot) { return addin_.Text(slot); };
    const Bitmaps arrows = addin_.description().bitmaps;
    // clang-format off
    return {19003, text(slot::kManagerTitle), {640, 300}, ui::Font::kFixedPitch, {
        {Kind::kLabel,    kMacrosLabel,  {  7,   5, 240,   9}, text(slot::kMacroList)},
        {Kind::kListBox,  kMacros,       {  7,  16, 240,  90}},
        {Kind::kButton,   kTakeOver,     {254,  16,  66,  14}, text(slot::kTakeOver)},
        {Kind::kButton,   kDelete,       {254,  74,  66,  14}, text(slot::kDeleteMacro)},
        {Kind::kButton,   kDeleteAll,    {254,  92,  66,  14}, text(slot::kDeleteAll)},
        {Kind::kLabel,    kChosenLabel,  {327,   5, 240,   9}, text(slot::kChosenMacros)},
        {Kind::kListView, kChosen,       {327,  16, 240,  90}},
        {Kind::kButton,   kUp,           {573,  16,  30,  14}, text(slot::kUp),   ui::kDisabled, 0, arrows.up},
        {Kind::kButton,   kDown,         {573,  34,  30,  14}, text(slot::kDown), ui::kDisabled, 0, arrows.down},
        {Kind::kLabel,    kContentLabel, {  7, 112, 240,   9}, text(slot::kMacroContent)},
        {Kind::kListBox,  kContent,      {  7, 123, 560, 170}},
        {Kind::kButton,   kPreview,      {573, 123,  60,  14}, text(slot::kPreview)},
        {Kind::kButton,   kEncode,       {573, 141,  60,  14}, text(slot::kEncode)},
        {Kind::kButton,   kHostEditor,   {573, 159,  60,  14}, text(slot::kHostEditor)},
        {Kind::kButton,   ui::kOk,       {573, 279,  60,  14}, text(slot::kClose)},
    }};
    // clang-format on
  }

  void OnOpen(ui::Window& window) override {
    window.Enable(kHostEditor, addin_.files().IsFile(EditPath(addin_.names().host_editor)));
    FillMacroList(window);
  }

  void OnChoice(ui::Window& window, ui::ControlId id) override {
    if (id == kMacros) {
      window.Enable(kDelete, true);
      ShowMacro(window, *window.SelectedItem(kMacros));
    } else if (id == kChosen) {
      const size_t index = *window.Selection(kChosen);
      window.Enable(kUp, index > 0);
      window.Enable(kDown, index + 1 < chosen_.size());
    }
  }

  void OnDoubleClick(ui::Window& window, ui::ControlId id) override {
    if (id == kMacros) {
      TakeOver(window);
    } else if (id == kChosen) {
      std::erase(chosen_, *window.SelectedItem(kChosen));
      ShowChosen(window);
    }
  }

  void OnClick(ui::Window& window, ui::ControlId id) override {
    switch (id) {
      case kTakeOver:
        return TakeOver(window);
      case kDelete:
        if (const auto path = window.SelectedItem(kMacros)) Delete(window, {*path});
        return;
      case kDeleteAll:
        return Delete(window, window.Items(kMacros));
      case kUp:
        return Move(window, -1);
      case kDown:
        return Move(window, +1);
      case kPreview:
        return Preview(window);
      case kEncode:
        return Take(window, Encode());
      case kHostEditor:
        return Take(window, OpenInHostEditor());
    }
  }

 private:
  void FillMacroList(ui::Window& window) const {
    Paths macros;
    ListFiles(addin_.files(), addin_.names().MacroFolder(), addin_.names().macro_extension, macros);
    window.SetItems(kMacros, macros);
    window.Enable(kDelete, false);
  }

  void ShowMacro(ui::Window& window, const std::string& path) const {
    const std::optional<std::string> file = addin_.files().Read(path);
    if (!file) return;
    const std::vector<std::string_view> lines = SplitLines(*file);
    window.SetItems(kContent, DisplaysOf({lines.begin(), lines.end()}));
  }

  void ShowChosen(ui::Window& window) const {
    window.SetItems(kChosen, chosen_);
    window.Enable(kUp, false);
    window.Enable(kDown, false);
  }

  void TakeOver(ui::Window& window) {
    const std::optional<std::string> path = window.SelectedItem(kMacros);
    if (!path || std::ranges::count(chosen_, *path) > 0) return;
    chosen_.push_back(*path);
    // An entry that the user has clicked can still be moved.
    const std::optional<size_t> clicked = window.Selection(kChosen);
    window.SetItems(kChosen, chosen_);
    window.Select(kChosen, clicked);
  }

  void Move(ui::Window& window, int step) {
    const std::optional<size_t> index = window.Selection(kChosen);
    if (index && *index + step < chosen_.size()) std::swap(chosen_[*index], chosen_[*index + step]);
    // A button that is disabled while it has the focus leaves the keyboard without effect.
    window.Focus(kChosen);
    ShowChosen(window);
  }

  void Delete(ui::Window& window, const Paths& paths) {
    std::string failures;
    for (const std::string& path : paths) {
      if (addin_.files().Remove(path) != Error::kNone) {
        failures += Join({failures.empty() ? "" : "\n", kCannotDelete, path});
      }
      if (!addin_.files().IsFile(path)) std::erase(chosen_, path);
    }
    window.Focus(kMacros);
    OnOpen(window);
    ShowChosen(window);
    window.SetItems(kContent, {});
    if (!failures.empty()) addin_.desktop().ShowMessage(failures);
  }

  // A missing library closes the manager as on Cancel.
  void Take(ui::Window& window, Step step) {
    if (step == Step::kStaysOpen) return;
    library_missing_ = step == Step::kLibraryMissing;
    window.Close(library_missing_ ? ui::Outcome::kCancel : ui::Outcome::kOk);
  }

  void Preview(ui::Window& window) {
    const FetchedRows program = JoinMacroProgram(addin_, chosen_);
    if (program.library_missing) return Take(window, Step::kLibraryMissing);
    window.SetItems(kContent, DisplaysOf(program.rows.value_or(Rows())));
  }

  Step Encode() const {
    const FetchedRows program = JoinMacroProgram(addin_, chosen_);
    if (!program.rows) return StepAfterFailure(program);
    DLG_DateiSchreiben target(addin_);
    if (addin_.desktop().Run(target) != ui::Outcome::kOk) return Step::kStaysOpen;
    switch (addin_.CallBinStart(BlockTextOf(*program.rows), target.path())) {
      case Written::kLibraryMissing:
        return Step::kLibraryMissing;
      case Written::kNothing:
        addin_.TellOfFile(kCannotWrite, target.path());
        return Step::kStaysOpen;
      case Written::kFile:
        break;
    }
    const Converter* converter = target.converter();
    if (converter && !addin_.CallConverter(*converter, target.path())) return Step::kLibraryMissing;
    return Step::kCloses;
  }

  Step OpenInHostEditor() const {
    const FetchedRows program = JoinMacroProgram(addin_, chosen_);
    if (!program.rows) return StepAfterFailure(program);
    const std::string text_path = WorkFilePath(addin_.names().host_editor_text);
    if (addin_.files().Replace(text_path, WithCrLf(BlockTextOf(*program.rows))) != Error::kNone) {
      addin_.TellOfFile(kCannotWrite, text_path);
      return Step::kStaysOpen;
    }
    const std::string editor = QvrPath(Join({"EDIT\\", addin_.names().host_editor}));
    if (addin_.loader().Start(Join({editor, " \"", text_path, "\""}))) return Step::kCloses;
    addin_.TellOfFile(kCannotStart, editor);
    return Step::kStaysOpen;
  }

  const Addin& addin_;
  Paths chosen_;
  bool library_missing_ = false;
};

}  // namespace

bool ManageMacros(const Addin& addin) {
  DLG_Verwalten manager(addin);
  addin.desktop().Run(manager);
  return !manager.library_missing();
}

}  // namespace qvr::mastercam
