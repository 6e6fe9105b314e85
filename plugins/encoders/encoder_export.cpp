/*
 * Writes a program file from the caller's strings and turns the outcome into the thread's last
 * error. RunEncoder wraps the strings, Encode does the work and catches what is thrown, and Report
 * passes the reason to a debugger and to standard error.
 */
#include "plugins/encoders/encoder_export.h"

#include <windows.h>

#include "win32/file_system.h"
#include "win32/loader.h"

namespace qvr {
namespace {

// A process without a console may have no standard error; the write then fails, and its result is
// ignored.
void Report(const char* line) {
  OutputDebugStringA(line);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, lstrlenA(line), &written, nullptr);
}

Error Encode(encoder::Encoder (*describe)(), const win32::OwnedString& text,
             const win32::OwnedString& name, const win32::OwnedString& target) noexcept {
  try {
    win32::WindowsFileSystem files;
    win32::WindowsLoader loader;
    // Kept from call to call. The order counts, as each static is built from those before it.
    static const encoder::Encoder kEncoder = describe();
    static const encoder::Settings kSettings = LoadSettings(kEncoder, files, loader);
    static const encoder::PreparedEncoder kPrepared(kEncoder, kSettings);
    const std::optional<encoder::Failure> failure =
        WriteProgramFile(kPrepared, files, text.text(), name.text(), target.text());
    if (!failure) return Error::kNone;
    Report(Join({"QVR: ", failure->reason, "\r\n"}).c_str());
    return failure->error;
  } catch (...) {
    // Nothing thrown may leave the DLL; whatever it was, the caller gets this one error.
    Report("QVR: out of memory\r\n");
    return Error::kNotEnoughMemory;
  }
}

}  // namespace

void RunEncoder(encoder::Encoder (*describe)(), HostString* text, HostString* name,
                HostString* target) noexcept {
  // Releasing the strings may change the last error, so they are gone before it is set.
  const Error error = Encode(describe, win32::OwnedString(text), win32::OwnedString(name),
                             win32::OwnedString(target));
  // Set after success too, so that no older error is taken for this call's.
  SetLastError(static_cast<DWORD>(error));
}

}  // namespace qvr
