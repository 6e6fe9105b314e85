#pragma once

#include "core/file_system.h"

namespace qvr::win32 {

class WindowsFileSystem final : public FileSystem {
 public:
  bool IsFile(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  std::vector<FolderEntry> List(const std::string& folder) override;
  std::optional<uint64_t> WriteTime(const std::string& path) override;
  std::optional<std::string> Read(const std::string& path) override;
  Error Remove(const std::string& path) override;
  Error MakeFolder(const std::string& path) override;

 private:
  Error CreateNew(const std::string& path, std::unique_ptr<OutputFile>& file) override;
  Error Rename(const std::string& from, const std::string& to) override;
};

}  // namespace qvr::win32
