/*
 * Writes the holes and contours of a machining centre as x, y and z in the active view, measured
 * from the zero point. Each picker first calls Select, which asks for the zero point and the
 * geometry, reads the view and may add an INDEX record; only then are points or segments added.
 * That order puts the index ahead of the geometry it applies to.
 */
#include "mastercam/pickers/geometry.h"
#include "mastercam/pickers/pickers.h"
#include "mastercam/pickers/walk.h"

namespace qvr::mastercam {
namespace {

// What the user has selected, and the view and the zero point that it is measured in.
struct Selection {
  Chains chains;
  View view;
  Point zero;

  // The zero point goes through the same view before it is subtracted, so both are in one set of
  // axes.
  Point Measure(Point world) const {
    const Point p = Zeroed(InView(world, view));
    const Point origin = InView(zero, view);
    return {p.x - origin.x, p.y - origin.y, p.z - origin.z};
  }
};

// A table turns and tilts, so it can show the tool only views whose x axis is level.
void AddIndex(const Pick& pick, const View& view, ChainBuffer& out) {
  // A view that fails this test is reported to the user and gets no INDEX record, but the pick
  // itself goes on.
  if (!IsNearZero(view.x_axis.z)) return pick.user.Tell(slot::kViewTiltedTwice);
  const Point normal = view.z_axis;
  const bool is_upright = std::hypot(normal.x, normal.y) < 1e-6;
  // An upright normal has no direction in the horizontal plane, so the view's x axis gives the
  // rotation instead. A normal along x gives 0 + 90 = 90, with a tilt of 90.
  const double rotation =
      is_upright ? AxisAngle(view.x_axis.x, view.x_axis.y) : AxisAngle(normal.x, normal.y) + 90;
  out.Add("INDEX", {rotation, ArcCosine(normal.z)});
}

// The pointer to member lets points and contours share these steps. An empty selection writes no
// index.
Selection Select(const Pick& pick, Chains (Pick::*select)() const, ChainBuffer& out) {
  const Point zero = pick.options.asks_for_zero_point ? pick.SelectZeroPoint() : Point{};
  const Chains chains = (pick.*select)();
  const View view = pick.cad.ActiveView();
  if (pick.options.index_output && !chains.empty()) AddIndex(pick, view, out);
  return {chains, view, zero};
}

PickResult PickContours(const Pick& pick, bool closed_only) {
  ChainBuffer out;
  const Selection selection = Select(pick, &Pick::SelectContours, out);
  const auto write = [&](const Segment& segment) {
    const Point a = selection.Measure(segment.start);
    const Point b = selection.Measure(segment.end);
    if (segment.course == Segment::kStraight) {
      out.Add(segment.Tag(), {a.x, a.y, a.z, b.x, b.y, b.z});
    } else {
      out.Add(segment.Tag(), {a.x, a.y, a.z, b.x, b.y, b.z, segment.element.radius});
    }
  };
  // One walk serves all the chains, and the loop stops before the next chain once the buffer has
  // failed. When only closed chains are wanted, an open one is reported and left out while the
  // others are still written.
  ContourWalk walk(pick, {selection.view.z_axis, ContourWalk::kX | ContourWalk::kY}, out);
  for (const Chain& chain : selection.chains) {
    if (out.has_failed()) break;
    if (closed_only && !chain.closed) {
      pick.user.Tell(slot::kChainIsOpen);
    } else {
      walk.Walk(chain, write);
    }
  }
  return out.Result();
}

}  // namespace

PickResult M64_select_pt(const Pick& pick) {
  ChainBuffer out;
  const Selection selection = Select(pick, &Pick::SelectPoints, out);
  for (const Point hole : HolesOf(selection.chains)) {
    const Point p = selection.Measure(hole);
    out.Add("PUNKT", {p.x, p.y, p.z});
  }
  return out.Result();
}

PickResult M64_select_l1(const Pick& pick) { return PickContours(pick, false); }
PickResult M64_select_l2(const Pick& pick) { return PickContours(pick, true); }

}  // namespace qvr::mastercam
