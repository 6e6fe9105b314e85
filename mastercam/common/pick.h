// What a picker is: a function that lets the user select geometry and returns the GeometryResult.
#pragma once

#include <optional>
#include <string>

#include "mastercam/common/cad_host.h"
#include "mastercam/common/texts.h"

namespace qvr::mastercam {

enum class IndexMode { kHorizontal, kVariaxis };

// What the block and the user have settled before the pick. It also holds for the merge.
struct Options {
  std::string request_plane;   // of the unit row: "AUS", "XC", "/Y" ...
  bool konventionell = false;  // turning: Z keeps the drawing's sign
  bool uebergaenge = false;    // turning: a rounded corner becomes a line's corner radius
  bool xy_ausgabe = false;     // on the face: x and y in place of radius and angle
  bool index_output = false;   // milling: report the angles of the active view
  IndexMode index_mode = IndexMode::kHorizontal;
  bool asks_for_zero_point = false;
};

// A picker's way to the user, apart from the CAD program's selection.
class Prompter {
 public:
  virtual ~Prompter() = default;

  virtual std::string Text(Slot slot) const = 0;
  virtual void Tell(Slot message) const = 0;

  // Empty when the user closes the question without an answer.
  virtual std::optional<double> AskForNumber(Slot caption, double proposed) const = 0;
};

struct Pick {
  Chains SelectContours() const { return cad.PickChains(user.Text(slot::kPickContours)); }
  Chains SelectPoints() const { return cad.PickPoints(user.Text(slot::kPickPoints)); }

  // The world's origin when the user cancels.
  Point SelectZeroPoint() const {
    return cad.PickPoint(user.Text(slot::kPickZeroPoint)).value_or(Point{});
  }

  CadHost cad;
  const Prompter& user;
  const Options& options;
};

// The GeometryResult of a pick: an empty text when the user cancels, none when the pick fails.
using PickResult = std::optional<std::string>;
using Picker = PickResult (*)(const Pick&);

}  // namespace qvr::mastercam
