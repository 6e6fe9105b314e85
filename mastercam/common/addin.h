// One use of an add-in: its description, its texts, and its ways to the user and other libraries.
#pragma once

#include "mastercam/common/description.h"
#include "ui/platform.h"

namespace qvr::mastercam {

// Whether an encoder has written the program file. A missing encoder ends this use of the add-in,
// as FetchedRows tells.
enum class Written { kFile, kNothing, kLibraryMissing };

class Addin final : public Prompter {
 public:
  // Reads the configuration and the texts.
  Addin(const Description& description, Platform platform);

  const Description& description() const { return description_; }
  const FileNames& names() const { return description_.files; }
  const TextTable& keywords() const { return keywords_; }
  FileSystem& files() const { return platform_.files; }
  Loader& loader() const { return platform_.loader; }
  ui::Desktop& desktop() const { return platform_.desktop; }

  std::string Text(Slot slot) const override { return std::string(texts_[slot]); }
  void Tell(Slot message) const override { desktop().ShowMessage(texts_[message]); }
  std::optional<double> AskForNumber(Slot caption, double proposed) const override;

  void TellOfFile(std::string_view trouble, std::string_view path) const;
  std::optional<std::string> AskForMacro(ui::FileQuestion::Purpose purpose,
                                         const std::string& proposed_name) const;

  // Each of these loads a library for one call.

  // The template that the block library has written for this call, read back; no rows when it
  // has written none.
  [[nodiscard]] FetchedRows CallForTemplate(const std::string& export_name, int block_type) const;
  [[nodiscard]] FetchedRows CallBauVava(int block_type) const;
  [[nodiscard]] FetchedRows CallBauVavaChooser() const { return CallBauVava(0); }

  // Empty when the editor is missing.
  [[nodiscard]] std::optional<BlockText> CallEditVava(const BlockText& block) const;

  [[nodiscard]] Written CallBinStart(const BlockText& program,
                                     const std::string& target_path) const;

  // False when the converter is missing.
  [[nodiscard]] bool CallConverter(const Converter& converter,
                                   const std::string& target_path) const;

 private:
  // Empty when the library or the export is missing, which the user has been told.
  template <typename Call>
  std::invoke_result_t<Call, Library&> CallLibrary(const std::string& path, Call call) const;

  const Description& description_;
  Platform platform_;
  TextTable texts_;
  TextTable keywords_;
};

}  // namespace qvr::mastercam
