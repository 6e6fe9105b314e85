// The dialog that puts a thread designation together: "M 10", "UN 1H-20", "UNn 10-32", "PF 1Q".
#pragma once

#include "editor/common/session.h"

namespace qvr::editor {

// Nothing after Cancel.
std::optional<std::string> AskForThread(Session& session, const std::string& designation);

}  // namespace qvr::editor
