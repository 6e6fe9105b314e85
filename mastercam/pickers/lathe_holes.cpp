#include "mastercam/pickers/geometry.h"
#include "mastercam/pickers/pickers.h"
#include "mastercam/pickers/walk.h"

namespace qvr::mastercam {
namespace {

// Tells whether a hole differs from the one before it in what the plane shows of it.
class NewHoleTest {
 public:
  bool operator()(Point seen) {
    const bool is_new = is_first_ || !IsSame(seen, last_);
    is_first_ = false;
    last_ = seen;
    return is_new;
  }

 private:
  bool is_first_ = true;
  Point last_ = {};
};

// A hole that is drilled beside the axis by `offset` starts where its centre line passes the axis.
// Gives that place's y and z; not a number when the offset is more than the hole's radius.
Point BesideAxis(Point hole, double offset) {
  constexpr double kRoundingNoise = 1e-6;
  const double square = hole.y * hole.y + hole.z * hole.z - offset * offset;
  const double radius = std::sqrt(square < 0 && square > -kRoundingNoise ? 0 : square);
  const double angle = std::atan2(hole.z, hole.y) - std::atan2(offset, radius);
  Point p = {0, radius * std::cos(angle), radius * std::sin(angle)};
  if (IsNearZero(p.z)) p = {0, hole.y, 0};
  if (IsNearZero(p.y)) p = {0, 0, hole.z};
  return p;
}

}  // namespace

PickResult I64_select_pt_xc(const Pick& pick) {
  ChainBuffer out;
  NewHoleTest is_new;
  for (const Point hole : HolesOf(pick.SelectPoints())) {
    const Point p = Zeroed(InView(hole, kSideView));
    if (!is_new(p)) continue;
    if (pick.options.xy_ausgabe) {
      out.Add("PUNKT_XY", {p.x, p.y, Zeroed(-p.z)});
    } else {
      out.Add("PUNKT_XC", {std::hypot(p.x, p.y), PolarAngle(p.x, p.y), Zeroed(-p.z)});
    }
  }
  return out.Result();
}

PickResult I64_select_pt_zc(const Pick& pick) {
  const std::optional<double> offset = pick.user.AskForNumber(slot::kOffsetY, 0);
  if (!offset) return "";
  ChainBuffer out;
  SpindleAngle angle;
  for (const Point hole : HolesOf(pick.SelectPoints())) {
    const Point p = *offset == 0 ? Zeroed(hole) : BesideAxis(hole, *offset);
    out.Add("PUNKT_ZC", {std::hypot(p.y, p.z), angle.At(p.y, p.z), -hole.x, *offset});
  }
  return out.Result();
}

PickResult I64_select_pt_zy(const Pick& pick) {
  const std::optional<double> c = pick.user.AskForNumber(slot::kAxisC, 0);
  if (!c) return "";
  ChainBuffer out;
  NewHoleTest is_new;
  for (const Point hole : HolesOf(pick.SelectPoints())) {
    const Turned turned = Rot(hole, *c);
    const double y = Zeroed(turned.y);
    // The circles at the two ends of one hole differ in X alone.
    if (!is_new({0, y, -hole.x})) continue;
    out.Add("PUNKT_ZY", {-hole.x, y, *c == 0 ? hole.y : turned.radial, *c});
  }
  return out.Result();
}

PickResult I64_select_pt_c(const Pick& pick) {
  const std::optional<double> b = pick.user.AskForNumber(slot::kAxisB, 0);
  if (!b) return "";
  ChainBuffer out;
  SpindleAngle angle;
  for (const Point hole : HolesOf(pick.SelectPoints())) {
    out.Add("PUNKT_C", {std::hypot(hole.y, hole.z), angle.At(hole.y, hole.z), -hole.x, *b});
  }
  return out.Result();
}

PickResult I64_select_pt_y(const Pick& pick) {
  const std::optional<double> c = pick.user.AskForNumber(slot::kAxisC, 0);
  if (!c) return "";
  const std::optional<double> b = pick.user.AskForNumber(slot::kAxisB, 0);
  if (!b) return "";
  const double slope = (90 - *b) / kDegreesPerRadian;
  ChainBuffer out;
  for (const Point hole : HolesOf(pick.SelectPoints())) {
    const Turned turned = Rot(hole, *c);
    const double z = -hole.x;
    out.Add("PUNKT_Y", {Zeroed(turned.radial - std::tan(slope) * z), Zeroed(z / std::cos(slope)),
                        Zeroed(turned.y), *b, *c});
  }
  return out.Result();
}

}  // namespace qvr::mastercam
