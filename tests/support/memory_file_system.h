#pragma once

#include <map>
#include <set>

#include "core/file_system.h"

namespace qvr::testing {

// Files in memory, with names that ignore case as on Windows. C:\QVR\TMP exists from the start.
class MemoryFileSystem final : public FileSystem {
 public:
  enum class Operation { kRead, kCreate, kWrite, kFlush, kRename, kRemove };

  // The steps of FileSystem::Replace, for tests that let each fail in turn.
  static constexpr Operation kStepsOfReplace[] = {Operation::kCreate, Operation::kWrite,
                                                  Operation::kFlush, Operation::kRename};

  MemoryFileSystem();

  // Both make the folders above as well.
  void Put(const std::string& path, std::string_view bytes);
  void PutFolder(const std::string& path);

  size_t file_count() const { return files_.size(); }

  // From now on this operation fails.
  void Break(Operation operation) { broken_.insert(operation); }
  void Repair() { broken_.clear(); }

  bool IsFile(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  std::vector<FolderEntry> List(const std::string& folder) override;
  std::optional<uint64_t> WriteTime(const std::string& path) override;
  std::optional<std::string> Read(const std::string& path) override;
  Error Remove(const std::string& path) override;
  Error MakeFolder(const std::string& path) override;

 private:
  class File;
  struct IgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const;
  };

  Error CreateNew(const std::string& path, std::unique_ptr<OutputFile>& file) override;
  Error Rename(const std::string& from, const std::string& to) override;
  Error Attempt(Operation operation) const;

  std::map<std::string, std::string, IgnoringCase> files_;
  std::set<std::string, IgnoringCase> folders_;
  std::map<std::string, uint64_t, IgnoringCase> write_times_;
  std::set<Operation> broken_;
};

}  // namespace qvr::testing
