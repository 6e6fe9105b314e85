#pragma once

#include "editor/common/field.h"
#include "ui/platform.h"

namespace qvr::editor {

struct Editor;

using NameList = std::vector<std::string>;

// What the dialogs of one export call share. Nothing of it outlives the call.
struct Session {
  std::string TextOf(Text text) const { return text.In(texts); }
  void ShowMessage(Text text) const { platform.desktop.ShowMessage(TextOf(text)); }

  Platform platform;
  const Editor& editor;
  const Texts& texts;
  NameList tools;
  FieldKey current_field_key = kNoField;  // the field that had the focus last decides on keys
};

}  // namespace qvr::editor
