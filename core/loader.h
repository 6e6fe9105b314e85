// Other libraries and programs as portable code sees them. All are named by their full path.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"

namespace qvr {

// A DLL that stays loaded until it is destroyed. Each call is empty when the export is missing.
class Library {
 public:
  // One to three texts, which the export takes by value.
  using Texts = std::vector<std::string_view>;

  virtual ~Library() = default;

  virtual std::optional<int> CallWithNumber(const std::string& name, int argument) = 0;
  virtual std::optional<std::string> CallForText(const std::string& name, const Texts& texts) = 0;

  // For an export that returns no text. Gives the thread's last error, cleared before the call.
  virtual std::optional<Error> Call(const std::string& name, const Texts& texts) = 0;
};

class Loader {
 public:
  virtual ~Loader() = default;

  // Null when the library does not load.
  virtual std::unique_ptr<Library> Load(const std::string& path) = 0;

  // `count` texts from a library's string table, without running its code. Missing ones are empty.
  virtual std::vector<std::string> ReadStrings(const std::string& path, int first_id,
                                               int count) = 0;

  // Starts a program and does not wait for it.
  [[nodiscard]] virtual bool Start(const std::string& command_line) = 0;
};

}  // namespace qvr
