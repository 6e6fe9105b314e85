// The table that describes the dialog of one type of line: one field, one row.
//
//   LineDialog(3003, Text(1405), {425, 70})
//       //     key    column    id    caption
//       .Fixed(       {8, 9},   3022, Caption(3030, {6, 11}))
//       .Combo(Wert2, {17, 10}, 3023, Caption(3031), {"0", "1"})
//       .Edit( Wert3, {27, 10}, 3024, Caption(3032), kInteger, Hint(1649))
//
// The options of a row are in field.h. Where a table says nothing else, a field takes a decimal
// number, is disabled while it holds "*", and is written back left-aligned on OK.
#pragma once

#include <functional>

#include "editor/common/form.h"

namespace qvr::editor {

using Rule = std::function<void(Form&)>;

// A row of a rule's table: for these entries, the fields take these values.
struct Case {
  List<Text> entries;
  List<Text> values;
};

inline constexpr List<Text> kOtherwise;  // as the entries of the last case
inline constexpr Text kKeep(-2);         // as a value

// Sets the fields by the first case that lists the selector's value.
Rule ByValueOf(FieldKey selector, List<FieldKey> fields, List<Case> cases);

struct LineDialog {
  LineDialog(int dialog_id, Text window_title, ui::Size dialog_size);
  LineDialog(const LineDialog&);
  ~LineDialog();

  // The fields of the row, from left to right.

  // The unit's name: shown, and never written.
  LineDialog& Fixed(Column column, ui::ControlId id, Caption caption, const auto&... options) {
    return Add(Field::kFixed, kUnitName, column, id, caption).Amend(kUnitName, options...);
  }

  // A value that only rules set, such as a tool's name.
  LineDialog& ReadOnly(FieldKey key, Column column, ui::ControlId id, Caption caption,
                       const auto&... options) {
    return Add(Field::kReadOnly, key, column, id, caption).Amend(key, options...);
  }

  LineDialog& Edit(FieldKey key, Column column, ui::ControlId id, Caption caption,
                   const auto&... options) {
    return Add(Field::kEdit, key, column, id, caption).Amend(key, options...);
  }

  LineDialog& Combo(FieldKey key, Column column, ui::ControlId id, Caption caption,
                    List<Text> entries, const auto&... options) {
    return Add(Field::kCombo, key, column, id, caption).Amend(key, Entries(entries), options...);
  }

  // The controls below the row.

  // A tool's entry consists of pieces of ten characters. A choice puts them into these fields,
  // and drops one whose field is kNoField.
  LineDialog& ToolList(FieldKey key, ui::ControlId id, Text label, List<FieldKey> pieces,
                       const auto&... options) {
    return AddToolList(key, id, label, pieces).Amend(key, options...);
  }

  // The field is the button's value while the box is ticked, and else blank.
  LineDialog& CheckBox(FieldKey key, Column column, Field::Button box, const auto&... options) {
    return AddButtons(Field::kCheckBox, key, column, {box}).Amend(key, options...);
  }

  // The button of the field's value is checked. Any other value stays until the user clicks.
  LineDialog& Radios(FieldKey key, Column column, List<Field::Button> buttons,
                     const auto&... options) {
    return AddButtons(Field::kRadios, key, column, buttons).Amend(key, options...);
  }

  LineDialog& HintBox(ui::ControlId id, int width, std::optional<int> y = {});

  // The dialog as a whole.

  LineDialog& WithoutTab();
  LineDialog& AllFieldsTake(Keys keys);  // but those that name their own

  // OK and Cancel stand centred in the last row, or as far right of that as the hint box needs.
  LineDialog& ButtonsAt(int x);
  LineDialog& ButtonsAt(At ok, At cancel);

  // Tab goes through the fields that take input, OK, Cancel, and then the rest. These two move
  // controls to the front, where the first has the focus at opening, or to just after Cancel.
  LineDialog& FirstInTabOrder(List<ui::ControlId> ids);
  LineDialog& AfterCancel(List<ui::ControlId> ids);

  // Rules. Each kind runs in the order given, and the window is brought up to date after them.

  // Also runs for the entry that was already chosen, and for a click on a radio button.
  LineDialog& OnChoice(FieldKey key, Rule rule);
  LineDialog& OnChoice(FieldKey key, List<FieldKey> fields, List<Case> cases);
  LineDialog& OnOpen(Rule rule);
  // At opening and after the rules of any choice.
  LineDialog& Always(Rule rule);
  LineDialog& BeforeWriting(Rule rule);

  // For a dialog that is told by how it differs from another.

  LineDialog& Named(int dialog_id, Text window_title);
  LineDialog& Sized(ui::Size dialog_size);
  LineDialog& Without(List<FieldKey> keys);
  // Moves a later field to just behind `anchor`.
  LineDialog& PutAfter(FieldKey anchor, FieldKey key);
  // In the order of the fields; captions count only for those that have one.
  LineDialog& ValueIds(List<ui::ControlId> ids);
  LineDialog& CaptionIds(List<ui::ControlId> ids);
  // As if the whole row had kIdByKey.
  LineDialog& IdsByKey();

  LineDialog& Amend(FieldKey key, const auto&... options) {
    [[maybe_unused]] Field& field = FieldOf(key);
    (field.Set(options), ...);
    return *this;
  }

  Field& FieldOf(FieldKey key);

  int id;
  Text title;
  ui::Size size;
  std::vector<Field> fields;
  std::optional<ui::Control> hint_box;
  bool takes_tab = true;
  Keys default_keys = kDecimal;
  std::optional<std::pair<At, At>> buttons;
  std::vector<ui::ControlId> first_in_tab_order;
  std::vector<ui::ControlId> after_cancel;
  std::vector<std::pair<FieldKey, Rule>> on_choice;
  std::vector<Rule> on_open;
  std::vector<Rule> always;
  std::vector<Rule> before_writing;

 private:
  LineDialog& Add(Field::Kind kind, FieldKey key, Column column, ui::ControlId control,
                  Caption caption);
  LineDialog& AddToolList(FieldKey key, ui::ControlId control, Text label, List<FieldKey> pieces);
  LineDialog& AddButtons(Field::Kind kind, FieldKey key, Column column, List<Field::Button> list);
};

// The controls of the dialog in their places and in tab order.
ui::Description LayOut(const LineDialog& dialog, const Texts& texts);

}  // namespace qvr::editor
