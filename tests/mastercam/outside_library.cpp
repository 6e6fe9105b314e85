// A double for the libraries that the add-ins call and the product does not bring. Each export
// notes its texts in a work file of its own name, and the editors return their block unchanged.

#include <windows.h>

#include "core/paths.h"
#include "win32/file_system.h"
#include "win32/host_string.h"

namespace qvr {
namespace {

using win32::HostString;
using win32::OwnedString;

// Releases the texts, but for a further reference to the first in `result`.
HostString* Note(const char* name, std::initializer_list<HostString*> texts, HostString* result) {
  std::string note;
  for (HostString* text : texts) {
    const OwnedString argument(text);
    if (result && note.empty()) *result = argument.Share();
    note += Join({argument.text(), "|"});
  }
  SetLastError(static_cast<DWORD>(win32::WindowsFileSystem().Replace(WorkFilePath(name), note)));
  return result;
}

}  // namespace

extern "C" HostString* Edit640Vava(HostString* result, HostString* block) {
  return Note(__func__, {block}, result);
}

extern "C" HostString* EditT2Vava(HostString* result, HostString* block) {
  return Note(__func__, {block}, result);
}

extern "C" void Bin640MTPStart(HostString* program, HostString* name, HostString* path) {
  Note(__func__, {program, name, path}, nullptr);
}

extern "C" HostString* Maz2MzkStart(HostString* result, HostString* path, HostString* control) {
  return Note(__func__, {path, control}, result);
}

extern "C" HostString* Maz2MadStart(HostString* result, HostString* path, HostString* control) {
  return Note(__func__, {path, control}, result);
}

}  // namespace qvr
