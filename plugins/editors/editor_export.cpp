/*
 * Runs an editor on one block and fills in the result even when something throws.
 */
#include "plugins/editors/editor_export.h"

#include "win32/platform.h"

namespace qvr {

HostString* RunEditor(editor::Editor (*describe)(), Caller caller, HostString* result,
                      HostString* block) noexcept {
  // Declared outside the try, so that the handler can still share the block.
  const win32::OwnedString input(block);
  try {
    win32::WindowsPlatform windows;
    // If either static throws while it is built, the next call tries again.
    static const editor::Editor kEditor = describe();
    static const editor::Texts kTexts =
        kEditor.load_texts(windows.loader, ReadConfiguration(windows.files));
    const std::optional<BlockText> edited =
        EditBlock(windows, kEditor, kTexts, input.text(), caller);
    *result = edited ? input.MakeSibling(*edited) : input.Share();
  } catch (...) {
    *result = input.Share();
  }
  return result;
}

}  // namespace qvr
