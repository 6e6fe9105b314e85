#include "editor/common/editor.h"

namespace qvr::editor {

LineType::LineType(std::string_view line_code, LineDialog (*table)(), FollowUp after)
    : code(line_code),
      dialog([=](const Block&) { return table(); }),
      depends_on_block(false),
      follow_up(std::move(after)) {}

LineType::LineType(std::string_view line_code, LineDialog (*table)(const Block&), FollowUp after)
    : code(line_code), dialog(table), depends_on_block(true), follow_up(std::move(after)) {}

LineTypes operator+(LineTypes first, const LineTypes& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

LineTypes AllWith(const FollowUp& follow_up, LineTypes types) {
  for (LineType& type : types) type.follow_up = follow_up;
  return types;
}

std::function<std::string(const Texts&)> FixedHeader(std::initializer_list<PlacedText> titles) {
  return [header = ComposeLine(titles)](const Texts&) { return header; };
}

}  // namespace qvr::editor
