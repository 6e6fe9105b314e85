#include "win32/dialog_template.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

namespace qvr::win32 {
namespace {

using ui::Kind;

class TemplateWriter {
 public:
  void Word(int value) { words_.push_back(static_cast<uint16_t>(value)); }

  void DoubleWord(DWORD value) {
    Word(LOWORD(value));
    Word(HIWORD(value));
  }

  void Text(const char* text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(length, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    words_.insert(words_.end(), wide.begin(), wide.end());
  }

  void Place(const ui::Rect& rect) {
    for (const int value : {rect.x, rect.y, rect.width, rect.height}) Word(value);
  }

  void AlignToDoubleWord() {
    if (words_.size() % 2 != 0) Word(0);
  }

  std::vector<uint16_t> Take() { return std::move(words_); }

 private:
  std::vector<uint16_t> words_;
};

struct WindowKind {
  const char* window_class;
  DWORD style;
};

WindowKind WindowKindOf(const ui::Control& control) {
  const auto when = [&](ui::Style flag, DWORD style) { return control.style & flag ? style : 0; };
  switch (control.kind) {
    case Kind::kLabel:
      return {"Static", SS_LEFT | SS_NOPREFIX};
    case Kind::kEdit:
      return {"Edit", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | when(ui::kReadOnly, ES_READONLY)};
    case Kind::kComboBox:
      return {"ComboBox", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL |
                              when(ui::kSorted, CBS_SORT)};
    case Kind::kListBox:
      return {"ListBox", WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                             when(ui::kSorted, LBS_SORT)};
    case Kind::kListView:
      return {WC_LISTVIEWA, WS_TABSTOP | WS_BORDER | LVS_LIST | LVS_SINGLESEL | LVS_SHOWSELALWAYS};
    case Kind::kButton:
      return {"Button",
              WS_TABSTOP | (control.id == ui::kOk ? DWORD{BS_DEFPUSHBUTTON}
                                                  : when(ui::kDefault, BS_DEFPUSHBUTTON))};
    case Kind::kRadioButton:
      return {"Button", BS_AUTORADIOBUTTON};
    case Kind::kCheckBox:
      return {"Button", WS_TABSTOP | BS_AUTOCHECKBOX};
    case Kind::kGroupBox:
      return {"Button", BS_GROUPBOX};
  }
  return {};
}

void WriteControl(TemplateWriter& out, const ui::Control& control, bool follows_radio_button) {
  auto [window_class, style] = WindowKindOf(control);
  if (control.kind != Kind::kRadioButton) {
    style |= WS_GROUP;
  } else if (!follows_radio_button) {
    style |= WS_GROUP | WS_TABSTOP;
  }
  if (control.style & ui::kNoTabStop) style &= ~WS_TABSTOP;
  if (control.style & ui::kDisabled) style |= WS_DISABLED;
  if (!(control.style & ui::kHidden)) style |= WS_VISIBLE;

  out.AlignToDoubleWord();
  out.DoubleWord(0);  // help id
  out.DoubleWord(0);  // extended style
  out.DoubleWord(WS_CHILD | style);
  out.Place(control.rect);
  out.DoubleWord(control.id);
  out.Text(window_class);
  out.Text(control.text.c_str());
  out.Word(0);  // no creation data
}

}  // namespace

std::vector<uint16_t> BuildDialogTemplate(const ui::Description& description) {
  TemplateWriter out;
  out.Word(1);       // version
  out.Word(0xFFFF);  // marks the extended form
  out.DoubleWord(description.id);
  out.DoubleWord(0);  // extended style
  out.DoubleWord(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  out.Word(static_cast<int>(description.controls.size()));
  out.Place({0, 0, description.size.width, description.size.height});
  out.Word(0);  // no menu
  out.Word(0);  // the standard dialog class
  out.Text(description.title.c_str());
  out.Word(8);  // points
  out.Word(FW_NORMAL);
  out.Word(MAKEWORD(FALSE, DEFAULT_CHARSET));
  out.Text(description.font == ui::Font::kFixedPitch ? "Fixedsys" : "MS Shell Dlg");

  bool follows_radio_button = false;
  for (const ui::Control& control : description.controls) {
    WriteControl(out, control, follows_radio_button);
    follows_radio_button = control.kind == Kind::kRadioButton;
  }
  return out.Take();
}

}  // namespace qvr::win32
