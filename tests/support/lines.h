// Program lines for tests, written as columns and texts.
#pragma once

#include "core/program_line.h"

namespace qvr::testing {

// A whole line of a block, with its line code and line end.
inline std::string Line(std::string_view code, std::initializer_list<PlacedText> texts = {}) {
  return Join({ComposeLine(texts), code, "\n"});
}

inline std::string Separator() { return Join({SeparatorLine(), kHeaderCode, "\n"}); }

}  // namespace qvr::testing
