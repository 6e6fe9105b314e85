#include "mastercam/common/addin.h"

#include "mastercam/common/input_dialog.h"

namespace qvr::mastercam {

Addin::Addin(const Description& description, Platform platform)
    : description_(description), platform_(platform) {
  const CommonSettings settings = ReadConfiguration(files());
  texts_ = LoadAddinTexts(loader(), settings, description);
  if (const std::optional<int> base = description.texts.keyword_id_base) {
    keywords_ = LoadKeywordTexts(loader(), settings, *base);
  }
}

std::optional<double> Addin::AskForNumber(Slot caption, double proposed) const {
  DLG_Eingabe dialog(Text(slot::kInputTitle), Text(caption), proposed);
  if (desktop().Run(dialog) != ui::Outcome::kOk) return std::nullopt;
  return dialog.number();
}

void Addin::TellOfFile(std::string_view trouble, std::string_view path) const {
  desktop().ShowMessage(Join({trouble, path}));
}

std::optional<std::string> Addin::AskForMacro(ui::FileQuestion::Purpose purpose,
                                              const std::string& proposed_name) const {
  const std::string filter(texts_[description_.texts.filter_slot]);
  return desktop().AskForFile({purpose, filter, names().MacroFolder(), proposed_name});
}

template <typename Call>
std::invoke_result_t<Call, Library&> Addin::CallLibrary(const std::string& path, Call call) const {
  Slot message = slot::kLibraryMissing;
  if (const std::unique_ptr<Library> library = loader().Load(path)) {
    if (auto result = call(*library)) return result;
    message = slot::kExportMissing;
  }
  desktop().ShowMessage(Substitute(texts_[message], {path}));
  return std::nullopt;
}

FetchedRows Addin::CallForTemplate(const std::string& export_name, int block_type) const {
  const std::optional<int> written = CallLibrary(
      description_.libraries.blocks.library,
      [&](Library& library) { return library.CallWithNumber(export_name, block_type); });
  if (!written) return {.library_missing = true};
  if (*written == 0) return {};
  return {ReadTemplate(files().Read(names().TemplateFile()).value_or(""))};
}

FetchedRows Addin::CallBauVava(int block_type) const {
  return CallForTemplate(description_.libraries.blocks.name, block_type);
}

std::optional<BlockText> Addin::CallEditVava(const BlockText& block) const {
  const Export& editor = description_.libraries.editor;
  return CallLibrary(editor.library,
                     [&](Library& library) { return library.CallForText(editor.name, {block}); });
}

Written Addin::CallBinStart(const BlockText& program, const std::string& target_path) const {
  constexpr std::string_view kHeaderName = "QVRTOOLSET";
  const Export& encoder = description_.libraries.encoder;
  const std::optional<uint64_t> written_before = files().WriteTime(target_path);
  const std::optional<Error> error = CallLibrary(encoder.library, [&](Library& library) {
    return library.Call(encoder.name, {program, kHeaderName, target_path});
  });
  if (!error) return Written::kLibraryMissing;
  bool has_written = *error == Error::kNone;
  if (!description_.libraries.encoder_sets_last_error) {
    const std::optional<uint64_t> written = files().WriteTime(target_path);
    has_written = written && written != written_before;
  }
  return has_written ? Written::kFile : Written::kNothing;
}

bool Addin::CallConverter(const Converter& converter, const std::string& target_path) const {
  return CallLibrary(converter.start.library,
                     [&](Library& library) {
                       return library.CallForText(converter.start.name,
                                                  {target_path, converter.control_name});
                     })
      .has_value();
}

}  // namespace qvr::mastercam
