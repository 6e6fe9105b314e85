// Where the controls of a line dialog stand: captions over a row of fields, and the rest below.

#include <algorithm>
#include <map>

#include "editor/common/line_dialog.h"

namespace qvr::editor {
namespace {

using ui::Control;
using ui::Kind;
using ui::Rect;
using Controls = std::vector<Control>;

constexpr int kMargin = 15;
constexpr int kGap = 5;
constexpr int kCaptionY = 15;
constexpr int kValueY = 30;
constexpr int kToolListY = 45;
constexpr int kBoxHeight = 13;
// The height given for a combo box includes its dropped list, so it is more than the 13 that the
// box takes in the row.
constexpr int kDroppedHeight = 60;
constexpr int kCharacterWidth = 4;
constexpr ui::Size kButton = {50, 14};

// Works through the fields once and sorts their controls into three lists: those that take input,
// captions and displays. Joined in that order, they give the default tab order. Placing a field
// moves next_x_ on, so one Arranger serves for one Arrange().
class Arranger {
 public:
  Arranger(const LineDialog& dialog, const Texts& texts) : dialog_(dialog), texts_(texts) {}

  Controls Arrange() {
    // Separate passes put the whole row before the tool lists, and those before the buttons,
    // whatever their order in the table.
    for (const Field& field : dialog_.fields) {
      if (field.IsInRow()) AddToRow(field);
    }
    for (const Field& field : dialog_.fields) {
      if (field.kind == Field::kTools) AddToolList(field);
    }
    for (const Field& field : dialog_.fields) {
      if (!field.buttons.empty()) AddButtons(field);
    }
    // These come after all other inputs, so what follows Cancel is captions and displays only,
    // until LayOut moves controls.
    AddOkAndCancel();
    if (dialog_.hint_box) displays_.push_back(*dialog_.hint_box);

    Controls controls = inputs_;
    controls.insert(controls.end(), captions_.begin(), captions_.end());
    controls.insert(controls.end(), displays_.begin(), displays_.end());
    return controls;
  }

 private:
  // A dialog 70 high has its last row at 50.
  int LastRowY() const { return dialog_.size.height - 20; }

  Rect PlaceInRow(const Field& field) {
    // A field that lies over another takes the same place and uses up no room. The other one must
    // come earlier in the table, or at() throws.
    if (field.over != kNoField) return row_.at(field.over);
    // Without a place or width of their own, fields of more than one column stand at 15, 65, 115:
    // 45 wide with a gap of 5.
    const Rect rect = {field.at ? field.at->x : next_x_, kValueY,
                       field.width.value_or(field.column.width == 1 ? kNarrow.value : 45),
                       kBoxHeight};
    // A field with its own x moves the starting point for those after it too.
    next_x_ = rect.x + rect.width + kGap;
    return row_[field.key] = rect;
  }

  void AddToRow(const Field& field) {
    Rect rect = PlaceInRow(field);
    if (field.caption.id != ui::kNoControl) {
      const Rect above = {rect.x, kCaptionY, field.caption_width.value_or(rect.width), kBoxHeight};
      captions_.push_back({Kind::kEdit, field.caption.id, above, "", ui::kDisabled});
    }
    if (field.kind == Field::kEdit) {
      inputs_.push_back({Kind::kEdit, field.id, rect, "", ui::kPlain, field.column.width});
    } else if (field.kind == Field::kCombo) {
      // Only this copy grows; the place kept in row_ stays 13 high for a field that lies over this
      // one.
      rect.height = kDroppedHeight;
      const ui::Style style = (field.Has(kTakesTyping) ? ui::kPlain : ui::kReadOnly) |
                              (field.Has(kSorted) ? ui::kSorted : ui::kPlain);
      const size_t limit = field.Has(kTakesTyping) ? field.column.width : 0;
      inputs_.push_back({Kind::kComboBox, field.id, rect, "", style, limit});
    } else {
      const ui::Style style = (field.kind == Field::kFixed ? ui::kDisabled : ui::kReadOnly) |
                              (field.Has(kSkippedByTab) ? ui::kNoTabStop : ui::kPlain);
      displays_.push_back({Kind::kEdit, field.id, rect, "", style});
    }
  }

  void AddToolList(const Field& field) {
    const At at = field.at.value_or(At(65));
    const Rect rect = {at.x, at.y.value_or(kToolListY), field.width.value_or(145), kDroppedHeight};
    inputs_.push_back({Kind::kComboBox, field.id, rect, "", ui::kReadOnly | ui::kSorted});
    // By default the label starts 48 left of the list and is 45 wide, so it ends 3 short of it.
    // For a list at 65 that is 17 to 62.
    const Rect label = {field.label_x.value_or(rect.x - 48), rect.y + 2, 45, 9};
    displays_.push_back({Kind::kLabel, ui::kUnnamed, label, field.label.In(texts_)});
  }

  // Side by side, and by default at the right end of the last row.
  void AddButtons(const Field& field) {
    const int width = field.width.value_or(11 * kCharacterWidth + 12);
    // The gap after the last button is taken off again. Two buttons of the default width 56 need 2
    // * 61 - 5 = 117, and so start at 293 in a dialog 425 wide.
    const int all = static_cast<int>(field.buttons.size()) * (width + kGap) - kGap;
    const At at = field.at.value_or(At(dialog_.size.width - kMargin - all));
    Rect rect = {at.x, at.y.value_or(LastRowY()), width, 12};
    for (const Field::Button& button : field.buttons) {
      const Kind kind = field.kind == Field::kRadios ? Kind::kRadioButton : Kind::kCheckBox;
      inputs_.push_back({kind, button.id, rect, button.label.In(texts_)});
      rect.x += width + kGap;
    }
  }

  void AddOkAndCancel() {
    // In a dialog 425 wide, OK starts at (425 - 100 - 5) / 2 = 160 and Cancel at 215.
    int x = (dialog_.size.width - 2 * kButton.width - kGap) / 2;
    // Only a hint box that reaches below the top of the last row pushes the buttons. One 200 wide
    // moves OK from 160 to 15 + 200 + 5 = 220.
    if (const auto& hint = dialog_.hint_box; hint && hint->rect.y + kBoxHeight > LastRowY()) {
      x = std::max(x, kMargin + hint->rect.width + kGap);
    }
    // Places set by ButtonsAt replace both computed ones, even where the hint box would have
    // pushed them.
    const auto [ok, cancel] =
        dialog_.buttons.value_or(std::pair(At(x), At(x + kButton.width + kGap)));
    const auto rect = [&](At at) {
      return Rect{at.x, at.y.value_or(LastRowY()), kButton.width, kButton.height};
    };
    inputs_.push_back({Kind::kButton, ui::kOk, rect(ok), "OK"});
    inputs_.push_back({Kind::kButton, ui::kCancel, rect(cancel), "Cancel"});
  }

  const LineDialog& dialog_;
  const Texts& texts_;
  int next_x_ = kMargin;
  std::map<FieldKey, Rect> row_;
  Controls inputs_;
  Controls captions_;
  Controls displays_;
};

// Moves the controls, in the order of their ids, to just after `anchor`, or to the front.
void Move(Controls& controls, const std::vector<ui::ControlId>& ids, ui::ControlId anchor) {
  const auto index_of = [&](ui::ControlId id) {
    return std::ranges::find(controls, id, &Control::id) - controls.begin();
  };
  for (const ui::ControlId id : ids) {
    // An id without a control gives the index past the end, and at() throws. The copy is needed
    // because the control is erased next.
    const Control control = controls.at(index_of(id));
    controls.erase(controls.begin() + index_of(id));
    // The anchor is looked up again after the erasure, which may have shifted it.
    controls.insert(controls.begin() + (anchor == ui::kNoControl ? 0 : index_of(anchor) + 1),
                    control);
    // The next control goes behind this one, which keeps the order of the ids: {7, 9} moved to the
    // front gives 7, 9 and then the rest.
    anchor = id;
  }
}

}  // namespace

ui::Description LayOut(const LineDialog& dialog, const Texts& texts) {
  Controls controls = Arranger(dialog, texts).Arrange();
  // The front is filled first, so an id that is in both lists ends up after Cancel.
  Move(controls, dialog.first_in_tab_order, ui::kNoControl);
  Move(controls, dialog.after_cancel, ui::kCancel);
  return {dialog.id, dialog.title.In(texts), dialog.size, ui::Font::kFixedPitch,
          std::move(controls)};
}

}  // namespace qvr::editor
