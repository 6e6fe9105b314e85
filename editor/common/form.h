// The values of an open line dialog, as its rules see and change them. The window follows.
#pragma once

#include <string>
#include <vector>

#include "editor/common/field.h"

namespace qvr::editor {

class Form {
 public:
  // Reads each field's value from the line and its caption from the header line.
  Form(const std::vector<Field>& fields, const Texts& texts, std::string_view header,
       std::string_view line);

  // All of these throw for a field that the dialog does not have.
  const std::string& operator[](FieldKey key) const { return StateOf(key).value; }
  bool Holds(const Condition& condition) const;
  bool Is(FieldKey key, List<Text> values) const { return Holds(editor::Is(key, values)); }

  void Set(FieldKey key, Text value) { SetValue(key, value.In(texts_)); }
  void SetValue(FieldKey key, std::string value) { StateOf(key).value = std::move(value); }
  void Star(List<FieldKey> keys);    // they do not apply
  void Clear(List<FieldKey> keys);   // they apply, and come up empty
  void Unstar(List<FieldKey> keys);  // they apply, and keep a value that they have

  // Empties all fields of the row that stand to the right of this one.
  void ClearAfter(FieldKey key);

  // A field is enabled unless it holds "*". These two overrule that until they are called again.
  void Disable(List<FieldKey> keys, bool disabled = true);
  void IgnoreStar(List<FieldKey> keys, bool ignored = true);

  // Gives a combo box these entries in place of those of its row.
  void Offer(FieldKey key, List<Text> entries) { StateOf(key).offered = entries.Copy(); }

  // Takes the captions of these fields, or else of all, from another header line.
  void ReadCaptions(std::string_view header, List<FieldKey> keys = {});

  void ShowHint(Text text) { hint_ = text.In(texts_); }

  // The rest is for the window.

  const std::string& CaptionOf(FieldKey key) const { return StateOf(key).caption; }
  const std::string& hint() const { return hint_; }

  // Notes which fields hold "*" now. A value that is set later does not enable or disable.
  void EnableFields();
  bool IsEnabled(const Field& field) const;
  bool IsVisible(const Field& field) const;
  std::vector<std::string> EntriesOf(const Field& field) const;

  // The first field whose value would run into its neighbour.
  const Field* FindOverlong() const;
  std::string WriteTo(std::string line) const;

 private:
  struct State {
    std::string value;
    std::string caption;
    std::optional<std::vector<Text>> offered;
    bool disabled = false;
    bool ignores_star = false;
    bool starred = false;
  };

  const State& StateOf(FieldKey key) const;
  State& StateOf(FieldKey key);
  bool Applies(const Field& field) const { return !field.only_if || Holds(*field.only_if); }

  const std::vector<Field>& fields_;
  const Texts& texts_;
  std::vector<State> states_;
  std::string hint_;
};

}  // namespace qvr::editor
