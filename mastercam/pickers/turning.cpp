/*
 * Turns picked contours and points into the records of turning. Chamfers, facing cuts, grooves and
 * drilled holes go through PickPointPairs, which joins points two by two; contours and threads
 * send their elements through a ContourWalk, which hands segments back to a writer. TurningAxes
 * maps the points on their way out, and a ChainBuffer collects the records and any failure.
 * TurnedContour also carries a corner and a cutting point from segment to segment, and the cutting
 * point can go in front only after the last chain.
 */
#include <utility>

#include "core/text.h"
#include "mastercam/pickers/geometry.h"
#include "mastercam/pickers/pickers.h"
#include "mastercam/pickers/walk.h"

namespace qvr::mastercam {
namespace {

struct TurningPoint {
  double x;
  double z;
};

// The factors that make X of the drawing's y, and Z of its x.
struct TurningAxes {
  // With these defaults the point (5, 15) becomes X 30 Z -5: the radius of 15 is doubled to a
  // diameter.
  double x_per_y = 2;
  double z_per_x = -1;

  TurningPoint operator()(Point p) const {
    return {Zeroed(x_per_y * Zeroed(p.y)), Zeroed(z_per_x * p.x)};
  }
};

void AddLine(ChainBuffer& out, TurningPoint start, TurningPoint end) {
  out.Add("LINIE", {start.x, start.z, end.x, end.z});
}

// A pair may span two chains, since the waiting point outlives the inner loop. A point that
// coincides with the waiting one is passed over, and one left without a partner is dropped: A, A,
// B, C gives only A to B.
PickResult PickPointPairs(const Pick& pick, TurningAxes axes) {
  ChainBuffer out;
  const Element* first = nullptr;
  for (const Chain& chain : pick.SelectPoints()) {
    for (const Element& point : ElementsOf(chain)) {
      if (point.kind != kQvrPoint) continue;
      if (!first) {
        first = &point;
      } else if (!IsSame(Zeroed(first->first), Zeroed(point.first))) {
        AddLine(out, axes(first->first), axes(point.first));
        first = nullptr;
      }
    }
  }
  return out.Result();
}

// Where two lines meet when seen from above; empty when they are parallel.
std::optional<Point> Intersection(const Element& a, const Element& b) {
  const double ax = a.second.x - a.first.x, ay = a.second.y - a.first.y;
  const double bx = b.second.x - b.first.x, by = b.second.y - b.first.y;
  const double cross = ax * by - ay * bx;
  // The cross product is both lengths times the sine of the angle between, so this limit is on the
  // angle, however long the lines are. A line of no length counts as parallel too, and the
  // division below never meets a zero.
  if (std::abs(cross) <= 1e-9 * std::hypot(ax, ay) * std::hypot(bx, by)) return std::nullopt;
  // A share of a's length, which may lie beyond its ends. Lines (0, 0) to (10, 0) and (12, 5) to
  // (12, 20) give 180 / 150 = 1.2, so they meet at (12, 0).
  const double along_a = ((b.first.x - a.first.x) * by - (b.first.y - a.first.y) * bx) / cross;
  return Point{a.first.x + along_a * ax, a.first.y + along_a * ay, 0};
}

// The sharp corner, if the elements begin with a marked line, a rounding and another line.
std::optional<Point> TransitionCorner(std::span<const Element> elements) {
  if (elements.size() < 3) return std::nullopt;
  const Element &line = elements[0], &arc = elements[1], &next = elements[2];
  if (line.kind != kQvrLine || line.mark != kQvrTransitionMark) return std::nullopt;
  if (arc.kind != kQvrArc || arc.sweep == 0 || IsOverHalfCircle(arc)) return std::nullopt;
  return next.kind == kQvrLine ? Intersection(line, next) : std::nullopt;
}

class TurnedContour {
 public:
  explicit TurnedContour(const Pick& pick)
      : options_(pick.options),
        axes_{.z_per_x = options_.konventionell ? 1.0 : -1.0},
        walk_(pick, {kTopView.z_axis, ContourWalk::kX | ContourWalk::kY}, out_) {}

  void Add(const Chain& chain) {
    const bool joins_corners = options_.uebergaenge && !options_.konventionell;
    out_.OpenChain();
    // The rest of the chain is kept, not just one element, so that TransitionCorner can look two
    // elements ahead.
    for (auto rest = ElementsOf(chain); !rest.empty(); rest = rest.subspan(1)) {
      const std::optional<Point> corner = joins_corners ? TransitionCorner(rest) : std::nullopt;
      walk_.Walk(rest[0], [&](const Segment& segment) {
        if (corner) {
          AddTransition(segment, *corner, rest[1].radius);
        } else {
          AddSegment(segment);
        }
      });
    }
    out_.CloseChain();
  }

  PickResult Result() const {
    const PickResult records = out_.Result();
    // Transitions and the lines that finish them set no cutting point, so a contour of nothing
    // else goes without this record.
    if (!records || !cutting_point_) return records;
    const std::optional<std::string> cutting_point =
        FormatRecord("CPT-XZ", {cutting_point_->x, cutting_point_->z});
    if (!cutting_point) return std::nullopt;
    return *cutting_point + *records;
  }

 private:
  void AddTransition(const Segment& line, Point corner, double radius) {
    // After another transition the line starts at that one's corner, not at its own first point,
    // so that the records join up.
    const TurningPoint start = axes_(last_corner_.value_or(line.start));
    const TurningPoint end = axes_(corner);
    out_.Add("UEBER", {start.x, start.z, end.x, end.z, radius});
    last_corner_ = corner;
  }

  void AddSegment(const Segment& segment) {
    const TurningPoint start = axes_(segment.start);
    const TurningPoint end = axes_(segment.end);
    if (last_corner_) {
      // The rounding is in the transition's record, and the line after it starts at the corner.
      if (segment.element.kind == kQvrArc) return;
      // The exchange also ends the transition: the segment after this one starts at its own start
      // again.
      return AddLine(out_, axes_(*std::exchange(last_corner_, std::nullopt)), end);
    }
    if (segment.course == Segment::kStraight) {
      AddLine(out_, start, end);
    } else if (const std::optional<std::string_view> tag = ArcTag(segment)) {
      out_.Add(*tag, {start.x, start.z, segment.element.radius, end.x, end.z});
    } else {
      out_.Fail();
    }
    MoveCuttingPoint(segment, start);
  }

  // Whether an arc is concave or convex depends on the side of the material; none without a side.
  std::optional<std::string_view> ArcTag(const Segment& arc) const {
    if (!IsOneOf(options_.request_plane, {"AUS", "IN", "PLA"})) return std::nullopt;
    // A right turn is KAV for AUS but VEX for IN and PLA, and a left turn the reverse. Without a
    // tag, AddSegment fails the buffer.
    return (arc.course == Segment::kRight) == (options_.request_plane == "AUS") ? "KAV" : "VEX";
  }

  // Its X is where the last piece starts. Its Z is where the first line or arc does, or a spline.
  void MoveCuttingPoint(const Segment& segment, TurningPoint start) {
    // The first line or arc sets Z even if a spline has set it before. Whatever comes first sets
    // it, so cutting_point_ has a value when it is read below. Lines that start at X 20 Z 0 and
    // then at X 40 Z -10 leave X 40 Z 0.
    const bool sets_z = segment.element.kind == kQvrSpline ? segment.is_first
                                                           : !std::exchange(has_line_or_arc_, true);
    cutting_point_ = {start.x, sets_z ? start.z : cutting_point_->z};
  }

  // The order of the members counts: axes_ is built from options_, and walk_ is given out_.
  const Options& options_;
  TurningAxes axes_;
  ChainBuffer out_;
  ContourWalk walk_;  // which writes to out_
  std::optional<Point> last_corner_;
  std::optional<TurningPoint> cutting_point_;
  bool has_line_or_arc_ = false;
};

}  // namespace

PickResult I64_select_drehen(const Pick& pick) {
  // One object takes all chains, so the cutting point is written once, in front of them all.
  TurnedContour contour(pick);
  for (const Chain& chain : pick.SelectContours()) contour.Add(chain);
  return contour.Result();
}

PickResult I64_select_gew(const Pick& pick) {
  constexpr TurningAxes kAxes;
  ChainBuffer out;
  ContourWalk walk(pick, {}, out);
  const auto write = [&](const Segment& line) { AddLine(out, kAxes(line.start), kAxes(line.end)); };
  for (const Chain& chain : pick.SelectContours()) {
    out.OpenChain();
    for (const Element& element : ElementsOf(chain)) {
      // Other kinds never reach the walk, so a spline raises no question about a step here. The
      // walk still drops repeated lines.
      if (element.kind == kQvrLine) walk.Walk(element, write);
    }
    out.CloseChain();
  }
  return out.Result();
}

PickResult I64_select_fas(const Pick& pick) { return PickPointPairs(pick, {}); }
PickResult I64_select_sch(const Pick& pick) { return PickPointPairs(pick, {.z_per_x = +1}); }
PickResult I64_select_est(const Pick& pick) { return PickPointPairs(pick, {}); }
// X is 0 at both points wherever they were picked, which puts the hole on the turning axis.
PickResult I64_select_tbo(const Pick& pick) { return PickPointPairs(pick, {.x_per_y = 0}); }

}  // namespace qvr::mastercam
