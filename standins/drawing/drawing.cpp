/*
 * Parses a drawing text into queues of selections and single positions, and answers an add-in's
 * picks from them through a table of callbacks. The constructor fills the table, with the object
 * itself as context, and then reads the whole text statement by statement. Afterwards a pick takes
 * the front of its queue, and an empty queue counts as a cancelled pick. The chains handed out
 * point into the current selection, so they hold only until the next selection replaces it.
 */
#include "standins/drawing/drawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/text.h"

namespace qvr::standins {
namespace {

QvrPoint operator+(QvrPoint a, QvrPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
QvrPoint operator*(QvrPoint a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
QvrPoint operator-(QvrPoint a, QvrPoint b) { return a + b * -1; }
double Length(QvrPoint a) { return std::hypot(a.x, a.y, a.z); }

QvrPoint Cross(QvrPoint a, QvrPoint b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Rounded, so that a quarter turn gives the very numbers with which the next line begins.
QvrPoint OnArc(const QvrElement& arc, double angle) {
  const QvrPoint spoke = arc.first - arc.centre;
  // Turns the spoke about the normal, which must have length 1 and be perpendicular to the spoke.
  // With the centre at the origin, a first point of 10 0 0 and the normal 0 0 1, a quarter turn
  // gives 0 10 0.
  const QvrPoint p =
      arc.centre + spoke * std::cos(angle) + Cross(arc.normal, spoke) * std::sin(angle);
  // Adding 0.0 turns a negative zero, as rounding a tiny negative number gives, into a plain zero.
  const auto rounded = [](double value) { return std::round(value * 1e9) / 1e9 + 0.0; };
  return {rounded(p.x), rounded(p.y), rounded(p.z)};
}

QvrPoint AlongArc(const QvrElement& arc, double distance, bool from_second_end) {
  // The arc's length is its radius times the sweep in radians, and a longer distance stops at the
  // far end. On a quarter circle of radius 10, about 15.7 long, a distance of 5 is a share of
  // about 0.32, or 0.68 of the sweep when measured from the second end.
  const double share = std::min(distance / (arc.radius * std::abs(arc.sweep)), 1.0);
  return OnArc(arc, arc.sweep * (from_second_end ? 1 - share : share));
}

QvrPoint AlongSpline(const QvrElement& spline, double distance, bool from_second_end) {
  // Works on a copy, since reversing the stored points would change the spline for later calls.
  std::vector<QvrPoint> points = *static_cast<const std::vector<QvrPoint>*>(spline.entity);
  if (from_second_end) std::ranges::reverse(points);
  for (size_t i = 1; i < points.size(); ++i) {
    const QvrPoint leg = points[i] - points[i - 1];
    // With legs of 3 and 4, a distance of 5 leaves 2 for the second leg and ends halfway along it.
    // A leg of length zero is passed over, so a distance of zero or more never divides by zero.
    if (distance < Length(leg)) return points[i - 1] + leg * (distance / Length(leg));
    distance -= Length(leg);
  }
  return points.back();
}

Drawing& Self(void* context) { return *static_cast<Drawing*>(context); }

}  // namespace

// The words of one line, taken from left to right.
class Drawing::Words {
 public:
  explicit Words(std::string_view line) : line_(line), rest_(Trim(line)) {}

  bool empty() const { return rest_.empty(); }
  // A number written as ".5" does not count, so it ends a spline's points, and the constructor
  // then refuses the words left over.
  bool AtNumber() const { return !empty() && (IsDigit(rest_[0]) || rest_[0] == '-'); }

  std::string_view Take() {
    const std::string_view word = Left(rest_, rest_.find_first_of(" \t"));
    rest_ = Trim(Mid(rest_, word.size()));
    return word;
  }

  bool TakeIf(std::string_view word) {
    // A longer word that merely begins with this one, such as "closedx", throws; any other text
    // gives false and stays in place. Fail returns bool only to fit this expression.
    return rest_.starts_with(word) && (Take() == word || Fail());
  }

  double TakeNumber() {
    const std::string_view word = Take();
    double number = 0;
    const auto read = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number: "10mm" is refused, and so is an empty word where the line
    // ends too early.
    if (read.ec != std::errc() || read.ptr != word.data() + word.size()) Fail();
    return number;
  }

  // Braces guarantee evaluation from left to right, so the numbers are read as x, y, z.
  QvrPoint TakePoint() { return {TakeNumber(), TakeNumber(), TakeNumber()}; }

  [[noreturn]] bool Fail() const {
    throw std::runtime_error(Join({"the drawing has a line that makes no sense: ", line_}));
  }

 private:
  std::string_view line_;
  std::string_view rest_;
};

Drawing::Drawing(std::string_view text) {
  table_ = {
      .version = kQvrCadHostVersion,
      .context = this,
      .pick_chains =
          [](void* self, const char* prompt, const QvrChain** chains) {
            return Self(self).Select(Self(self).contour_selections_, prompt, chains);
          },
      .pick_points =
          [](void* self, const char* prompt, const QvrChain** chains) {
            return Self(self).Select(Self(self).point_selections_, prompt, chains);
          },
      .pick_point = [](void* self, const char* prompt, QvrPoint* point) -> int32_t {
        return Self(self).NamePosition(prompt, point);
      },
      .active_view = [](void* self, QvrView* view) { *view = Self(self).selected_.view; },
      .point_along =
          [](void* self, const QvrElement* element, double distance, int32_t backward,
             QvrPoint* point) {
            ++Self(self).points_along_;
            *point =
                (element->kind == kQvrArc ? AlongArc : AlongSpline)(*element, distance, backward);
          },
  };

  // Null until the first "contours" or "points". Later additions to the deques leave the selection
  // it points to in place.
  Selection* selection = nullptr;
  for (std::string_view line : SplitLines(text)) {
    for (line = Left(line, line.find('#')); !line.empty();) {
      const std::string_view statement = Left(line, line.find(';'));
      line = Mid(line, statement.size() + 1);
      Words words(statement);
      if (!words.empty()) Read(words, selection);
      // Read takes only the words its statement needs, so whatever remains is an error.
      if (!words.empty()) words.Fail();
    }
  }
}

void Drawing::Read(Words& words, Selection*& selection) {
  const std::string_view word = words.Take();
  if (word == "contours" || word == "points") {
    selection = &(word == "points" ? point_selections_ : contour_selections_).emplace_back();
  } else if (word == "position") {
    positions_.push_back(words.TakePoint());
  } else if (!selection) {
    words.Fail();
  } else if (word == "view") {
    selection->view = {words.TakePoint(), words.TakePoint(), words.TakePoint()};
  } else if (word == "chain") {
    selection->contours.push_back({.closed = words.TakeIf("closed")});
  } else {
    if (selection->contours.empty()) selection->contours.emplace_back();
    selection->contours.back().elements.push_back(ReadElement(word, words));
  }
}

QvrElement Drawing::ReadElement(std::string_view kind, Words& words) {
  QvrElement element = {.kind = kQvrPoint, .first = words.TakePoint()};
  if (kind == "line") {
    element.kind = kQvrLine;
    element.second = words.TakePoint();
  } else if (kind == "arc") {
    element.kind = kQvrArc;
    element.centre = words.TakePoint();
    element.normal = words.TakePoint();
    element.sweep = words.TakeNumber() / 180 * std::numbers::pi;
    element.radius = Length(element.first - element.centre);
    // OnArc uses the first point, centre and normal, so these must be set before.
    element.second = OnArc(element, element.sweep);
  } else if (kind == "spline") {
    // A deque keeps its items in place as it grows, so the `entity` pointers of earlier splines
    // stay valid.
    std::vector<QvrPoint>& points = splines_.emplace_back(1, element.first);
    while (words.AtNumber()) points.push_back(words.TakePoint());
    element.kind = kQvrSpline;
    element.second = points.back();
    element.entity = &points;
  } else if (kind != "point") {
    words.Fail();
  }
  // The order is fixed: "reversed" after "transition" would be left over and refused.
  element.reversed = words.TakeIf("reversed");
  if (words.TakeIf("transition")) element.mark = kQvrTransitionMark;
  return element;
}

size_t Drawing::Select(std::deque<Selection>& waiting, const char* prompt,
                       const QvrChain** chains) {
  // The prompt is recorded even if the pick is then cancelled.
  prompts_.emplace_back(prompt);
  if (waiting.empty()) return 0;
  selected_ = std::move(waiting.front());
  waiting.pop_front();
  chains_.clear();
  for (const Contour& contour : selected_.contours) {
    // Built only after the move into selected_, because the chains point at the elements stored
    // there.
    chains_.push_back({contour.elements.data(), contour.elements.size(), contour.closed});
  }
  *chains = chains_.data();
  return chains_.size();
}

bool Drawing::NamePosition(const char* prompt, QvrPoint* point) {
  prompts_.emplace_back(prompt);
  if (positions_.empty()) return false;
  *point = positions_.front();
  positions_.pop_front();
  return true;
}

}  // namespace qvr::standins
