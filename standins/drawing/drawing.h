// Stands in for a CAD program and its user: it answers an add-in's picks from a text.
//
//   # A comment. A point is three numbers, x y z.
//   contours                  what the next pick of contours gives; none left: cancelled
//   points                    the same for points and arcs
//   position POINT            the same for a single position
//   view X_AXIS Y_AXIS Z_AXIS the active view during this selection; else the world's axes
//   chain [closed]            a further chain of this selection; the first needs no such line
//   point POINT
//   line FIRST SECOND
//   arc FIRST CENTRE NORMAL SWEEP_IN_DEGREES
//   spline POINT POINT...     runs straight from each point to the next
//
// "reversed" may follow an element, and "transition" a line. A ";" ends a line as well.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "mastercam/qvr_cad_host.h"

namespace qvr::standins {

class Drawing {
 public:
  // Throws for a line that it cannot read.
  explicit Drawing(std::string_view text);
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

  const QvrCadHost& table() const { return table_; }

  // Of the picks so far.
  const std::vector<std::string>& prompts() const { return prompts_; }
  // How many points along an arc or a spline have been asked for so far.
  size_t points_along() const { return points_along_; }

 private:
  struct Contour {
    bool closed = false;
    std::vector<QvrElement> elements;
  };

  struct Selection {
    QvrView view = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::vector<Contour> contours;
  };

  class Words;

  void Read(Words& words, Selection*& selection);
  QvrElement ReadElement(std::string_view kind, Words& words);
  size_t Select(std::deque<Selection>& waiting, const char* prompt, const QvrChain** chains);
  bool NamePosition(const char* prompt, QvrPoint* point);

  QvrCadHost table_;
  std::deque<Selection> contour_selections_;
  std::deque<Selection> point_selections_;
  std::deque<QvrPoint> positions_;
  std::deque<std::vector<QvrPoint>> splines_;

  Selection selected_;
  std::vector<QvrChain> chains_;
  std::vector<std::string> prompts_;
  size_t points_along_ = 0;
};

}  // namespace qvr::standins
