#pragma once

#include "core/loader.h"

namespace qvr::win32 {

class WindowsLoader final : public Loader {
 public:
  std::unique_ptr<Library> Load(const std::string& path) override;
  std::vector<std::string> ReadStrings(const std::string& path, int first_id, int count) override;
  bool Start(const std::string& command_line) override;
};

}  // namespace qvr::win32
