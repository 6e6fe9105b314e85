// The list from which the user picks the workpiece's material.
#pragma once

#include "editor/common/session.h"

namespace qvr::editor {

// The sixteen names in a control's cutting-condition file. Those beyond its end are empty.
NameList ReadMaterialData(std::string_view file);

// Nothing after Cancel.
std::optional<std::string> AskForMaterial(Session& session);

}  // namespace qvr::editor
