#include "blocks/common/chooser.h"

#include "blocks/common/captions.h"

namespace qvr::blocks {
namespace {

using ui::Kind;

constexpr int kDialogWidth = 685;
constexpr int kMargin = 7;
constexpr int kGroupHeight = 34;
constexpr int kGroupPitch = 45;
constexpr int kFooterHeight = 20;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kButtonPitch = 55;
constexpr int kButtonIndent = 8;  // from the left of its group
constexpr int kButtonDrop = 13;   // from the top of its group, to clear the caption

class DLG_Bausteine final : public ui::Dialog {
 public:
  DLG_Bausteine(const Chooser& chooser, const Texts& texts, Caller caller)
      : chooser_(chooser), texts_(texts), caller_(caller) {}

  ui::Description Describe() const override {
    const int height = static_cast<int>(chooser_.groups.size()) * kGroupPitch + kFooterHeight;
    ui::Description dialog = {chooser_.dialog_id,
                              Translate(caption::kChooserTitle),
                              {kDialogWidth, height},
                              ui::Font::kProportional};
    int top = kMargin;
    for (const ButtonGroup& group : chooser_.groups) {
      AddGroup(dialog.controls, group, top);
      top += kGroupPitch;
    }
    const ui::Rect corner = {kDialogWidth - kMargin - kButtonWidth, height - kFooterHeight,
                             kButtonWidth, kButtonHeight};
    dialog.controls.push_back({Kind::kButton, ui::kCancel, corner, "Cancel"});
    return dialog;
  }

  void OnClick(ui::Window& window, ui::ControlId id) override {
    for (const ButtonGroup& group : chooser_.groups) {
      for (const Button& button : group.buttons) {
        if (button.id != id) continue;
        choice_ = button.unit_code;
        return window.Close(ui::Outcome::kOk);
      }
    }
  }

  std::optional<std::string_view> choice() const { return choice_; }

 private:
  std::string Translate(Caption caption) const { return std::string(texts_[caption]); }

  void AddGroup(std::vector<ui::Control>& controls, const ButtonGroup& group, int top) const {
    const ui::Rect frame = {kMargin, top, kDialogWidth - 2 * kMargin, kGroupHeight};
    controls.push_back({Kind::kGroupBox, group.id, frame, Translate(group.caption)});

    ui::Rect place = {frame.x + kButtonIndent, top + kButtonDrop, kButtonWidth, kButtonHeight};
    for (const Button& button : group.buttons) {
      controls.push_back({Kind::kButton, button.id, place, Translate(button.caption),
                          Includes(button.audience, caller_) ? ui::kPlain : ui::kDisabled});
      place.x += kButtonPitch;
    }
  }

  const Chooser& chooser_;
  const Texts& texts_;
  Caller caller_;
  std::optional<std::string_view> choice_;
};

}  // namespace

std::optional<std::string_view> ChooseUnit(ui::Desktop& desktop, const Chooser& chooser,
                                           const Texts& texts, Caller caller) {
  DLG_Bausteine dialog(chooser, texts, caller);
  desktop.Run(dialog);
  return dialog.choice();
}

}  // namespace qvr::blocks
