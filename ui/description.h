// What a dialog looks like: plain data, from which a desktop makes a window.
#pragma once

#include <string>
#include <vector>

namespace qvr::ui {

using ControlId = int;

inline constexpr ControlId kNoControl = 0;
inline constexpr ControlId kOk = 1;  // the default button
inline constexpr ControlId kCancel = 2;
inline constexpr ControlId kUnnamed = -1;  // for labels that no code refers to

// Sizes and positions are in dialog units: a quarter of a character across, an eighth down.
struct Size {
  int width = 0;
  int height = 0;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;  // of a combo box: with its list dropped down
};

enum class Kind {
  kLabel,
  kEdit,
  kComboBox,
  kListBox,
  kListView,  // in list style: it fills one column after another
  kButton,
  kRadioButton,  // radio buttons that follow one another form a group
  kCheckBox,
  kGroupBox,
};

enum Style : unsigned {
  kPlain = 0,
  kDisabled = 1 << 0,
  kHidden = 1 << 1,
  kReadOnly = 1 << 2,  // an edit or a combo box that takes no typing
  kSorted = 1 << 3,    // a combo box or a list box
  kDefault = 1 << 4,   // the button that Enter presses in a dialog without OK
  kNoTabStop = 1 << 5,
};

constexpr Style operator|(Style a, Style b) { return Style(unsigned{a} | unsigned{b}); }

struct Control {
  Kind kind;
  ControlId id;
  Rect rect;
  std::string text;
  Style style = kPlain;
  size_t max_length = 0;  // of typed text; 0 for no limit
  int bitmap = 0;         // a resource of this module, which a button shows in place of its text
};

enum class Font {
  kProportional,
  kFixedPitch,  // keeps the columns of program lines under each other
};

struct Description {
  int id = 0;
  std::string title;
  Size size;
  Font font = Font::kFixedPitch;
  std::vector<Control> controls;  // in tab order; the first that can take the focus opens with it
};

}  // namespace qvr::ui
