#include "mastercam/common/description.h"

namespace qvr::mastercam {

const Unit* Description::FindUnit(int type) const {
  for (const Unit& unit : units) {
    if (unit.types.Contains(type)) return &unit;
  }
  return nullptr;
}

const Shape* Description::FindShape(int type, std::string_view plane) const {
  const Unit* unit = FindUnit(type);
  if (!unit) return nullptr;
  for (const Shape& shape : unit->shapes) {
    if (shape.plane == plane || shape.plane == kAnyPlane) return &shape;
  }
  return nullptr;
}

int Description::RememberedUnit(const Rows& block) const {
  int type = 0;
  for (const std::string& row : block) {
    if (HasTypeIn(row, merging_rows)) type = UnitTypeOfRow(row);
  }
  return type;
}

}  // namespace qvr::mastercam
