#include "editor/common/form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qvr::editor {

Form::Form(const std::vector<Field>& fields, const Texts& texts, std::string_view header,
           std::string_view line)
    : fields_(fields), texts_(texts) {
  for (const Field& field : fields) {
    states_.push_back({.value = std::string(ReadField(line, field.column)),
                       .disabled = field.kind == Field::kFixed || field.Has(kAlwaysDisabled),
                       .ignores_star = !field.IsInRow() || field.Has(kIgnoresStar)});
  }
  for (const Field& field : fields) {
    if (!Applies(field)) Clear({field.key});
  }
  ReadCaptions(header);
}

bool Form::Holds(const Condition& condition) const {
  const auto is_value = [&](const Text& text) { return text.In(texts_) == (*this)[condition.key]; };
  return std::ranges::any_of(condition.texts, is_value) != condition.negated;
}

void Form::Star(List<FieldKey> keys) {
  for (const FieldKey key : keys) StateOf(key).value = kStar;
}

void Form::Clear(List<FieldKey> keys) {
  for (const FieldKey key : keys) StateOf(key).value.clear();
}

void Form::Unstar(List<FieldKey> keys) {
  for (const FieldKey key : keys) {
    if ((*this)[key] == kStar) Clear({key});
  }
}

void Form::ClearAfter(FieldKey key) {
  const size_t first = &StateOf(key) - states_.data() + 1;
  for (size_t i = first; i < fields_.size(); ++i) {
    if (fields_[i].IsInRow()) states_[i].value.clear();
  }
}

void Form::Disable(List<FieldKey> keys, bool disabled) {
  for (const FieldKey key : keys) StateOf(key).disabled = disabled;
}

void Form::IgnoreStar(List<FieldKey> keys, bool ignored) {
  for (const FieldKey key : keys) StateOf(key).ignores_star = ignored;
}

void Form::ReadCaptions(std::string_view header, List<FieldKey> keys) {
  for (const Field& field : fields_) {
    if (!keys.empty() && std::ranges::count(keys, field.key) == 0) continue;
    StateOf(field.key).caption = ReadField(header, field.caption.column.value_or(field.column));
  }
}

const Form::State& Form::StateOf(FieldKey key) const {
  return states_.at(std::ranges::find(fields_, key, &Field::key) - fields_.begin());
}

Form::State& Form::StateOf(FieldKey key) {
  return const_cast<State&>(std::as_const(*this).StateOf(key));
}

void Form::EnableFields() {
  for (State& state : states_) state.starred = state.value == kStar;
}

bool Form::IsEnabled(const Field& field) const {
  const State& state = StateOf(field.key);
  return !state.disabled && (state.ignores_star || !state.starred);
}

bool Form::IsVisible(const Field& field) const {
  return Applies(field) &&
         !(field.Has(kHiddenWithoutCaption) && StateOf(field.key).caption.empty());
}

std::vector<std::string> Form::EntriesOf(const Field& field) const {
  const State& state = StateOf(field.key);
  List<Text> current;
  for (const auto& [condition, texts] : field.entries) {
    if (Holds(condition)) current = texts;
  }
  if (state.offered) current = *state.offered;

  std::vector<std::string> entries;
  for (const Text& text : current) {
    entries.push_back(text == kOwnValue ? state.value : text.In(texts_));
  }
  return entries;
}

const Field* Form::FindOverlong() const {
  for (const Field& field : fields_) {
    if (field.IsWritten() && Applies(field) && (*this)[field.key].size() > field.column.width) {
      return &field;
    }
  }
  return nullptr;
}

std::string Form::WriteTo(std::string line) const {
  for (const Field& field : fields_) {
    if (field.IsWritten()) WriteField(line, field.blanked.value_or(field.column), "");
  }
  for (const Field& field : fields_) {
    if (!field.IsWritten() || !Applies(field)) continue;
    const std::string& value = (*this)[field.key];
    WriteField(line, field.column, field.Has(kUpperCased) ? ToUpper(value) : value);
  }
  return line;
}

}  // namespace qvr::editor
