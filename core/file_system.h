// Files as portable code sees them. Paths are Windows paths.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"

namespace qvr {

// A file that is open for writing until it is destroyed.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  [[nodiscard]] virtual Error Write(std::string_view bytes) = 0;
  [[nodiscard]] virtual Error Flush() = 0;
};

struct FolderEntry {
  std::string name;
  bool is_folder = false;

  bool operator==(const FolderEntry&) const = default;
};

class FileSystem {
 public:
  // Far beyond any file of ours, and no burden to the host's memory.
  static constexpr size_t kMaxFileSize = size_t{64} << 20;

  virtual ~FileSystem() = default;

  virtual bool IsFile(const std::string& path) = 0;
  virtual bool IsFolder(const std::string& path) = 0;

  // What a folder holds, without "." and "..". Links to folders are left out: they may form a ring.
  virtual std::vector<FolderEntry> List(const std::string& folder) = 0;

  // A number that changes when the file is written; empty when the file is missing.
  virtual std::optional<uint64_t> WriteTime(const std::string& path) = 0;

  // The whole file; empty when it is missing, unreadable or larger than kMaxFileSize.
  virtual std::optional<std::string> Read(const std::string& path) = 0;

  virtual Error Remove(const std::string& path) = 0;
  virtual Error MakeFolder(const std::string& path) = 0;

  // The one way to write: the file is replaced whole, or stays as it was.
  [[nodiscard]] Error Replace(const std::string& path, std::string_view bytes);

 private:
  // Fails with kFileExists rather than touch a file that is there.
  virtual Error CreateNew(const std::string& path, std::unique_ptr<OutputFile>& file) = 0;
  // Replaces a file of the new name.
  virtual Error Rename(const std::string& from, const std::string& to) = 0;
};

}  // namespace qvr
