// Picking and merging must stay linear: ten times the lines may take at most fifteen times as long.

#include <cstdio>

#include "mastercam/common/merge.h"
#include "mastercam/controls/addins.h"
#include "standins/drawing/drawing.h"
#include "tests/support/lines.h"
#include "tests/support/timing.h"

namespace qvr::mastercam {
namespace {

// Answers no question: a picker that asks for a number gets none.
struct NoUser final : Prompter {
  std::string Text(Slot) const override { return ""; }
  void Tell(Slot) const override {}
  std::optional<double> AskForNumber(Slot, double) const override { return std::nullopt; }
};

std::string Zigzag(int lines) {
  const auto corner = [](int i) { return std::to_string(-i) + (i % 2 ? " 21 0 " : " 20 0 "); };
  std::string drawing = "contours\n";
  for (int i = 0; i < lines; ++i) drawing += "line " + corner(i) + corner(i + 1) + "\n";
  return drawing;
}

// Empty when a line has got lost on the way.
std::optional<double> MedianMilliseconds(int lines) {
  const Description addin = Addin640MT();
  const Options options = {.request_plane = "AUS"};
  const Picker picker = addin.FindShape(0x10, options.request_plane)->request.picker;
  const Rows block =
      RowsOf(SplitBlock(testing::Separator() + testing::Line("0000") + testing::Line("1000")));

  std::vector<double> samples;
  for (int run = 0; run < 101; ++run) {
    // Built outside the timed part, so that only picking, reading the result and merging are
    // measured.
    const standins::Drawing drawing(Zigzag(lines));
    Rows rows;
    samples.push_back(testing::Milliseconds([&] {
      const PickResult result = picker({CadHost(drawing.table()), NoUser(), options});
      rows =
          MergeGeometryResult(addin, {}, options, block, ReadGeometryResult(result.value_or("")));
    }));
    // The merge adds one row per line and one more: 80 lines must give 81 rows beyond the block's
    // own.
    if (rows.size() != block.size() + lines + 1) return std::nullopt;
  }
  return testing::Median(samples);
}

}  // namespace
}  // namespace qvr::mastercam

int main() {
  const std::optional<double> few = qvr::mastercam::MedianMilliseconds(80);
  const std::optional<double> many = qvr::mastercam::MedianMilliseconds(800);
  if (!few || !many) {
    std::puts("pick and merge: rows are missing");
    return 1;
  }
  std::printf(
      "pick and merge: 80 lines %.3f ms, 800 lines %.3f ms, %.1f times as long (at most 15)\n",
      *few, *many, *many / *few);
  // A ratio of two medians depends little on the speed of the machine; exactly 15 still passes.
  return *many / *few <= 15 ? 0 : 1;
}
