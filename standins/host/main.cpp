// qvr-host: stands in for a host program. It loads one DLL and calls one export, as a host would.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <charconv>
#include <cstdio>
#include <span>
#include <stdexcept>

#include "core/paths.h"
#include "standins/cad_program/cad_program.h"
#include "win32/file_system.h"
#include "win32/loader.h"

namespace qvr::host {
namespace {

constexpr char kUsage[] = R"(usage: qvr-host COMMAND DLL ...

  block  DLL EXPORT TYPE              have a block template written, and print it
  edit   DLL EXPORT INPUT OUTPUT      edit the block in the file INPUT, and write it to OUTPUT
  encode DLL EXPORT INPUT NAME TARGET encode the program in the file INPUT as TARGET
  addin  DLL DRAWING                  run an add-in, and answer its picks from the file DRAWING

A DLL without a folder is taken from C:\QVR\Edit, an add-in from C:\QVR\Addins. For instance:

  qvr-host block QVR_T64_Bau.dll Baustein 0
  qvr-host edit QVR_T64_Edit.dll Edit640TStart block.txt edited.txt
  qvr-host encode QVR_Txt_I64.dll Bin640MTStart program.txt SHAFT 4711.T6I
  qvr-host addin QVR_Vava_I64.dll tests/demo/flange.txt
)";

using Arguments = std::span<const std::string>;

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

std::string Describe(Error error) {
  return "Windows error " + std::to_string(static_cast<uint32_t>(error));
}

std::string ReadInput(const std::string& path) {
  std::optional<std::string> bytes = win32::WindowsFileSystem().Read(path);
  if (!bytes) Fail("cannot read " + path);
  return *bytes;
}

// The folder must end in a backslash, since the name is simply joined to it. A failed load throws,
// so callers can use the result without checking for null.
std::unique_ptr<Library> Load(const std::string& dll, std::string_view folder = "Edit\\") {
  const bool has_folder = dll.find_first_of("\\/") != std::string::npos;
  const std::string path = has_folder ? dll : QvrPath(Join({folder, dll}));
  std::unique_ptr<Library> library = win32::WindowsLoader().Load(path);
  if (!library) Fail("cannot load " + path);
  return library;
}

template <typename Result>
Result Exported(std::optional<Result> result, const std::string& name) {
  // Only an empty result means a missing export; a returned 0 is a result and passes through for
  // the caller to judge.
  if (!result) Fail("the DLL has no export " + name);
  return *result;
}

// Each library has one of these files; the one that was just written is the newest.
std::string NewestTemplateFile() {
  std::string newest;
  FILETIME newest_time = {};
  for (const char* name : {"BAU.MBA", "BAU.IBA", "BAU.TBA"}) {
    WIN32_FILE_ATTRIBUTE_DATA file;
    // A missing file fails the first test, so its times are not looked at. The zero start time
    // lets the first file found win, and on equal times the earlier name stays.
    if (GetFileAttributesExA(WorkFilePath(name).c_str(), GetFileExInfoStandard, &file) &&
        CompareFileTime(&file.ftLastWriteTime, &newest_time) > 0) {
      newest = WorkFilePath(name);
      newest_time = file.ftLastWriteTime;
    }
  }
  return newest;
}

void Block(const std::string& dll, const std::string& name, const std::string& type_text) {
  int type = 0;
  const char* end = type_text.data() + type_text.size();
  const auto parsed = std::from_chars(type_text.data(), end, type);
  // The whole text must be a decimal number: "-1" is accepted, while "0x20" stops at the "x" and
  // is refused.
  if (parsed.ec != std::errc() || parsed.ptr != end) Fail("TYPE is no number: " + type_text);
  // Checked before any file is read, because a template left by an earlier run would otherwise be
  // printed as this call's answer.
  if (Exported(Load(dll)->CallWithNumber(name, type), name) == 0) Fail("no template was written");

  const std::string block = ReadInput(NewestTemplateFile());
  // In text mode each LF would gain a CR, and a CR LF in the block would come out as CR CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  std::fwrite(block.data(), 1, block.size(), stdout);
}

void Edit(const std::string& dll, const std::string& name, const std::string& input,
          const std::string& output) {
  // The input is read and edited in full before the output is replaced, so both may be the same
  // file, and a failed call leaves the output as it was.
  const std::string edited = Exported(Load(dll)->CallForText(name, {ReadInput(input)}), name);
  const Error error = win32::WindowsFileSystem().Replace(output, edited);
  if (error != Error::kNone) Fail("cannot write " + output + ": " + Describe(error));
}

void Encode(const std::string& dll, const std::string& name, const std::string& input,
            const std::string& program_name, const std::string& target) {
  // The export gets the target's path and writes the file itself; only its error code comes back.
  const Error error =
      Exported(Load(dll)->Call(name, {ReadInput(input), program_name, target}), name);
  if (error != Error::kNone) Fail("no program file was written: " + Describe(error));
}

int Run(Arguments args) {
  const auto is = [&](std::string_view command, size_t operands) {
    // The size counts the command too, so "block" with its 3 operands needs 4 arguments. It is
    // compared first, so that args[0] is not read from an empty list.
    return args.size() == operands + 1 && args[0] == command;
  };
  if (is("block", 3)) {
    Block(args[1], args[2], args[3]);
  } else if (is("edit", 4)) {
    Edit(args[1], args[2], args[3], args[4]);
  } else if (is("encode", 5)) {
    Encode(args[1], args[2], args[3], args[4], args[5]);
  } else if (is("addin", 2)) {
    // Must outlive the add-in's run, since the table's context points to it. It is read first, so
    // a bad drawing throws before the add-in is loaded.
    standins::Drawing drawing(ReadInput(args[2]));
    standins::RunAddin(*Load(args[1], "Addins\\"), &drawing.table());
  } else if (is("--help", 0)) {
    std::fputs(kUsage, stdout);
  } else {
    std::fputs(kUsage, stderr);
    // Wrong usage gives 2, while main returns 1 for an exception.
    return 2;
  }
  return 0;
}

}  // namespace
}  // namespace qvr::host

int main(int argc, char** argv) {
  try {
    // The arguments are a view of this temporary vector, which lives until Run has returned.
    return qvr::host::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "qvr-host: %s\n", failure.what());
    return 1;
  }
}
