/*
 * Walks the selected contours and writes one record for each segment, in the coordinates of the
 * machining plane. Each picker supplies a function that maps a world point to the plane's two
 * values; ContourWalk delivers the segments and AddSegment lays out the record. The planes ZY and
 * /Y take their angles from the view that is active once the selection is done. The rules in
 * lathe_shapes.cpp read these records by position.
 */
#include "mastercam/pickers/geometry.h"
#include "mastercam/pickers/pickers.h"
#include "mastercam/pickers/walk.h"

namespace qvr::mastercam {
namespace {

struct PlanePoint {
  double first;
  double second;
};

// The record of a segment. `plane` holds the further values that place its machining plane.
template <typename... Values>
void AddSegment(ChainBuffer& out, std::string_view tag, const Segment& segment, double level,
                PlanePoint start, PlanePoint end, Values... plane) {
  // The values of the plane come last, so they begin at place 6 for a straight segment and at
  // place 7 for an arc, after its radius.
  if (segment.course == Segment::kStraight) {
    out.Add(tag, {level, start.first, start.second, end.first, end.second, plane...});
  } else {
    out.Add(tag, {level, start.first, start.second, end.first, end.second, segment.element.radius,
                  plane...});
  }
}

bool IsChord(const Segment& segment) { return segment.element.kind == kQvrSpline; }

// The C angle at which the tool faces the view.
double PlaneAngle(const View& view) { return AxisAngle(view.z_axis.y, view.z_axis.z); }

}  // namespace

PickResult I64_select_kt_xc(const Pick& pick) {
  // Lives for the whole pick, so a point on the axis takes the angle of the point before it: from
  // (10, 10) to (0, 0) the angle stays 45.
  SpindleAngle angle;
  const auto on_face = [&](Point world) -> PlanePoint {
    const Point p = Zeroed(InView(world, kSideView));
    if (pick.options.xy_ausgabe) return {p.x, p.y};
    return {std::hypot(p.x, p.y), angle.At(p.x, p.y)};
  };
  ChainBuffer out;
  ContourWalk walk(pick, {kSideView.z_axis, ContourWalk::kY | ContourWalk::kZ}, out);
  walk.Walk(pick.SelectContours(), [&](const Segment& segment) {
    const double depth = Zeroed(-(IsChord(segment) ? segment.start : StartOf(segment.element)).x);
    const PlanePoint start = on_face(segment.start);  // first, as the end may keep its angle
    AddSegment(out, segment.Tag(), segment, depth, start, on_face(segment.end));
  });
  return out.Result();
}

// The contour is drawn unrolled, at the height of the cylinder's radius.
PickResult I64_select_kt_zc(const Pick& pick) {
  const auto on_cylinder = [](Point p) -> PlanePoint {
    // The height z is the radius, so y / z is the angle in radians: y 78.54 at radius 50 gives -90
    // degrees.
    return {-p.x, -(p.y / p.z * kDegreesPerRadian)};
  };
  ChainBuffer out;
  ContourWalk walk(
      pick, {.spline_end_axes = ContourWalk::kX | ContourWalk::kY, .skips_repeated_arcs = false},
      out);
  walk.Walk(pick.SelectContours(), [&](const Segment& segment) {
    const double radius = IsChord(segment) ? segment.start.z : segment.element.first.z;
    AddSegment(out, segment.Tag(), segment, radius, on_cylinder(segment.start),
               on_cylinder(segment.end));
  });
  return out.Result();
}

PickResult I64_select_kt_zy(const Pick& pick) {
  const Chains chains = pick.SelectContours();
  const View view = pick.cad.ActiveView();
  const double c = PlaneAngle(view);
  const auto on_flat = [&](Point p) -> PlanePoint { return {-p.x, Zeroed(Rot(p, c).y)}; };
  ChainBuffer out;
  ContourWalk(pick, {view.z_axis}, out).Walk(chains, [&](const Segment& segment) {
    const Element& element = segment.element;
    // A spline's chord has its own level. Any other element gives its first point when C is 0 and
    // its second point otherwise.
    const Point level = IsChord(segment) ? segment.end : c == 0 ? element.first : element.second;
    // With C at 0 the level keeps the sign of y, so -20 stays -20, where Rot would give 20.
    AddSegment(out, segment.Tag(), segment, c == 0 ? level.y : Rot(level, c).radial,
               on_flat(segment.start), on_flat(segment.end), c);
  });
  return out.Result();
}

PickResult I64_select_kt_y(const Pick& pick) {
  const Point zero = pick.SelectZeroPoint();
  const Chains chains = pick.SelectContours();
  const View view = pick.cad.ActiveView();
  // B and C reach only planes whose y axis stands across the spindle's.
  if (!IsNearZero(view.y_axis.x)) return "";

  const double c = PlaneAngle(view);
  const double tilt = ArcCosine(view.x_axis.x);
  // ArcCosine gives only 0 to 180, so the side to which the view's normal leans decides the sign:
  // a tilt of 30 makes B 60 or 120.
  const double b = view.z_axis.x >= 0 ? 90 - tilt : 90 + tilt;
  const auto on_slope = [&](Point p) -> PlanePoint {
    return {Zeroed(InView(zero, view).x - InView(p, view).x), Zeroed(Rot(p, c).y)};
  };
  ChainBuffer out;
  ContourWalk(pick, {view.z_axis}, out).Walk(chains, [&](const Segment& segment) {
    const std::string_view tag = segment.course == Segment::kStraight ? "LINIE_Y" : segment.Tag();
    // The level is the zero point's z, and its negated x comes last, at place 8 for a line and 9
    // for an arc.
    AddSegment(out, tag, segment, Zeroed(zero.z), on_slope(segment.start), on_slope(segment.end), b,
               c, Zeroed(-zero.x));
  });
  return out.Result();
}

}  // namespace qvr::mastercam
