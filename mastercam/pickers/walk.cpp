/*
 * Reduces picked elements to what a record can hold: hole positions, or segments with a start, an
 * end and a course. Each ContourWalk::Walk of a larger unit calls the one below it, down to the
 * element, where lines pass straight through, long arcs are halved and splines become chords. The
 * last line and arc are remembered across chains, so their elements must stay in place during the
 * walk.
 */
#include "mastercam/pickers/walk.h"

#include <utility>

#include "mastercam/pickers/geometry.h"

namespace qvr::mastercam {
namespace {

// Always moves `last` on, even when the two differ. The ends are compared in stored order, so a
// line drawn the other way is no repeat.
bool Repeats(const Element& element, const Element*& last) {
  const Element* before = std::exchange(last, &element);
  return before && IsSame(before->first, element.first) && IsSame(before->second, element.second);
}

// Each axis is tested by itself, and one that is missing from the mask always passes.
bool IsWithin(double tolerance, Point a, Point b, int axes) {
  const auto holds = [&](int axis, double distance) {
    return !(axes & axis) || std::abs(distance) <= tolerance;
  };
  return holds(ContourWalk::kX, a.x - b.x) && holds(ContourWalk::kY, a.y - b.y) &&
         holds(ContourWalk::kZ, a.z - b.z);
}

}  // namespace

std::vector<Point> HolesOf(Chains chains) {
  std::vector<Point> holes;
  for (const Chain& chain : chains) {
    for (const Element& element : ElementsOf(chain)) {
      if (element.kind != kQvrPoint && element.kind != kQvrArc) continue;
      const Point hole = element.kind == kQvrArc ? element.centre : element.first;
      // Only neighbours are compared, also across chains: A, A, B, A gives A, B, A.
      if (holes.empty() || !IsSame(hole, holes.back())) holes.push_back(hole);
    }
  }
  return holes;
}

bool IsOverHalfCircle(const Element& arc) {
  // The margin, in degrees, keeps a half circle whole despite rounding: 180.0004 is not over,
  // 180.001 is.
  return std::abs(arc.sweep) * kDegreesPerRadian - 180 > 0.0005;
}

void ContourWalk::Walk(const Element& element, const SegmentWriter& write) {
  if (out_.has_failed()) return;
  if (element.kind == kQvrLine) {
    if (Repeats(element, last_line_)) return;
    write({element, Segment::kStraight, StartOf(element), EndOf(element), true});
  } else if (element.kind == kQvrArc && element.sweep != 0) {
    if (Repeats(element, last_arc_) && rules_.skips_repeated_arcs) return;
    WalkArc(element, write);
  } else if (element.kind == kQvrSpline) {
    WalkSpline(element, write);
  }
}

void ContourWalk::Walk(const Chain& chain, const SegmentWriter& write) {
  out_.OpenChain();
  for (const Element& element : ElementsOf(chain)) Walk(element, write);
  out_.CloseChain();
}

void ContourWalk::Walk(Chains chains, const SegmentWriter& write) {
  for (const Chain& chain : chains) Walk(chain, write);
}

void ContourWalk::WalkArc(const Element& arc, const SegmentWriter& write) const {
  bool turns_left = arc.sweep > 0;
  if (arc.reversed) turns_left = !turns_left;
  // A normal that differs from the rule's counts as seen from behind. On a reversed arc the two
  // flips cancel out.
  if (rules_.normal && !IsWithin(0.001, *rules_.normal, arc.normal, kX | kY | kZ)) {
    turns_left = !turns_left;
  }
  const Segment::Course course = turns_left ? Segment::kLeft : Segment::kRight;
  if (!IsOverHalfCircle(arc)) return write({arc, course, StartOf(arc), EndOf(arc), true});

  // End points and a radius can describe no more than a half circle.
  const Point middle = pick_.cad.PointAlong(arc, arc.radius * std::abs(arc.sweep) / 2, false);
  // The middle is equally far from both ends, so it serves a reversed arc too. At radius 10, an
  // arc of 270 degrees is cut 23.56 along its 47.12.
  write({arc, course, StartOf(arc), middle, true});
  write({arc, course, middle, EndOf(arc), false});
}

// However small the step, the walk ends: at the latest when the buffer is full.
void ContourWalk::WalkSpline(const Element& spline, const SegmentWriter& write) const {
  const double step = AskForStep();
  Point start = StartOf(spline);
  for (int chord = 1;; ++chord) {
    // Measured from the spline's start each time, so errors do not add up. Beyond the length the
    // far end comes back: length 10 and step 4 give chords that end at 4, 8 and 10.
    const Point end = pick_.cad.PointAlong(spline, chord * step, spline.reversed);
    write({spline, Segment::kStraight, start, end, chord == 1});
    if (out_.has_failed() || IsWithin(0.0005, end, EndOf(spline), rules_.spline_end_axes)) return;
    start = end;
  }
}

// Called for each spline anew. Cancelling keeps the old value, so the question returns until a
// number above 0 is given.
double ContourWalk::AskForStep() const {
  pick_.user.Tell(slot::kSplineNeedsStep);
  double step = 0;
  while (step <= 0) step = pick_.user.AskForNumber(slot::kStep, step).value_or(step);
  return step;
}

}  // namespace qvr::mastercam
