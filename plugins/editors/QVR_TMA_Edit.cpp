/*
 * Two exports run the same editor, each for its own Caller.
 */
#include "editor/matrix_t/editor.h"
#include "plugins/editors/editor_export.h"

namespace qvr {

extern "C" HostString* EditMatrixTStart(HostString* result, HostString* block) {
  return RunEditor(editor::matrix_t::Describe, Caller::kHostEditor, result, block);
}

// QVR_MMA_Edit.cpp exports this name too, so the two need separate libraries.
extern "C" HostString* EditMatrixVava(HostString* result, HostString* block) {
  return RunEditor(editor::matrix_t::Describe, Caller::kAddIn, result, block);
}

}  // namespace qvr
