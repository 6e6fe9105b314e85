/*
 * Answers library and program requests from the maps and flags that a test fills in, without
 * touching the system. Load hands out a FakeLibrary that looks up each export by name when it is
 * called. Missing entries give null or empty results, as the callers must cope with them.
 */
#include "tests/support/fake_loader.h"

namespace qvr::testing {
namespace {

class FakeLibrary final : public Library {
 public:
  explicit FakeLibrary(const FakeLoader::Exports& exports) : exports_(exports) {}

  std::optional<int> CallWithNumber(const std::string& name, int argument) override {
    return Invoke<FakeLoader::NumberExport>(name, argument);
  }

  std::optional<std::string> CallForText(const std::string& name, const Texts& texts) override {
    return Invoke<FakeLoader::TextExport>(name, texts);
  }

  std::optional<Error> Call(const std::string& name, const Texts& texts) override {
    return Invoke<FakeLoader::VoidExport>(name, texts);
  }

 private:
  // Throws where the caller has the export's signature wrong.
  template <typename Export, typename Argument>
  std::optional<typename Export::result_type> Invoke(const std::string& name, Argument argument) {
    if (!exports_.contains(name)) return std::nullopt;
    return std::get<Export>(exports_.at(name))(argument);
  }

  // Refers to the loader's own entry, so exports changed after loading take effect, and the
  // library must not outlive the loader.
  const FakeLoader::Exports& exports_;
};

}  // namespace

std::unique_ptr<Library> FakeLoader::Load(const std::string& path) {
  if (!libraries.contains(path)) return nullptr;
  return std::make_unique<FakeLibrary>(libraries[path]);
}

std::vector<std::string> FakeLoader::ReadStrings(const std::string& path, int first_id, int count) {
  std::vector<std::string> texts(count);
  // An id that the test left out reads as an empty string.
  for (int i = 0; i < count; ++i) texts[i] = string_tables[path][first_id + i];
  return texts;
}

bool FakeLoader::Start(const std::string& command_line) {
  // Refused starts are not recorded.
  if (programs_start) started.push_back(command_line);
  return programs_start;
}

}  // namespace qvr::testing
