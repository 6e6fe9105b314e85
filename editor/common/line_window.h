#pragma once

#include "editor/common/line_dialog.h"
#include "editor/common/session.h"

namespace qvr::editor {

// Shows the dialog for a line's 131 display characters, and returns them as edited; nothing after
// Cancel.
std::optional<std::string> RunLineDialog(Session& session, const LineDialog& dialog,
                                         std::string_view header, std::string_view line);

}  // namespace qvr::editor
