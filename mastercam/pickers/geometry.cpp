/*
 * Projects points into views and turns vectors into angles in degrees, with the edge cases of
 * rounding settled here so that the pickers need not repeat them.
 */
#include "mastercam/pickers/geometry.h"

#include <algorithm>

namespace qvr::mastercam {

Point InView(Point world, const View& view) {
  const auto along = [&](Point axis) {
    return world.x * axis.x + world.y * axis.y + world.z * axis.z;
  };
  return {along(view.x_axis), along(view.y_axis), along(view.z_axis)};
}

double PolarAngle(double a, double b) {
  if (b == 0) return a < 0 ? 180 : 0;
  // For a = -1 and b = -1 this is 270 - 45 = 225.
  const double angle = (b > 0 ? 90 : 270) - std::atan(a / b) * kDegreesPerRadian;
  // A tiny negative b beside a positive a can round to exactly 360, which must read as 0.
  return angle < 360 ? angle : 0;
}

double AxisAngle(double a, double b) {
  const auto without_noise = [](double value) { return std::abs(value) < 1e-9 ? 0 : value; };
  return PolarAngle(without_noise(a), without_noise(b));
}

double ArcCosine(double cosine) {
  // Rounding can leave a cosine just above 1, for which acos gives no number.
  return std::acos(std::clamp(cosine, -1.0, 1.0)) * kDegreesPerRadian;
}

// At c = 90 a point with y 0 and z 10 gives y 0 and radial 10: it has come to face the tool.
Turned Rot(Point world, double c) {
  const double cosine = std::cos(c / kDegreesPerRadian);
  const double sine = std::sin(c / kDegreesPerRadian);
  return {world.z * cosine - world.y * sine, std::abs(world.y * cosine + world.z * sine)};
}

}  // namespace qvr::mastercam
