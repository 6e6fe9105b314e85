/*
 * Sets up a real C:\QVR on disk for tests that load the built DLLs. The constructor wipes the
 * folder, then tests put files there or copy them from the build, which lies beside the running
 * test program. Failed setup steps throw, so a test does not go on with half an installation.
 */
#include "tests/support/installation.h"

#include <windows.h>

#include <array>
#include <filesystem>
#include <stdexcept>

#include "core/paths.h"

namespace qvr::testing {

Installation::Installation() {
  // The marker file must be checked before anything is removed, or a run elsewhere would delete a
  // real installation.
  if (!files.IsFile("C:\\qvr-scratch-drive")) {
    throw std::runtime_error("this test empties C:\\QVR; run it with ./dev test");
  }
  std::filesystem::remove_all("C:\\QVR");
  std::filesystem::create_directories(WorkFilePath(""));
}

std::string Installation::BuiltFile(std::string_view name) {
  char program[MAX_PATH];
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  return std::filesystem::path(program).replace_filename(name).string();
}

std::unique_ptr<Library> Installation::Load(std::string_view name) {
  std::unique_ptr<Library> library = loader.Load(BuiltFile(name));
  if (!library) throw std::runtime_error("cannot load " + BuiltFile(name));
  return library;
}

void Installation::Put(const std::string& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (files.Replace(path, bytes) != Error::kNone) throw std::runtime_error("cannot write " + path);
}

void Installation::Install(std::string_view built_name, const std::string& path) {
  Put(path, files.Read(BuiltFile(built_name)).value());
}

void Installation::InstallEnglish(const std::map<int, std::string>& strings) {
  // A string table is stored in blocks of sixteen strings, each with its length in front.
  std::map<int, std::array<std::wstring, 16>> blocks;
  // Id 100 goes to block 100 / 16 + 1 = 7, slot 100 % 16 = 4; block numbers start at 1.
  for (const auto& [id, text] : strings) {
    std::wstring& wide = blocks[id / 16 + 1][id % 16];
    wide.resize(text.size());
    MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size());
  }

  const std::string path = QvrPath("Common\\QVR_English.dll");
  // The library must exist before its resources can be updated.
  Install("blank_library.dll", path);
  HANDLE update = BeginUpdateResourceA(path.c_str(), FALSE);
  for (const auto& [number, block] : blocks) {
    std::wstring data;
    // Unused slots still write a length of 0, which keeps the later strings in their places.
    for (const std::wstring& text : block) data += static_cast<wchar_t>(text.size()) + text;
    UpdateResourceA(update, RT_STRING, MAKEINTRESOURCEA(number), LANG_NEUTRAL, data.data(),
                    data.size() * sizeof(wchar_t));
  }
  // FALSE here means that the changes are written, not discarded.
  if (!EndUpdateResourceA(update, FALSE)) throw std::runtime_error("cannot write " + path);
  Put(QvrPath("QVR.cfg"), "[Common]\r\nLang|ENG\r\n[Ende]\r\n");
}

}  // namespace qvr::testing
