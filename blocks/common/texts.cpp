/*
 * Turns a Text into the string to show: a keyword comes from its table, a caption from its
 * language slot or, if that is empty, from its German, and a fixed string stays as it is.
 */
#include "blocks/common/texts.h"

namespace qvr::blocks {

std::string_view Texts::operator[](const Text& text) const {
  if (const auto* keyword = std::get_if<Keyword>(&text)) return keyword_texts[*keyword];
  if (const auto* caption = std::get_if<Caption>(&text)) {
    const std::string_view translated = language_texts[caption->slot];
    return translated.empty() ? caption->german : translated;
  }
  return std::get<std::string_view>(text);
}

}  // namespace qvr::blocks
