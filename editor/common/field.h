// One field of a line dialog, and the options that a table's row may list after its caption.
#pragma once

#include <optional>
#include <vector>

#include "core/program_line.h"
#include "editor/common/list.h"
#include "editor/common/texts.h"
#include "ui/description.h"

namespace qvr::editor {

// How rules name the fields of their dialog.
// clang-format off
enum FieldKey {
  kUnitName,
  Wert1, Wert2, Wert3, Wert4, Wert5, Wert6, Wert7, Wert8, Wert9, Wert10,
  Wert11, Wert12, Wert13, Wert14, Wert15, Wert16, Wert17, Wert18, Wert19, Wert20,
  kToolName, kSecondToolName, kToolList, kSecondToolList, kMarker, kNoField,
};
// clang-format on

constexpr FieldKey KeyAfter(FieldKey key, int steps = 1) { return FieldKey(key + steps); }

// In place of a control id: 5000 + n for the field Wertn, 5100 + n for its caption.
inline constexpr ui::ControlId kIdByKey = -2;

// The box above a field, which shows the header line's text over the field or in another column.
struct Caption {
  constexpr explicit Caption(ui::ControlId caption_id = kIdByKey) : id(caption_id) {}
  constexpr Caption(ui::ControlId caption_id, Column header_column)
      : id(caption_id), column(header_column) {}

  ui::ControlId id;
  std::optional<Column> column;
};

inline constexpr Caption kNoCaption(ui::kNoControl);

// The keys that type into a field. Those that move and delete work everywhere, all others nowhere.
enum Keys {
  kDigits = 1 << 0,
  kLetters = 1 << 1,
  kPoint = 1 << 2,  // a comma gives a point too
  kMainMinus = 1 << 3,
  kKeypadMinus = 1 << 4,
  kInteger = kDigits,
  kUnsigned = kDigits | kPoint,
  kDecimal = kUnsigned | kMainMinus | kKeypadMinus,
};

constexpr Keys operator|(Keys a, Keys b) { return Keys(int{a} | int{b}); }

enum Trait {
  kUpperCased = 1 << 0,            // on OK
  kAlwaysDisabled = 1 << 1,        // and still written back
  kIgnoresStar = 1 << 2,           // a "*" does not disable it
  kHiddenWithoutCaption = 1 << 3,  // and still written back
  kTakesTyping = 1 << 4,           // a combo box whose typed text counts
  kSorted = 1 << 5,                // a combo box; tool lists always are
  kOffersTools = 1 << 6,           // a combo box whose entries are the tools, in their own order
  kKeepsEnabling = 1 << 7,         // a tool list whose choice leaves disabled fields disabled
  kForgetsChoice = 1 << 8,         // a tool list that shows no selection after a choice
  kSkippedByTab = 1 << 9,          // a read-only field
};

// Holds while a field's value is exactly one of the texts; `!` turns it round.
struct Is {
  constexpr Is() = default;  // always holds
  constexpr Is(FieldKey field, List<Text> values) : key(field), texts(values), negated(false) {}
  constexpr Is operator!() const {
    Is opposite = *this;
    opposite.negated = !negated;
    return opposite;
  }

  FieldKey key = kNoField;
  List<Text> texts;
  bool negated = true;
};

// What the hint box shows when the field gets the focus. Of several the last that holds counts, so
// one without a condition comes first. Where none holds, the box keeps its text.
struct Hint {
  constexpr explicit Hint(int id) : text(id) {}
  constexpr Hint(int id, std::string_view first, std::string_view second = {})
      : text(id, first, second) {}
  constexpr explicit Hint(const char* fixed) : text(fixed) {}
  constexpr Hint If(Is is) const {
    Hint hint = *this;
    hint.condition = is;
    return hint;
  }

  Text text;
  Is condition;
};

// A combo box's entries while the condition holds, in place of those of its row.
struct Entries {
  constexpr explicit Entries(List<Text> entries, Is is = {}) : texts(entries), condition(is) {}

  List<Text> texts;
  Is condition;
};

// As an entry: whatever the field holds.
inline constexpr Text kOwnValue(-1);

// Entering the field opens a dialog that gives it its value.
struct Opens {
  enum Dialog { kMaterialList, kThreadDialog };

  constexpr explicit Opens(Dialog which, Is is = {}) : dialog(which), condition(is) {}

  // The field that has the focus afterwards; otherwise it is the next that can take it.
  constexpr Opens Then(FieldKey key) const {
    Opens opens = *this;
    opens.next = key;
    return opens;
  }

  Dialog dialog;
  Is condition;
  FieldKey next = kNoField;
};

// The field is shown, read and written only while this holds; else OK blanks its column.
struct OnlyIf {
  constexpr explicit OnlyIf(Is is) : condition(is) {}
  Is condition;
};

// OK blanks this column, which is wider than the field's own.
struct Blanks {
  constexpr explicit Blanks(Column wider) : column(wider) {}
  Column column;
};

// Fields stand side by side from x 15, 5 apart and 45 wide; one of a single character is 20 wide.
struct Width {
  constexpr explicit Width(int units) : value(units) {}
  int value;
};

inline constexpr Width kNarrow(20);

// For a caption that also spans the next field, which has none.
struct CaptionWidth {
  constexpr explicit CaptionWidth(int units) : value(units) {}
  int value;
};

// A field of the row at another x, or a tool list, check box or radio pair at another place.
struct At {
  constexpr explicit At(int left) : x(left) {}
  constexpr At(int left, int top) : x(left), y(top) {}
  int x;
  std::optional<int> y;
};

// The x of a tool list's label, which otherwise stands just before the list.
struct LabelAt {
  constexpr explicit LabelAt(int left) : x(left) {}
  int x;
};

// In the place of an earlier field, under that one's caption.
struct Over {
  constexpr explicit Over(FieldKey field) : key(field) {}
  FieldKey key;
};

// An Is that owns its texts.
struct Condition {
  Condition(Is is = {}) : key(is.key), texts(is.texts.Copy()), negated(is.negated) {}

  FieldKey key;
  std::vector<Text> texts;
  bool negated;
};

struct Field {
  enum Kind { kFixed, kReadOnly, kEdit, kCombo, kTools, kCheckBox, kRadios };

  // A check box, or one of a field's radio buttons: it stands for a value.
  struct Button {
    ui::ControlId id;
    Text label;
    Text value;
  };

  struct Trigger {
    Opens::Dialog dialog;
    Condition condition;
    FieldKey next;
  };

  bool Has(Trait trait) const { return (traits & trait) != 0; }
  bool IsInRow() const { return kind <= kCombo; }
  bool IsWritten() const { return kind != kFixed && column.width != 0; }

  // A later option of a kind replaces the earlier one, but traits add up, and so do hints and
  // entries that have a condition.
  void Set(Column option) { column = option; }
  void Set(Caption option);
  void Set(Keys option) { keys = option; }
  void Set(Trait option) { traits |= option; }
  void Set(const Hint& option);
  void Set(const Entries& option);
  void Set(const Opens& option);
  void Set(const OnlyIf& option);
  void Set(Blanks option) { blanked = option.column; }
  void Set(Width option) { width = option.value; }
  void Set(CaptionWidth option) { caption_width = option.value; }
  void Set(At option) { at = option; }
  void Set(LabelAt option) { label_x = option.x; }
  void Set(Over option) { over = option.key; }

  Kind kind;
  FieldKey key;
  Column column;  // of no width for a field that has no place in the line
  ui::ControlId id;
  Caption caption = kNoCaption;
  std::optional<Keys> keys;
  int traits = 0;
  std::vector<std::pair<Condition, Text>> hints;
  std::vector<std::pair<Condition, std::vector<Text>>> entries;  // the last that holds counts
  std::optional<Trigger> trigger;
  std::optional<Condition> only_if;
  std::optional<Column> blanked;
  std::optional<int> width;
  std::optional<int> caption_width;
  std::optional<At> at;
  std::optional<int> label_x;
  FieldKey over = kNoField;
  std::vector<Button> buttons;
  Text label;                    // of a tool list
  std::vector<FieldKey> pieces;  // the fields that take the pieces of a tool list's entry
};

}  // namespace qvr::editor
