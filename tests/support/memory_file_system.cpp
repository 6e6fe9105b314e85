/*
 * Keeps files, folders and write times in maps whose keys ignore case, so code that works on a
 * FileSystem can be tested without a disk. Files come into being through Put or through CreateNew,
 * whose File object appends straight to the stored bytes. Reading, removing, creating, writing,
 * flushing and renaming first ask Attempt whether the test has broken that operation. Put and the
 * folder functions do not ask, so a test can still prepare files after a Break.
 */
#include "tests/support/memory_file_system.h"

#include "core/paths.h"

namespace qvr::testing {
namespace {

std::string FolderOf(const std::string& path) {
  const size_t separator = path.rfind('\\');
  return separator == std::string::npos ? "" : path.substr(0, separator);
}

std::string WithoutFinalSeparator(const std::string& path) {
  return path.ends_with('\\') ? FolderOf(path) : path;
}

}  // namespace

class MemoryFileSystem::File final : public OutputFile {
 public:
  File(const MemoryFileSystem& system, std::string& bytes) : system_(system), bytes_(bytes) {}

  Error Write(std::string_view bytes) override {
    const Error error = system_.Attempt(Operation::kWrite);
    // A failed write still leaves the first half behind, such as 2 of 5 bytes, so tests meet a
    // partly written file.
    bytes_ += error == Error::kNone ? bytes : Left(bytes, bytes.size() / 2);
    return error;
  }

  Error Flush() override { return system_.Attempt(Operation::kFlush); }

 private:
  const MemoryFileSystem& system_;
  // Map entries stay where they are when others are added, but the file must not be removed or
  // renamed away while this object still writes.
  std::string& bytes_;
};

// Names that differ only in case are one key; the spelling stored first is kept.
bool MemoryFileSystem::IgnoringCase::operator()(const std::string& a, const std::string& b) const {
  return ToUpper(a) < ToUpper(b);
}

MemoryFileSystem::MemoryFileSystem() { PutFolder(WorkFilePath("")); }

void MemoryFileSystem::Put(const std::string& path, std::string_view bytes) {
  PutFolder(FolderOf(path));
  files_[path] = bytes;
  ++write_times_[path];
}

void MemoryFileSystem::PutFolder(const std::string& path) {
  for (auto folder = WithoutFinalSeparator(path); !folder.empty(); folder = FolderOf(folder)) {
    folders_.insert(folder);
  }
}

bool MemoryFileSystem::IsFile(const std::string& path) { return files_.contains(path); }

bool MemoryFileSystem::IsFolder(const std::string& path) {
  return folders_.contains(WithoutFinalSeparator(path));
}

std::vector<FolderEntry> MemoryFileSystem::List(const std::string& folder) {
  // The map sorts the entries by name, ignoring case. Only direct children of the folder are
  // taken.
  std::map<std::string, bool, IgnoringCase> found;
  const auto look_at = [&](const std::string& path, bool is_folder) {
    const std::string parent = FolderOf(path);
    if (EqualsIgnoringCase(parent, WithoutFinalSeparator(folder))) {
      found[path.substr(parent.size() + 1)] = is_folder;
    }
  };
  for (const auto& [path, bytes] : files_) look_at(path, false);
  for (const std::string& path : folders_) look_at(path, true);

  std::vector<FolderEntry> entries;
  for (const auto& [name, is_folder] : found) entries.push_back({name, is_folder});
  return entries;
}

std::optional<uint64_t> MemoryFileSystem::WriteTime(const std::string& path) {
  if (!IsFile(path)) return std::nullopt;
  // A count of changes to this path, not a clock time; it grows with each Put and each Rename onto
  // the path.
  return write_times_[path];
}

std::optional<std::string> MemoryFileSystem::Read(const std::string& path) {
  if (!IsFile(path) || Attempt(Operation::kRead) != Error::kNone) return std::nullopt;
  return files_[path];
}

Error MemoryFileSystem::Remove(const std::string& path) {
  if (const Error error = Attempt(Operation::kRemove); error != Error::kNone) return error;
  return files_.erase(path) == 1 ? Error::kNone : Error::kFileNotFound;
}

Error MemoryFileSystem::MakeFolder(const std::string& path) {
  // Only the last folder may be new, unlike with PutFolder.
  if (!IsFolder(FolderOf(WithoutFinalSeparator(path)))) return Error::kPathNotFound;
  PutFolder(path);
  return Error::kNone;
}

Error MemoryFileSystem::CreateNew(const std::string& path, std::unique_ptr<OutputFile>& file) {
  if (const Error error = Attempt(Operation::kCreate); error != Error::kNone) return error;
  if (!IsFolder(FolderOf(path))) return Error::kPathNotFound;
  if (IsFile(path)) return Error::kFileExists;
  // The empty file exists from here on, even if no write follows or the first one fails.
  file = std::make_unique<File>(*this, files_[path]);
  return Error::kNone;
}

Error MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  if (const Error error = Attempt(Operation::kRename); error != Error::kNone) return error;
  // An existing target is overwritten. The source must exist, since its entry is taken out of the
  // map and used unchecked.
  files_[to] = files_.extract(from).mapped();
  ++write_times_[to];
  return Error::kNone;
}

Error MemoryFileSystem::Attempt(Operation operation) const {
  return broken_.contains(operation) ? Error::kAccessDenied : Error::kNone;
}

}  // namespace qvr::testing
