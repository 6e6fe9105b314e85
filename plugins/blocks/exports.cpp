// The exports of every block library. Both give 1 when the call has written a template, else 0.

#include "plugins/blocks/exports.h"

#include "win32/platform.h"

namespace qvr::blocks {
namespace {

int Serve(Caller caller, int block_type) noexcept {
  try {
    win32::WindowsPlatform windows;
    static const BlockLibrary library = LibraryOfThisDll();
    static const Texts texts = LoadLanguageTexts(library, windows.files, windows.loader);
    return WriteBlockTemplate(windows, library, texts, caller, block_type) ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace

extern "C" int Baustein(int block_type) { return Serve(Caller::kHost, block_type); }
extern "C" int BauVava(int block_type) { return Serve(Caller::kAddIn, block_type); }

}  // namespace qvr::blocks
