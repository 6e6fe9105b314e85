// The arithmetic that the pickers share. Angles are in degrees.
#pragma once

#include <cmath>

#include "mastercam/common/cad_host.h"

namespace qvr::mastercam {

inline constexpr double kDegreesPerRadian = 57.29577951308233;

// A lathe's drawing has the spindle's axis along x. From above it shows the turned contour, and
// from the side the part's face.
inline constexpr View kTopView = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
inline constexpr View kSideView = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};

Point InView(Point world, const View& view);

inline bool IsSame(Point a, Point b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The zero rule: less than a thousandth is 0, and so is written without a minus sign.
inline bool IsNearZero(double value) { return std::abs(value) * 1000 < 1; }
inline double Zeroed(double value) { return IsNearZero(value) ? 0 : value; }
inline Point Zeroed(Point p) { return {Zeroed(p.x), Zeroed(p.y), Zeroed(p.z)}; }

// From the a axis toward the b axis, from 0 to below 360; 0 for a vector without length.
double PolarAngle(double a, double b);

// The same for the components of a view's axis, whose rounding noise must not turn 0 into 360.
double AxisAngle(double a, double b);

double ArcCosine(double cosine);

// The C angles of one pick. A point on the axis has none, so the spindle stays where it is.
class SpindleAngle {
 public:
  double At(double a, double b) { return a == 0 && b == 0 ? last_ : last_ = PolarAngle(a, b); }

 private:
  double last_ = 0;
};

// Where a point lies once the part is turned by the angle c about the spindle's axis.
struct Turned {
  double y;       // across the tool
  double radial;  // toward the tool, without a sign
};
Turned Rot(Point world, double c);

}  // namespace qvr::mastercam
