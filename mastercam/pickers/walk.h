// The two ways through a selection: from hole to hole, and along a contour.
#pragma once

#include <functional>
#include <vector>

#include "mastercam/common/geometry_result.h"
#include "mastercam/common/pick.h"

namespace qvr::mastercam {

// The points and the centres of the arcs. One that repeats the one before it is left out.
std::vector<Point> HolesOf(Chains chains);

// A piece of contour that fits one row: a line, an arc up to a half circle, or a spline's chord.
struct Segment {
  enum Course { kStraight, kRight, kLeft };

  const Element& element;
  Course course;
  Point start;
  Point end;
  bool is_first;  // of its element

  // The tag of a milled contour's record.
  std::string_view Tag() const {
    return course == kStraight ? "LINIE" : course == kRight ? "RECHTS" : "LINKS";
  }
};

using SegmentWriter = std::function<void(const Segment&)>;

bool IsOverHalfCircle(const Element& arc);

// Cuts the elements of one pick into segments, which its writer adds to the buffer. A line or an
// arc with the end points of the last one of its kind is taken to be the same, and left out. Once
// the pick has failed, the walk asks nothing more, of the user or the CAD program.
class ContourWalk {
 public:
  enum Axes { kX = 1, kY = 2, kZ = 4 };

  struct Rules {
    // Right and left are as seen against this direction. Without one, against each arc's own
    // normal.
    std::optional<Point> normal;
    int spline_end_axes = kX | kY | kZ;  // in which a chord must meet the spline's end
    bool skips_repeated_arcs = true;
  };

  ContourWalk(const Pick& pick, Rules rules, ChainBuffer& out)
      : pick_(pick), rules_(rules), out_(out) {}

  void Walk(const Element& element, const SegmentWriter& write);

  // These also put the chains' brackets around what is written.
  void Walk(const Chain& chain, const SegmentWriter& write);
  void Walk(Chains chains, const SegmentWriter& write);

 private:
  void WalkArc(const Element& arc, const SegmentWriter& write) const;
  void WalkSpline(const Element& spline, const SegmentWriter& write) const;
  double AskForStep() const;

  const Pick& pick_;
  Rules rules_;
  ChainBuffer& out_;
  const Element* last_line_ = nullptr;
  const Element* last_arc_ = nullptr;
};

}  // namespace qvr::mastercam
