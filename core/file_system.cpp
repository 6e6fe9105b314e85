#include "core/file_system.h"

namespace qvr {

Error FileSystem::Replace(const std::string& path, std::string_view bytes) {
  // A name that is taken belongs to the user, or to another process that is writing just now.
  constexpr int kNamesToTry = 100;
  std::string draft;
  std::unique_ptr<OutputFile> file;
  Error error = Error::kFileExists;
  for (int number = 0; number < kNamesToTry && error == Error::kFileExists; ++number) {
    draft = path + ".~" + std::to_string(number);
    error = CreateNew(draft, file);
  }
  if (error != Error::kNone) return error;

  error = file->Write(bytes);
  if (error == Error::kNone) error = file->Flush();
  file.reset();
  if (error == Error::kNone) error = Rename(draft, path);
  if (error != Error::kNone) Remove(draft);
  return error;
}

}  // namespace qvr
