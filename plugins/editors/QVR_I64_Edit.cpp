/*
 * Two exports run the same editor, each for its own Caller.
 */
#include "editor/640mt/editor.h"
#include "plugins/editors/editor_export.h"

namespace qvr {

extern "C" HostString* Edit640MTStart(HostString* result, HostString* block) {
  return RunEditor(editor::mt640::Describe, Caller::kHostEditor, result, block);
}

// QVR_T64_Edit.cpp exports this name too, so the two need separate libraries.
extern "C" HostString* Edit640Vava(HostString* result, HostString* block) {
  return RunEditor(editor::mt640::Describe, Caller::kAddIn, result, block);
}

}  // namespace qvr
