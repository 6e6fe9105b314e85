/*
 * Builds the description of a line dialog, step by step. Each builder method changes the
 * LineDialog and returns it, so a whole table is one chained expression; nothing here touches a
 * window. Fields stay in one vector whose order is the order of the row, and the calls that
 * reorder, drop or renumber fields act on the vector as it stands at that moment. Lists passed in
 * are copied, because a List owns nothing. A table that contradicts itself throws std::logic_error
 * while it is being built.
 */
#include "editor/common/line_dialog.h"

#include <algorithm>
#include <stdexcept>

namespace qvr::editor {
namespace {

// A slip in a table. The tests build every dialog, so none of these reaches a user.
void Require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

// Key 12 gives control 5012, so ids made this way are unique as long as the keys are.
ui::ControlId IdByKey(FieldKey key) { return 5000 + key; }

}  // namespace

// The returned rule outlives this call, so it holds its own copies of the keys and the table.
Rule ByValueOf(FieldKey selector, List<FieldKey> fields, List<Case> cases) {
  std::vector<std::pair<Condition, std::vector<Text>>> table;
  for (const auto& [entries, values] : cases) {
    Require(values.size() == fields.size(), "a case has not one value for each field");
    // An empty list of entries, as in kOtherwise, gives a condition that names no selector. The
    // search below stops at the first row that holds, so such a case belongs last.
    table.emplace_back(entries.empty() ? Is() : Is(selector, entries), values.Copy());
  }
  return [keys = fields.Copy(), table = std::move(table)](Form& form) {
    const auto found =
        std::ranges::find_if(table, [&](auto& row) { return form.Holds(row.first); });
    // When no case matches, every field keeps its value.
    if (found == table.end()) return;
    for (size_t i = 0; i < keys.size(); ++i) {
      // With fields {A, B} and values {"1", kKeep}, A becomes "1" and B stays as it is.
      if (found->second[i] != kKeep) form.Set(keys[i], found->second[i]);
    }
  };
}

LineDialog::LineDialog(int dialog_id, Text window_title, ui::Size dialog_size)
    : id(dialog_id), title(window_title), size(dialog_size) {}

// Out of line, or each of some hundred tables would carry its own copy.
LineDialog::LineDialog(const LineDialog&) = default;
LineDialog::~LineDialog() = default;

LineDialog& LineDialog::HintBox(ui::ControlId control, int width, std::optional<int> y) {
  // The default y is worked out from the height at the time of the call: a height of 70 gives 50.
  // A later Sized() does not move the box.
  hint_box = {
      ui::Kind::kEdit, control, {15, y.value_or(size.height - 20), width, 13}, "", ui::kDisabled};
  return *this;
}

LineDialog& LineDialog::WithoutTab() {
  takes_tab = false;
  return *this;
}

LineDialog& LineDialog::AllFieldsTake(Keys keys) {
  default_keys = keys;
  return *this;
}

// Cancel stands 55 further right, which is the button's width of 50 and a gap of 5.
LineDialog& LineDialog::ButtonsAt(int x) { return ButtonsAt(At(x), At(x + 55)); }

LineDialog& LineDialog::ButtonsAt(At ok, At cancel) {
  buttons = {ok, cancel};
  return *this;
}

LineDialog& LineDialog::FirstInTabOrder(List<ui::ControlId> ids) {
  // A second call replaces the list, whereas the rules below add up.
  first_in_tab_order = ids.Copy();
  return *this;
}

LineDialog& LineDialog::AfterCancel(List<ui::ControlId> ids) {
  after_cancel = ids.Copy();
  return *this;
}

LineDialog& LineDialog::OnChoice(FieldKey key, Rule rule) {
  on_choice.emplace_back(key, std::move(rule));
  return *this;
}

LineDialog& LineDialog::OnChoice(FieldKey key, List<FieldKey> keys, List<Case> cases) {
  // The field whose choice starts the rule is also the selector that its cases are compared with.
  return OnChoice(key, ByValueOf(key, keys, cases));
}

LineDialog& LineDialog::OnOpen(Rule rule) {
  on_open.push_back(std::move(rule));
  return *this;
}

LineDialog& LineDialog::Always(Rule rule) {
  always.push_back(std::move(rule));
  return *this;
}

LineDialog& LineDialog::BeforeWriting(Rule rule) {
  before_writing.push_back(std::move(rule));
  return *this;
}

LineDialog& LineDialog::Named(int dialog_id, Text window_title) {
  id = dialog_id;
  title = window_title;
  return *this;
}

LineDialog& LineDialog::Sized(ui::Size dialog_size) {
  size = dialog_size;
  return *this;
}

LineDialog& LineDialog::Without(List<FieldKey> keys) {
  // The index comes from the address of the field, and FieldOf throws before anything is erased if
  // the key is unknown. Only the row goes: rules and tab order lists that name the field stay, and
  // LayOut throws on an id in those lists that has no control.
  for (const FieldKey key : keys) fields.erase(fields.begin() + (&FieldOf(key) - fields.data()));
  return *this;
}

LineDialog& LineDialog::PutAfter(FieldKey anchor, FieldKey key) {
  Field* const place = &FieldOf(anchor) + 1;
  Field* const field = &FieldOf(key);
  Require(field >= place, "the field is not a later one");
  // Moves the one field forward and shifts those between by one place: A B C D with PutAfter(A, D)
  // becomes A D B C. A field that already follows the anchor stays put.
  std::rotate(place, field, field + 1);
  return *this;
}

LineDialog& LineDialog::ValueIds(List<ui::ControlId> ids) {
  Require(std::ranges::count_if(fields, &Field::IsInRow) == std::ssize(ids),
          "there is not one id for each field of the row");
  auto next = ids.begin();
  for (Field& field : fields) {
    // The ids go by the present order of the fields, so calls to PutAfter and Without that come
    // earlier in the chain count.
    if (field.IsInRow()) field.id = *next++;
  }
  return *this;
}

LineDialog& LineDialog::CaptionIds(List<ui::ControlId> ids) {
  const auto has_caption = [](const Field& field) { return field.caption.id != ui::kNoControl; };
  Require(std::ranges::count_if(fields, has_caption) == std::ssize(ids),
          "there is not one id for each caption");
  auto next = ids.begin();
  for (Field& field : fields) {
    if (has_caption(field)) field.caption.id = *next++;
  }
  return *this;
}

LineDialog& LineDialog::IdsByKey() {
  for (Field& field : fields) {
    if (field.IsInRow()) field.id = IdByKey(field.key);
    if (field.caption.id != ui::kNoControl) {
      // The new caption keeps the old one's column, or takes the field's own where the old one had
      // none.
      field.Set(Caption{kIdByKey, field.caption.column.value_or(field.column)});
    }
  }
  return *this;
}

// The reference points into the vector, so adding, erasing or moving fields makes it stale.
Field& LineDialog::FieldOf(FieldKey key) {
  const auto field = std::ranges::find(fields, key, &Field::key);
  Require(field != fields.end(), "the dialog has no such field");
  return *field;
}

LineDialog& LineDialog::Add(Field::Kind kind, FieldKey key, Column column, ui::ControlId control,
                            Caption caption) {
  // Amend finds the new row again by its key, so with a duplicate key the options would land on
  // the earlier field.
  Require(std::ranges::count(fields, key, &Field::key) == 0, "two fields have the same key");
  fields.push_back({kind, key, column, control == kIdByKey ? IdByKey(key) : control});
  fields.back().Set(caption);
  return *this;
}

LineDialog& LineDialog::AddToolList(FieldKey key, ui::ControlId control, Text label,
                                    List<FieldKey> pieces) {
  Add(Field::kTools, key, {}, control, kNoCaption);
  fields.back().label = label;
  fields.back().pieces = pieces.Copy();
  return *this;
}

LineDialog& LineDialog::AddButtons(Field::Kind kind, FieldKey key, Column column,
                                   List<Field::Button> list) {
  // The first button's id doubles as the id of the field, so the list must not be empty. The
  // window relies on this when it reads a check box or checks the first radio button at opening.
  Add(kind, key, column, list.front().id, kNoCaption);
  fields.back().buttons = list.Copy();
  return *this;
}

}  // namespace qvr::editor
