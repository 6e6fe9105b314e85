// The texts of a block library, and how a template or a chooser refers to them.
#pragma once

#include <string_view>
#include <variant>

#include "core/keywords.h"
#include "core/text_table.h"

namespace qvr::blocks {

// A slot of the language texts, with what stands in it unless the language library fills it.
struct Caption {
  int slot;
  std::string_view german;
};

// A fixed text, or one that follows the user's language.
using Text = std::variant<std::string_view, Keyword, Caption>;

// At first the built-in German texts.
struct Texts {
  std::string_view operator[](const Text& text) const;

  TextTable language_texts;
  TextTable keyword_texts = GermanKeywordTexts();
};

}  // namespace qvr::blocks
