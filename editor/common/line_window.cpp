// Keeps a dialog's window and its Form in step: what the user has entered goes into the form before
// any rule runs, and the form goes back into the window after it.

#include "editor/common/line_window.h"

#include <algorithm>
#include <map>

#include "editor/common/editor.h"
#include "editor/common/input.h"
#include "editor/common/thread_dialog.h"
#include "editor/common/tool_data.h"
#include "editor/common/value_list.h"

namespace qvr::editor {
namespace {

using ui::ControlId;
using ui::Window;

bool TakesTyping(const Field& field) {
  return field.kind == Field::kEdit || field.Has(kTakesTyping);
}

// Combo boxes count here even if they only offer entries, unlike in TakesTyping.
bool TakesInput(const Field& field) {
  return field.kind == Field::kEdit || field.kind == Field::kCombo;
}

// Each event that changes something takes the same path: TakeInput brings the form up to date, the
// event's own value goes in, the rules run on the form, and Show writes the result back. Rules
// thus never see the window. The dialog is held by reference and must outlive this object.
class LineWindow final : public ui::Dialog {
 public:
  LineWindow(Session& session, const LineDialog& dialog, std::string_view header,
             std::string_view line)
      : session_(session),
        dialog_(dialog),
        form_(dialog.fields, session.texts, header, line),
        line_(line) {}

  const std::string& line() const { return line_; }

  ui::Description Describe() const override { return LayOut(dialog_, session_.texts); }

  void OnOpen(Window& window) override {
    for (const Field& field : dialog_.fields) {
      if (field.kind == Field::kTools) window.SetItems(field.id, session_.tools);
      // The field's id is that of its first button. Show moves the check if the form holds the
      // value of one of the buttons, and else leaves it here.
      if (field.kind == Field::kRadios) window.Check(field.id, true);
    }
    for (const Rule& rule : dialog_.on_open) rule(form_);
    ApplyStandingRules();
    Show(window);
  }

  void OnFocus(Window& window, ControlId id) override {
    const Field* field = FieldOf(id);
    if (!field || !TakesInput(*field)) return;
    // FilterKey goes by this key. It stays as it is while a button has the focus, since only
    // fields that take input get this far.
    session_.current_field_key = field->key;
    ShowHintOf(window, *field);
    if (!field->trigger || triggers_are_off_ || !form_.Holds(field->trigger->condition)) return;

    // Not within this event: the dialog may still be opening, or the mouse button be down.
    triggers_are_off_ = true;
    // The flag is set before the call is queued, so no further focus event queues a second dialog.
    // AskForValue clears it when it is done.
    window.Later([this, &window, field] { AskForValue(window, *field); });
  }

  void OnChoice(Window& window, ControlId id) override {
    const Field& field = *FieldOf(id);
    TakeInput(window);
    // This comes after TakeInput, so the chosen entry wins over the text that was read from the
    // box. No selection counts as a blank value.
    form_.SetValue(field.key, window.SelectedItem(id).value_or(""));
    // The pieces go into their fields first, so that the rules of the list already see them.
    if (field.kind == Field::kTools) TakeTool(window, field);
    ApplyRulesOf(window, field);
  }

  void OnClick(Window& window, ControlId id) override {
    const Field* field = FieldOf(id);
    // A click on a check box needs no work here, because TakeInput reads its state at the next
    // event that calls it, and on OK.
    if (!field || field->kind != Field::kRadios) return;
    TakeInput(window);
    form_.Set(field->key, std::ranges::find(field->buttons, id, &Field::Button::id)->value);
    ShowHintOf(window, *field);
    ApplyRulesOf(window, *field);
  }

  void OnOk(Window& window) override {
    TakeInput(window);
    // A value that is too long keeps the dialog open, and the line is not touched. The check comes
    // before the rules for writing, so it sees the values as the user left them.
    if (const Field* overlong = form_.FindOverlong()) {
      window.Beep();
      // A disabled field cannot take the focus, so then the beep is the only sign.
      if (form_.IsEnabled(*overlong)) FocusQuietly(window, overlong->id);
      return;
    }
    for (const Rule& rule : dialog_.before_writing) rule(form_);
    // The only place where line_ changes; until then it is the line as it was passed in.
    line_ = form_.WriteTo(line_);
    window.Close(ui::Outcome::kOk);
  }

  ui::Key FilterKey(ui::Key key) const override {
    const auto field = std::ranges::find(dialog_.fields, session_.current_field_key, &Field::key);
    // The key is kept in the session and may not belong to this dialog; the dialog's default keys
    // then apply, as they do for a field without its own.
    const bool has_own_keys = field != dialog_.fields.end() && field->keys;
    return editor::FilterKey(key, has_own_keys ? *field->keys : dialog_.default_keys,
                             dialog_.takes_tab);
  }

 private:
  const Field* FieldOf(ControlId id) const {
    for (const Field& field : dialog_.fields) {
      // Any button of a group leads to its field. OK, Cancel, captions and the hint box belong to
      // no field and give null.
      if (field.id == id || std::ranges::count(field.buttons, id, &Field::Button::id)) {
        return &field;
      }
    }
    return nullptr;
  }

  // Reads what changes without an event of its own: typed text and check boxes. Combo boxes that
  // only offer entries reach the form through OnChoice, and radio buttons through OnClick.
  void TakeInput(const Window& window) {
    for (const Field& field : dialog_.fields) {
      if (TakesTyping(field) && !ShowsPreselection(window, field)) {
        form_.SetValue(field.key, window.Text(field.id));
      }
      if (field.kind == Field::kCheckBox) {
        form_.Set(field.key, window.IsChecked(field.id) ? field.buttons[0].value : "");
      }
    }
  }

  // An entry that was selected because it begins with the value does not replace the value.
  bool ShowsPreselection(const Window& window, const Field& field) const {
    // For the value "1" the box may show the entry "10". While it does, the form keeps "1"; once
    // the text differs or nothing is selected, the text counts. Choosing "10" on purpose counts as
    // well, because OnChoice sets it after TakeInput.
    const auto preselected = preselected_.find(field.key);
    return preselected != preselected_.end() && window.Selection(field.id) &&
           window.Text(field.id) == preselected->second;
  }

  void TakeTool(Window& window, const Field& list) {
    for (size_t piece = 0; piece < list.pieces.size(); ++piece) {
      // The index still counts the dropped piece: with {A, kNoField, B}, A gets piece 0 and B gets
      // piece 2.
      if (list.pieces[piece] == kNoField) continue;
      const Field& field = *std::ranges::find(dialog_.fields, list.pieces[piece], &Field::key);
      const std::string_view text = ToolEntryPiece(form_[list.key], piece);
      // The piece is cut to the field's width before it is trimmed, so leading blanks use up
      // width.
      form_.SetValue(field.key, std::string(Trim(Left(text, field.column.width))));
    }
    if (list.Has(kForgetsChoice)) {
      // Runs after the present event. With nothing selected, the same tool can be chosen again;
      // the form still holds the entry.
      window.Later([&window, id = list.id] { window.Select(id, std::nullopt); });
    }
  }

  void ApplyRulesOf(Window& window, const Field& chosen) {
    // A tool list has filled other fields by now, so it needs the standing rules and a fresh
    // display even without a rule of its own.
    bool has_rules = chosen.kind == Field::kTools;
    for (const auto& [key, rule] : dialog_.on_choice) {
      if (key != chosen.key) continue;
      rule(form_);
      has_rules = true;
    }
    if (has_rules && !chosen.Has(kKeepsEnabling)) ApplyStandingRules();
    // Radio buttons are shown again even without rules, while a plain combo box already shows what
    // was chosen.
    if (has_rules || chosen.kind == Field::kRadios) Show(window);
  }

  void ApplyStandingRules() {
    // Enabling comes last, because these rules may still change the values it depends on.
    for (const Rule& rule : dialog_.always) rule(form_);
    form_.EnableFields();
  }

  void ShowHintOf(Window& window, const Field& field) {
    // If no condition holds, the hint already in the form stays on display.
    for (const auto& [condition, hint] : field.hints) {
      if (form_.Holds(condition)) form_.ShowHint(hint);
    }
    ShowHint(window);
  }

  void ShowHint(Window& window) {
    if (dialog_.hint_box) window.SetText(dialog_.hint_box->id, form_.hint());
  }

  void Show(Window& window) {
    for (const Field& field : dialog_.fields) {
      if (field.IsInRow()) ShowField(window, field);
      if (!field.buttons.empty()) ShowButtons(window, field);
      if (field.kind == Field::kTools && form_[field.key].empty()) {
        window.Select(field.id, std::nullopt);
      }
    }
    ShowHint(window);
  }

  void ShowCombo(Window& window, const Field& field) {
    const std::string& value = form_[field.key];
    const Preselection& preselection = session_.editor.preselection;
    // This must be read before the items and the selection below change the text of the box.
    const bool shows_own_value =
        !preselection.by_prefix_if_typable || window.Text(field.id) == value;
    const auto entries = field.Has(kOffersTools) ? session_.tools : form_.EntriesOf(field);
    // A sorted box returns its items in another order than the form lists them, so only a real
    // difference in content refills it.
    if (!std::ranges::is_permutation(entries, window.Items(field.id))) {
      window.SetItems(field.id, entries);
    }
    SelectEntry(window, field.id, value);
    if (value.empty() && !preselection.of_empty_entry) window.Select(field.id, std::nullopt);
    preselected_.erase(field.key);
    // A box that only offers entries is finished here, and so is one that already shows the exact
    // value.
    if (!field.Has(kTakesTyping) || window.Text(field.id) == value) return;

    // What the user has typed stays as typed, and so does a value that no entry begins with.
    if (shows_own_value || !window.Selection(field.id)) {
      // Clearing the selection of a Windows combo box also clears its text, so the text has to be
      // set second.
      window.Select(field.id, std::nullopt);
      window.SetText(field.id, value);
    } else {
      // The box shows a longer entry than the form holds, such as "10" for "1". Remembering it
      // lets TakeInput tell this from real input.
      preselected_[field.key] = window.Text(field.id);
    }
  }

  void ShowField(Window& window, const Field& field) {
    if (field.kind == Field::kCombo) {
      ShowCombo(window, field);
    } else if (window.Text(field.id) != form_[field.key]) {
      window.SetText(field.id, form_[field.key]);
    }
    window.Enable(field.id, form_.IsEnabled(field));
    window.Show(field.id, form_.IsVisible(field));

    if (field.caption.id == ui::kNoControl) return;
    window.SetText(field.caption.id, form_.CaptionOf(field.key));
    if (field.Has(kHiddenWithoutCaption)) window.Show(field.caption.id, form_.IsVisible(field));
  }

  void ShowButtons(Window& window, const Field& field) {
    const auto is_value = [&](const Field::Button& b) { return form_.Is(field.key, {b.value}); };
    // Radio buttons that match no value keep their check, and the form keeps its value. A check
    // box has no such exception: it is unticked for any value but its own.
    const bool keeps_check =
        field.kind == Field::kRadios && std::ranges::none_of(field.buttons, is_value);
    for (const Field::Button& button : field.buttons) {
      if (!keeps_check) window.Check(button.id, is_value(button));
      window.Enable(button.id, form_.IsEnabled(field));
    }
  }

  void AskForValue(Window& window, const Field& field) {
    // Windows gives the focus back to where it was, and the field would open its dialog again.
    window.Focus(ui::kOk);
    TakeInput(window);
    const std::optional<std::string> value = field.trigger->dialog == Opens::kThreadDialog
                                                 ? AskForThread(session_, form_[field.key])
                                                 : AskForMaterial(session_);
    // After Cancel the field keeps its value, but the focus still moves on below.
    if (value) form_.SetValue(field.key, *value);
    Show(window);
    // The triggers are still off here, so a next field with a dialog of its own does not open it
    // at once. Without a next field the focus stays on OK.
    if (const Field* next = FieldAfter(field)) window.Focus(next->id);
    triggers_are_off_ = false;
  }

  const Field* FieldAfter(const Field& asked) const {
    const auto can_take_focus = [&](const Field& field) {
      return TakesInput(field) && form_.IsEnabled(field) && form_.IsVisible(field);
    };
    const Field* first_later = nullptr;
    for (const Field& field : dialog_.fields) {
      if (!can_take_focus(field)) continue;
      // The field named by the trigger wins wherever it stands in the row, provided it is enabled
      // and visible. For A, B, C with C named after A but disabled, the result is B.
      if (field.key == asked.trigger->next) return &field;
      // Comparing addresses compares positions, which holds only because `asked` is itself an
      // element of dialog_.fields.
      if (!first_later && &field > &asked) first_later = &field;
    }
    return first_later;
  }

  // OnFocus still records the field and shows its hint, but opens no dialog.
  void FocusQuietly(Window& window, ControlId id) {
    triggers_are_off_ = true;
    window.Focus(id);
    triggers_are_off_ = false;
  }

  Session& session_;
  const LineDialog& dialog_;
  Form form_;
  std::string line_;
  std::map<FieldKey, std::string> preselected_;  // in combo boxes that take typing
  bool triggers_are_off_ = false;
};

}  // namespace

std::optional<std::string> RunLineDialog(Session& session, const LineDialog& dialog,
                                         std::string_view header, std::string_view line) {
  LineWindow window(session, dialog, header, line);
  // Any outcome but OK gives nothing, so the caller can tell Cancel from a line that was confirmed
  // unchanged.
  if (session.platform.desktop.Run(window) != ui::Outcome::kOk) return std::nullopt;
  return window.line();
}

}  // namespace qvr::editor
