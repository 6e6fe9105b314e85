#pragma once

#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

namespace qvr::editor {

// A view that a parameter can take from a list in braces, an array or a vector. It owns nothing,
// so it is for parameters only; to name a list, use an array.
template <typename Element>
class List : public std::span<const Element> {
 public:
  constexpr List() = default;
  template <size_t Count>
  constexpr List(const Element (&elements)[Count]) : std::span<const Element>(elements) {}
  List(const std::vector<Element>& elements) : std::span<const Element>(elements) {}
  constexpr List(std::initializer_list<Element> elements)
      : std::span<const Element>(std::data(elements), elements.size()) {}

  std::vector<Element> Copy() const { return {this->begin(), this->end()}; }
};

}  // namespace qvr::editor
