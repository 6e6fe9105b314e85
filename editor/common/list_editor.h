// The list editor, which is what a caller of an editor sees: the lines of the block, one to a row.
#pragma once

#include "editor/common/editor.h"

namespace qvr::editor {

enum class Caller { kHostEditor, kAddIn };  // an add-in may not import or reset materials

// The edited block, or nothing after Cancel.
std::optional<BlockText> EditBlock(Platform platform, const Editor& editor, const Texts& texts,
                                   std::string_view block, Caller caller);

}  // namespace qvr::editor
