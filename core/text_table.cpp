#include "core/text_table.h"

#include "core/paths.h"

namespace qvr {
namespace {

std::string ForUse(std::string text, TextUse use) {
  if (use == TextUse::kShown) return text;
  if (use == TextUse::kWholeLine) {
    while (text.ends_with('\n') || text.ends_with('\r')) text.pop_back();
  }
  return WithinOneLine(text);
}

}  // namespace

void TextTable::LoadLanguageTexts(Loader& loader, const CommonSettings& settings, TextRange range,
                                  TextUse use) {
  if (!IsOneOf(settings.lang, {"DEU", "ENG"})) return;
  const std::string library =
      QvrPath(settings.lang == "DEU" ? "Common\\QVR_Deutsch.dll" : "Common\\QVR_English.dll");
  const int count = range.last_slot - range.first_slot + 1;
  int slot = range.first_slot;
  for (std::string& text : loader.ReadStrings(library, range.first_id, count)) {
    if (!text.empty()) texts_.try_emplace(slot, ForUse(std::move(text), use));
    ++slot;
  }
}

void TextTable::AddDefaults(std::span<const DefaultText> defaults) {
  for (const auto& [slot, text] : defaults) texts_.try_emplace(slot, text);
}

std::string_view TextTable::operator[](int slot) const {
  const auto found = texts_.find(slot);
  return found == texts_.end() ? std::string_view() : found->second;
}

}  // namespace qvr
