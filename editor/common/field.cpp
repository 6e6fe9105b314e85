#include "editor/common/field.h"

namespace qvr::editor {

void Field::Set(Caption option) {
  caption = option;
  if (caption.id == kIdByKey) caption.id = 5100 + key;
}

void Field::Set(const Hint& option) {
  if (option.condition.key == kNoField) hints.clear();
  hints.emplace_back(option.condition, option.text);
}

void Field::Set(const Entries& option) {
  if (option.condition.key == kNoField) entries.clear();
  entries.emplace_back(option.condition, option.texts.Copy());
}

void Field::Set(const Opens& option) { trigger = {option.dialog, option.condition, option.next}; }

void Field::Set(const OnlyIf& option) { only_if = option.condition; }

}  // namespace qvr::editor
