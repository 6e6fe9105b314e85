// Bringing a machine's tool or material file into the editor's folder, and removing it again.
#pragma once

#include "editor/common/session.h"

namespace qvr::editor {

// Lets the user choose the machine. `if_missing` is the message for a machine without that file.
void ImportFile(Session& session, const std::string& file_name, Text if_missing);

void RemoveImportedFile(Session& session, const std::string& file_name);

}  // namespace qvr::editor
