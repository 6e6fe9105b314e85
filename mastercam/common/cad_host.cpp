#include "mastercam/common/cad_host.h"

#include <string>

namespace qvr::mastercam {

Chains CadHost::PickChains(std::string_view prompt) const {
  return Select(table_.pick_chains, prompt);
}

Chains CadHost::PickPoints(std::string_view prompt) const {
  return Select(table_.pick_points, prompt);
}

std::optional<Point> CadHost::PickPoint(std::string_view prompt) const {
  Point point = {};
  if (!table_.pick_point(table_.context, std::string(prompt).c_str(), &point)) return std::nullopt;
  return point;
}

View CadHost::ActiveView() const {
  View view = {};
  table_.active_view(table_.context, &view);
  return view;
}

Point CadHost::PointAlong(const Element& element, double distance, bool from_second_end) const {
  Point point = {};
  table_.point_along(table_.context, &element, distance, from_second_end, &point);
  return point;
}

Chains CadHost::Select(decltype(QvrCadHost::pick_chains) operation, std::string_view prompt) const {
  const Chain* chains = nullptr;
  const size_t count = operation(table_.context, std::string(prompt).c_str(), &chains);
  return chains ? Chains(chains, count) : Chains();
}

}  // namespace qvr::mastercam
