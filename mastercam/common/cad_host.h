// The CAD program's table of operations, in C++ terms.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "mastercam/qvr_cad_host.h"

namespace qvr::mastercam {

using Point = QvrPoint;
using View = QvrView;
using Element = QvrElement;
using Chain = QvrChain;
using Chains = std::span<const Chain>;

inline std::span<const Element> ElementsOf(const Chain& chain) {
  return {chain.elements, chain.element_count};
}

// Where the chain enters an element, and where it leaves it.
inline Point StartOf(const Element& element) {
  return element.reversed ? element.second : element.first;
}
inline Point EndOf(const Element& element) {
  return element.reversed ? element.first : element.second;
}

class CadHost {
 public:
  explicit CadHost(const QvrCadHost& table) : table_(table) {}

  // Empty when the user cancels; valid until the next selection.
  Chains PickChains(std::string_view prompt) const;
  Chains PickPoints(std::string_view prompt) const;

  std::optional<Point> PickPoint(std::string_view prompt) const;
  View ActiveView() const;
  Point PointAlong(const Element& element, double distance, bool from_second_end) const;

 private:
  Chains Select(decltype(QvrCadHost::pick_chains) operation, std::string_view prompt) const;

  const QvrCadHost& table_;
};

}  // namespace qvr::mastercam
