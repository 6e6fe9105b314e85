#include "win32/file_system.h"

#include <windows.h>

#include "core/text.h"

namespace qvr::win32 {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using File = std::unique_ptr<void, HandleCloser>;

Error ErrorUnless(bool succeeded) { return succeeded ? Error::kNone : Error{GetLastError()}; }

File Open(const std::string& path, DWORD access, DWORD sharing, DWORD disposition) {
  HANDLE handle = CreateFileA(path.c_str(), access, sharing, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  return File(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

class WindowsOutputFile final : public OutputFile {
 public:
  explicit WindowsOutputFile(File file) : file_(std::move(file)) {}

  Error Write(std::string_view bytes) override {
    DWORD written = 0;
    const Error error = ErrorUnless(
        WriteFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    return error == Error::kNone && written != bytes.size() ? Error::kWriteFault : error;
  }

  Error Flush() override { return ErrorUnless(FlushFileBuffers(file_.get())); }

 private:
  File file_;
};

}  // namespace

bool WindowsFileSystem::IsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool WindowsFileSystem::IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<FolderEntry> WindowsFileSystem::List(const std::string& folder) {
  const std::string pattern = folder + (folder.ends_with('\\') ? "*" : "\\*");
  WIN32_FIND_DATAA found;
  HANDLE handle = FindFirstFileA(pattern.c_str(), &found);
  if (handle == INVALID_HANDLE_VALUE) return {};
  const std::unique_ptr<void, decltype(&FindClose)> search(handle, FindClose);

  std::vector<FolderEntry> entries;
  do {
    const bool is_folder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    const bool is_link = found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT;
    if (is_folder && (is_link || IsOneOf(found.cFileName, {".", ".."}))) continue;
    entries.push_back({found.cFileName, is_folder});
  } while (FindNextFileA(search.get(), &found));
  return entries;
}

std::optional<uint64_t> WindowsFileSystem::WriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA file;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file)) return std::nullopt;
  return uint64_t{file.ftLastWriteTime.dwHighDateTime} << 32 | file.ftLastWriteTime.dwLowDateTime;
}

std::optional<std::string> WindowsFileSystem::Read(const std::string& path) {
  const File file = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
  if (static_cast<size_t>(size.QuadPart) > kMaxFileSize) return std::nullopt;

  std::string bytes(size.LowPart, '\0');
  DWORD read = 0;
  if (!ReadFile(file.get(), bytes.data(), size.LowPart, &read, nullptr)) return std::nullopt;
  if (read != size.LowPart) return std::nullopt;
  return bytes;
}

Error WindowsFileSystem::Remove(const std::string& path) {
  return ErrorUnless(DeleteFileA(path.c_str()));
}

Error WindowsFileSystem::MakeFolder(const std::string& path) {
  return ErrorUnless(CreateDirectoryA(path.c_str(), nullptr));
}

Error WindowsFileSystem::CreateNew(const std::string& path, std::unique_ptr<OutputFile>& file) {
  File opened = Open(path, GENERIC_WRITE, 0, CREATE_NEW);
  if (!opened) return Error{GetLastError()};
  file = std::make_unique<WindowsOutputFile>(std::move(opened));
  return Error::kNone;
}

Error WindowsFileSystem::Rename(const std::string& from, const std::string& to) {
  return ErrorUnless(MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING));
}

}  // namespace qvr::win32
