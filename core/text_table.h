// Texts in the user's language: from the language library where it has them, else built in.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/configuration.h"
#include "core/loader.h"

namespace qvr {

struct DefaultText {
  int slot;
  std::string_view text;
};

// Consecutive slots of a table, and the string id of the first.
struct TextRange {
  int first_slot;
  int last_slot;
  int first_id;
};

// What a table's texts become. A program line is one line of fixed columns, so a text that is
// written into one must not break it; a text that is only shown keeps every character.
enum class TextUse {
  kShown,      // titles, captions, hints and messages
  kInLine,     // words that are written into a field of a program line
  kWholeLine,  // whole lines, which may close with a line end of their own
};

// A slot keeps the first text it is given, so fill a table from the language library first, then
// from a control's own defaults, then from the defaults that it shares with others.
class TextTable {
 public:
  void LoadLanguageTexts(Loader& loader, const CommonSettings& settings, TextRange range,
                         TextUse use = TextUse::kShown);
  void AddDefaults(std::span<const DefaultText> defaults);

  // Empty for a slot without a text.
  std::string_view operator[](int slot) const {
    const auto index = static_cast<size_t>(slot);
    return index < texts_.size() && texts_[index] ? *texts_[index] : std::string_view();
  }

 private:
  void Add(int slot, std::string text);

  // By slot, which are small numbers: encoding looks up a keyword for each word it compares.
  std::vector<std::optional<std::string>> texts_;
};

}  // namespace qvr
