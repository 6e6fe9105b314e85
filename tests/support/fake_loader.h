/*
 * Declares a loader whose whole behavior is public data: tests fill the maps before the code under
 * test runs and read the started command lines afterwards. The variant keeps each export's
 * signature, so that a call of the wrong kind can be noticed.
 */
#pragma once

#include <functional>
#include <map>
#include <variant>

#include "core/loader.h"

namespace qvr::testing {

// Libraries and programs that a test makes up. Paths must match exactly.
class FakeLoader final : public Loader {
 public:
  using NumberExport = std::function<int(int)>;
  using TextExport = std::function<std::string(const Library::Texts&)>;
  using VoidExport = std::function<Error(const Library::Texts&)>;
  using Exports = std::map<std::string, std::variant<NumberExport, TextExport, VoidExport>>;

  static constexpr char kGerman[] = "C:\\QVR\\Common\\QVR_Deutsch.dll";
  static constexpr char kEnglish[] = "C:\\QVR\\Common\\QVR_English.dll";

  std::unique_ptr<Library> Load(const std::string& path) override;
  std::vector<std::string> ReadStrings(const std::string& path, int first_id, int count) override;
  bool Start(const std::string& command_line) override;

  // Keyed by path, then by export name.
  std::map<std::string, Exports> libraries;
  std::map<std::string, std::map<int, std::string>> string_tables;
  std::vector<std::string> started;
  // Set to false to make each Start fail.
  bool programs_start = true;
};

}  // namespace qvr::testing
