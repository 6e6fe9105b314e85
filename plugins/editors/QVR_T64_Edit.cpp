/*
 * Two exports run the same editor, each for its own Caller.
 */
#include "editor/640t/editor.h"
#include "plugins/editors/editor_export.h"

namespace qvr {

extern "C" HostString* Edit640TStart(HostString* result, HostString* block) {
  return RunEditor(editor::t640::Describe, Caller::kHostEditor, result, block);
}

// QVR_I64_Edit.cpp exports this name too, so the two need separate libraries.
extern "C" HostString* Edit640Vava(HostString* result, HostString* block) {
  return RunEditor(editor::t640::Describe, Caller::kAddIn, result, block);
}

}  // namespace qvr
