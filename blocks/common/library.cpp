#include "blocks/common/library.h"

#include <algorithm>
#include <stdexcept>

#include "core/paths.h"

namespace qvr::blocks {
namespace {

constexpr int kFirstLanguageId = 1301;
constexpr std::string_view kEndRow = "*\n";

std::optional<std::string_view> UnitOfType(const BlockLibrary& library, Caller caller, int number) {
  for (const BlockType& type : library.types) {
    if (type.number == number && Includes(type.audience, caller)) return type.unit_code;
  }
  return std::nullopt;
}

}  // namespace

const BlockTemplate& BlockLibrary::Template(std::string_view unit_code) const {
  const auto found = std::ranges::find(templates, unit_code, &BlockTemplate::code);
  if (found == templates.end()) throw std::out_of_range(Join({"no template ", unit_code}));
  return *found;
}

void BlockLibrary::Put(const std::vector<BlockTemplate>& new_templates) {
  for (const BlockTemplate& block : new_templates) {
    const auto found = std::ranges::find(templates, block.code(), &BlockTemplate::code);
    if (found == templates.end()) {
      templates.push_back(block);
    } else {
      *found = block;
    }
  }
}

Texts LoadLanguageTexts(const BlockLibrary& library, FileSystem& files, Loader& loader) {
  const CommonSettings settings = ReadConfiguration(files);
  Texts texts;
  texts.language_texts.LoadLanguageTexts(loader, settings,
                                         {1, library.language_slots, kFirstLanguageId});
  if (library.keyword_id_base) {
    texts.keyword_texts = LoadKeywordTexts(loader, settings, *library.keyword_id_base);
  }
  return texts;
}

bool WriteBlockTemplate(Platform platform, const BlockLibrary& library, const Texts& texts,
                        Caller caller, int block_type) {
  const std::optional<std::string_view> unit_code =
      block_type == kAskTheUser ? ChooseUnit(platform.desktop, library.chooser, texts, caller)
                                : UnitOfType(library, caller, block_type);
  if (!unit_code) return false;
  const std::string file = WithCrLf(Join({library.Template(*unit_code).Render(texts), kEndRow}));
  return platform.files.Replace(WorkFilePath(library.file_name), file) == Error::kNone;
}

}  // namespace qvr::blocks
