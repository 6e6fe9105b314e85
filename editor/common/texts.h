// Texts as tables name them, and the text tables of a library that give them their wording.
#pragma once

#include <string>
#include <string_view>

#include "core/keywords.h"
#include "core/text_table.h"

namespace qvr::editor {

struct Texts {
  TextTable language;  // titles, hints and messages, each in the slot of its string id
  TextTable keywords = GermanKeywordTexts();  // unless the control follows the user's language
};

// The language texts from 1401 to `last_id`. An editor's own defaults go before the shared ones.
TextTable LoadLanguageTexts(Loader& loader, const CommonSettings& settings, int last_id,
                            std::span<const DefaultText> own_defaults = {});

// A fixed text, a keyword, or a language text with up to two arguments for its "%s". It does not
// own the characters that it is given.
class Text {
 public:
  constexpr Text() = default;
  constexpr Text(const char* text) : first_(text) {}
  constexpr Text(Keyword keyword) : source_(kKeywords), slot_(keyword) {}
  constexpr explicit Text(int id) : source_(kLanguage), slot_(id) {}
  constexpr explicit Text(int id, std::string_view first, std::string_view second = {})
      : source_(kPattern), slot_(id), first_(first), second_(second) {}

  std::string In(const Texts& texts) const;

  constexpr bool operator==(const Text&) const = default;

 private:
  enum Source { kLiteral, kKeywords, kLanguage, kPattern };

  Source source_ = kLiteral;
  int slot_ = 0;
  std::string_view first_;
  std::string_view second_;
};

}  // namespace qvr::editor
