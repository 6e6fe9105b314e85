/*
 * Fills numbered slots from a language library's string table and from built-in lists. Library
 * texts pass through ForUse first, while built-in ones are stored unchanged. Both end in Add,
 * which ignores a slot that already has a text, so the order of calls decides which source wins.
 */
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
  // For another language nothing is loaded, and the table is left to its defaults.
  if (!IsOneOf(settings.lang, {"DEU", "ENG"})) return;
  const std::string library =
      QvrPath(settings.lang == "DEU" ? "Common\\QVR_Deutsch.dll" : "Common\\QVR_English.dll");
  const int count = range.last_slot - range.first_slot + 1;
  int slot = range.first_slot;
  for (std::string& text : loader.ReadStrings(library, range.first_id, count)) {
    // An empty text leaves its slot free for a default, but the slot number still advances to stay
    // in step with the ids.
    if (!text.empty()) Add(slot, ForUse(std::move(text), use));
    ++slot;
  }
}

void TextTable::AddDefaults(std::span<const DefaultText> defaults) {
  for (const auto& [slot, text] : defaults) Add(slot, std::string(text));
}

void TextTable::Add(int slot, std::string text) {
  if (slot < 0) return;  // no table has such a slot
  const auto index = static_cast<size_t>(slot);
  if (index >= texts_.size()) texts_.resize(index + 1);
  if (!texts_[index]) texts_[index] = std::move(text);
}

}  // namespace qvr
