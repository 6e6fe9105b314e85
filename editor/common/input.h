// How all of the editor's dialogs treat keys and combo boxes.
#pragma once

#include "editor/common/field.h"
#include "ui/dialog.h"

namespace qvr::editor {

// The key to act on in a field that takes these keys. Escape never passes, so it closes nothing.
ui::Key FilterKey(ui::Key key, Keys keys, bool takes_tab);

// Selects the entry that equals the value, else the first that begins with it in any letter case,
// else none.
void SelectEntry(ui::Window& window, ui::ControlId combo_box, std::string_view value);

}  // namespace qvr::editor
