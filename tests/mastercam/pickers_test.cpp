/*
 * Runs the pickers on small drawings written as text, with a scripted user, and compares the
 * records they return. Check gives each case a fresh drawing and user, calls the picker, shortens
 * its result and looks at what the user was asked and told. A picker can return records, an empty
 * text when nothing came of the pick, or no value when it failed, and the cases keep these apart.
 * The last test compares how far a pick goes after its first failure.
 */
#include "mastercam/pickers/pickers.h"

#include <gtest/gtest.h>

#include <deque>
#include <tuple>

#include "core/text.h"
#include "mastercam/common/geometry_result.h"
#include "standins/drawing/drawing.h"

namespace qvr::mastercam {
namespace {

using Answers = std::deque<std::optional<double>>;

// Slots are noted as numbers, both questions and messages, in one list in the order they come. An
// empty answer stands for a question that the user cancels.
struct ScriptedUser final : Prompter {
  std::string Text(Slot slot) const override { return std::to_string(slot); }
  void Tell(Slot message) const override { heard.push_back(message); }

  std::optional<double> AskForNumber(Slot caption, double) const override {
    heard.push_back(caption);
    // Throws when no answer is left, so a question that a case does not expect ends the test
    // instead of going unnoticed.
    const std::optional<double> answer = answers.at(0);
    answers.pop_front();
    return answer;
  }

  // Mutable because the Prompter methods are const but have to use up answers and note what was
  // heard.
  mutable Answers answers;
  mutable std::vector<Slot> heard;
};

struct Case {
  Picker picker;
  std::string drawing;
  std::string expected;  // as Shortened writes it
  Options options = {};
  Answers answers = {};
  // Left empty, the messages are not compared; an empty list would instead demand silence.
  std::optional<std::vector<Slot>> heard = {};
};

constexpr char kFails[] = "fails";

// On one line, whole numbers without decimals, and a chain as "(1 ... 1)".
std::string Shortened(std::string text) {
  // The order matters. Decimals go first, while the blank after each value still marks its end:
  // "10.000 \n" becomes "10 \n", then "10 ". The start mark must become "(1]" before the last
  // pairs can make it "(1". Only chains 1 and 2 are shortened.
  const std::pair<std::string, std::string> kChanges[] = {{".000 ", " "},
                                                          {" \n", " "},
                                                          {"\n", " "},
                                                          {"[START KETTE ", "("},
                                                          {"[ENDE KETTE 1]", "1)"},
                                                          {"[ENDE KETTE 2]", "2)"},
                                                          {"(1]", "(1"},
                                                          {"(2]", "(2"}};
  for (const auto& [from, to] : kChanges) {
    // Ends because no replacement contains the text it replaces.
    for (size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
  }
  return std::string(Trim(text));
}

void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawing);
    standins::Drawing drawing(c.drawing);
    ScriptedUser user;
    user.answers = c.answers;
    const std::optional<std::string> result = c.picker({CadHost(drawing.table()), user, c.options});
    EXPECT_EQ(result ? Shortened(*result) : kFails, c.expected);
    // An answer left over means that a question was not asked.
    EXPECT_TRUE(user.answers.empty());
    // Compares the list with itself when the case names no messages.
    EXPECT_EQ(user.heard, c.heard.value_or(user.heard));
  }
}

// A view in which nothing of a turned contour would come out right.
const std::string kFromBelow = "contours; view 0 1 0  1 0 0  0 0 -1;";
// Arcs are judged for outside turning; the same arc turns from KAV to VEX under IN or PLA.
const Options kOutside = {.request_plane = "AUS"};

TEST(GeometryResult, HasThreeDecimalsAndABlankAfterEachValue) {
  EXPECT_EQ(FormatRecord("PUNKT", {0.5, -9999.9994, 99999.999}),
            "[PUNKT]\n0.500 -9999.999 99999.999 \n");
  // Written out, -10000.000 would need ten characters, one more than the two long values above.
  // Such a number gives no record instead of a cut one.
  EXPECT_EQ(FormatRecord("PUNKT", {-10000}), std::nullopt);
}

// clang-format off
TEST(TurningPickers, MakeALineOfEachTwoPoints) {
  // Y is a radius and is written doubled, so 5 and 8 become 10 and 16. X 10 becomes -10 for est
  // and fas but stays 10 for sch, while tbo writes both diameters as 0. A last point without a
  // partner is left out.
  const std::string pair = "points; point 10 5 0; point 10 8 0;";
  Check({
      {I64_select_sch, pair, "[LINIE] 10 10 16 10"},
      {I64_select_est, pair + "point 1 1 0", "[LINIE] 10 -10 16 -10"},
      {I64_select_tbo, "points; point 0 -3 0; point -25 0 0", "[LINIE] 0 0 0 25"},
      // A point given twice counts once, and a pair may span chains and other elements.
      {I64_select_fas, pair + "point 0.0004 1 0; point 0 1 0; chain; line 1 1 1 2 2 2; point 0.001 2 0",
       "[LINIE] 10 -10 16 -10 [LINIE] 2 0 4 -0.001"},
      {I64_select_fas, "", ""},
  });
}

// The spline is skipped. The line given again in the second chain does not appear twice, so that
// chain holds only the reversed one, which runs from diameter 20 at 20 to diameter 24 at 30.
TEST(TurningPickers, TakeOnlyLinesForAThread) {
  Check({{I64_select_gew,
          "contours; line 0 10 0 -20 10 0; spline 0 0 0 1 1 1; chain; line 0 10 0 -20 10 0; line -30 12 0 -20 10 0 reversed",
          "(1 [LINIE] 20 0 20 20 1) (2 [LINIE] 20 20 24 30 2)"}});
}

TEST(TurningPickers, TellConcaveArcsFromConvexOnes) {
  // Starts at radius 20, X -30, and turns a quarter about radius 25, so it ends at radius 25, X
  // -35. That is written as 40 30, radius 5, then 50 35.
  const std::string fillet = "arc -30 20 0  -30 25 0  0 0 1  -90";
  // Reversing the arc swaps KAV and VEX, but describing the same path by an opposite axis and
  // angle does not. In these cases the cutting point's first value is the largest start diameter:
  // 50 in the first, though its last line ends at 80. HNT makes the pick fail.
  Check({
      {I64_select_drehen, kFromBelow + "line 0 20 0 -30 20 0;" + fillet + "; line -35 40 0 -35 25 0 reversed",
       "[CPT-XZ] 50 0 (1 [LINIE] 40 0 40 30 [KAV] 40 30 5 50 35 [LINIE] 50 35 80 35 1)", kOutside},
      {I64_select_drehen, "contours;" + fillet + ";" + fillet,    "[CPT-XZ] 40 30 (1 [VEX] 40 30 5 50 35 1)", {"IN"}},
      {I64_select_drehen, "contours;" + fillet,                   "[CPT-XZ] 40 30 (1 [VEX] 40 30 5 50 35 1)", {"PLA"}},
      {I64_select_drehen, "contours;" + fillet + " reversed",     "[CPT-XZ] 50 35 (1 [VEX] 50 35 5 40 30 1)", kOutside},
      {I64_select_drehen, "contours; arc -30 20 0  -30 25 0  0 0 -1  90", "[CPT-XZ] 40 30 (1 [KAV] 40 30 5 50 35 1)", kOutside},
      {I64_select_drehen, "contours;" + fillet,                   kFails, {"HNT"}},
      // Without a piece there is no cutting point.
      {I64_select_drehen, "contours; point 1 1 0; arc 0 20 0  0 25 0  0 0 1  0", "(1 1)", kOutside},
      {I64_select_drehen, "", "", kOutside},
  });
}

TEST(TurningPickers, HalveAnArcOverAHalfCircle) {
  const std::string arc = kFromBelow + "arc 0 20 0  0 25 0  0 0 1 ";
  // Exactly 180 degrees stays one record; 0.001 more gives two that meet halfway, at 50 5. For 270
  // degrees reversed, the start is the arc's end at 50 -5, and the halves meet after 135 degrees.
  Check({
      {I64_select_drehen, arc + "-180",     "[CPT-XZ] 40 0 (1 [KAV] 40 0 5 60 0 1)", kOutside},
      {I64_select_drehen, arc + "-180.001", "[CPT-XZ] 50 0 (1 [KAV] 40 0 5 50 5 [KAV] 50 5 5 60 0 1)", kOutside},
      {I64_select_drehen, arc + "-270 reversed",
       "[CPT-XZ] 57.071 -5 (1 [VEX] 50 -5 5 57.071 3.536 [VEX] 57.071 3.536 5 40 0 1)", kOutside},
  });
}

TEST(TurningPickers, JoinARoundingToItsLineOnlyBetweenTwoLinesThatMeet) {
  // Rounding is joined only with this option, and the line before the arc carries the transition
  // mark.
  const Options joining = {.request_plane = "AUS", .uebergaenge = true};
  const std::string start = "contours; line 0 20 0 -30 20 0 transition;";
  const std::string fillet = start + "arc -30 20 0  -30 25 0  0 0 1  -90;";
  const std::string shoulder = "line -35 25 0 -35 38 0";
  // Joined, the first line runs on past 30 to the corner 40 35 and carries radius 5, and the arc
  // has no record of its own; the second corner is 80 35 with radius 2. The arc stays separate
  // where a new chain begins, where the half circle lies between parallel lines that have no
  // corner, without the option, and with konventionell, which also turns the sign of the second
  // coordinate.
  Check({
      {I64_select_drehen, fillet + shoulder + " transition; arc -35 38 0  -37 38 0  0 0 1  90; line -37 40 0 -60 40 0; line -60 40 0 -70 45 0",
       "[CPT-XZ] 80 60 (1 [UEBER] 40 0 40 35 5 [UEBER] 40 35 80 35 2 [LINIE] 80 35 80 60 [LINIE] 80 60 90 70 1)", joining},
      {I64_select_drehen, fillet + "chain;" + shoulder,
       "[CPT-XZ] 50 0 (1 [LINIE] 40 0 40 30 [KAV] 40 30 5 50 35 1) (2 [LINIE] 50 35 76 35 2)", joining},
      {I64_select_drehen, start + "arc -30 20 0  -30 25 0  0 0 1  -180; line -30 30 0 0 30 0",
       "[CPT-XZ] 60 0 (1 [LINIE] 40 0 40 30 [KAV] 40 30 5 60 30 [LINIE] 60 30 60 0 1)", joining},
      {I64_select_drehen, fillet + shoulder,
       "[CPT-XZ] 50 0 (1 [LINIE] 40 0 40 30 [KAV] 40 30 5 50 35 [LINIE] 50 35 76 35 1)", kOutside},
      {I64_select_drehen, fillet + shoulder,
       "[CPT-XZ] 50 0 (1 [LINIE] 40 0 40 -30 [KAV] 40 -30 5 50 -35 [LINIE] 50 -35 76 -35 1)",
       {.request_plane = "AUS", .konventionell = true, .uebergaenge = true}},
  });
}

TEST(TurningPickers, CutASplineIntoStepsThatTheUserMustName) {
  // The spline is a straight stretch of length 10, so the cuts can be read off directly: step 4
  // gives 4, 8 and a short rest to 10.
  const std::string spline = kFromBelow + "line 5 5 0 0 10 0; spline 0 10 0 -10 10 0";
  Check({
      {I64_select_drehen, spline,
       "[CPT-XZ] 20 0 (1 [LINIE] 10 -5 20 0 [LINIE] 20 0 20 4 [LINIE] 20 4 20 8 [LINIE] 20 8 20 10 1)", kOutside,
       {std::nullopt, -1, 4}, {{slot::kSplineNeedsStep, slot::kStep, slot::kStep, slot::kStep}}},
      {I64_select_drehen, spline + " reversed",
       "[CPT-XZ] 20 10 (1 [LINIE] 10 -5 20 0 [LINIE] 20 10 20 4 [LINIE] 20 4 20 0 1)", kOutside, {6}},
      {I64_select_drehen, spline, kFails, kOutside, {1e-9}},
  });
}

TEST(LathePickers, PlaceHolesOnTheFace) {
  // Y and Z give radius and angle, and X turned in sign gives the depth: -2 0 5 becomes 5 90 2.
  // The second point lies within 0.0004 of the first and counts as the same hole. A full circle
  // stands for a hole at its centre, here -2 0 -5.
  const std::string holes = "points; point -2 0 5; point -2 0.0004 5; point 0 -5 0; point 0 0 0; arc -2 1 -5  -2 0 -5  1 0 0  360";
  Check({
      {I64_select_pt_xc, holes, "[PUNKT_XC] 5 90 2 [PUNKT_XC] 5 180 0 [PUNKT_XC] 0 0 0 [PUNKT_XC] 5 270 2"},
      {I64_select_pt_xc, holes, "[PUNKT_XY] 0 5 2 [PUNKT_XY] -5 0 0 [PUNKT_XY] 0 0 0 [PUNKT_XY] 0 -5 2", {.xy_ausgabe = true}},
  });
}

// Each picker first asks for what the drawing does not hold, an offset or axis angles. Cancelling
// gives an empty text, while an answer that cannot fit the hole makes the pick fail.
TEST(LathePickers, PlaceHolesOnTheSideAndOnSlopes) {
  const std::string hole = "points; point -10 20 5;";
  Check({
      {I64_select_pt_zc, "points; point -10 0 30; point -20 0 30; point -20 0 30",
       "[PUNKT_ZC] 30 90 10 0 [PUNKT_ZC] 30 90 20 0", {}, {0}, {{slot::kOffsetY}}},
      // The second hole's circle begins above the axis, and has its centre below.
      {I64_select_pt_zc, "points; point -10 4 3; arc -10 -4 1  -10 -4 -3  0 1 0  360; point -10 0 5",
       "[PUNKT_ZC] 4 0 10 3 [PUNKT_ZC] 4 180 10 3 [PUNKT_ZC] 4 53.130 10 3", {}, {3}},
      {I64_select_pt_zc, "points; point -10 4 3", kFails, {}, {6}},
      {I64_select_pt_zc, hole, "", {}, {std::nullopt}},

      {I64_select_pt_zy, hole + "point -10 15 5; point -10 -15 6", "[PUNKT_ZY] 10 5 20 0 [PUNKT_ZY] 10 6 -15 0", {}, {0}},
      {I64_select_pt_zy, "points; point -10 5 20; point -3 0 0", "[PUNKT_ZY] 10 -5 20 90 [PUNKT_ZY] 3 0 0 90", {}, {90}, {{slot::kAxisC}}},

      {I64_select_pt_c, "points; point -1 0 0; point -1 0 5; point -2 0 5; point -2 0 0",
       "[PUNKT_C] 0 0 1 45 [PUNKT_C] 5 90 1 45 [PUNKT_C] 5 90 2 45 [PUNKT_C] 0 90 2 45", {}, {45}, {{slot::kAxisB}}},

      {I64_select_pt_y, hole + "point -10 20 6", "[PUNKT_Y] 20 10 5 90 0 [PUNKT_Y] 20 10 6 90 0", {}, {0, 90}, {{slot::kAxisC, slot::kAxisB}}},
      {I64_select_pt_y, "points; point -10 5 20", "[PUNKT_Y] 10 14.142 -5 45 90", {}, {90, 45}},
      {I64_select_pt_y, hole, kFails, {}, {0, 0}},
      {I64_select_pt_y, hole, "", {}, {0, std::nullopt}},
  });
}

// Each record starts with the depth, then gives start and end as radius and angle, or as x and y
// with xy_ausgabe. The 270 degree arc is split at 225. The last line ends on the axis, where the
// angle stays 90. The spline of length 10 is cut at 5, and its second piece starts from depth 6.
TEST(LathePickers, FollowContoursOnTheFace) {
  Check({
      {I64_select_kt_xc, "contours; line -3 10 0 -3 0 10; arc -3 0 10  -3 0 0  1 0 0  270; line -3 0 0 -3 0 10 reversed",
       "(1 [LINIE] 3 10 0 10 90 [LINKS] 3 10 90 10 225 10 [LINKS] 3 10 225 10 0 10 [LINIE] 3 10 90 0 90 1)"},
      {I64_select_kt_xc, "contours; arc -3 0 10  -3 0 0  -1 0 0  90; spline -3 10 0 -9 18 0",
       "(1 [RECHTS] 3 0 10 10 0 10 [LINIE] 3 10 0 14 0 [LINIE] 6 14 0 18 0 1)", {.xy_ausgabe = true}, {5}},
  });
}

TEST(LathePickers, FollowContoursOnTheSideAndOnSlopes) {
  // On the side, Y is a length along the circumference: at radius 50, 15.708 is 18 degrees. The
  // arc given twice is written twice, unlike in a turned contour.
  const std::string unrolled_arc = "arc -20 0 50  -20 15.708 50  0 0 -1  90;";
  // The zero point equals the line's start, so the record begins at 0 0. The view's third vector
  // 0.6 0.8 gives the angle 53.130.
  const std::string slope = "position -5 20 2; contours; view 0.8 -0.6 0  0 0 -1  0.6 0.8 0;";
  Check({
      {I64_select_kt_zc, "contours; line -10 0 50 -20 15.708 50", "(1 [LINIE] 50 10 -0 20 -18 1)"},
      {I64_select_kt_zc, "contours;" + unrolled_arc + unrolled_arc,
       "(1 [LINKS] 50 20 -0 35.708 -18 15.708 [LINKS] 50 20 -0 35.708 -18 15.708 1)"},
      {I64_select_kt_zc, "contours; line -10 1 0 -20 1 0", kFails},

      {I64_select_kt_zy, "contours; line -10 5 20 -30 -5 21", "(1 [LINIE] 21 10 -5 30 5 90 1)"},
      {I64_select_kt_zy, "contours; view 1 0 0  0 0 -1  0 1 -1e-15; arc -10 20 5  -10 20 0  0 1 0  -270",
       "(1 [RECHTS] 20 10 5 13.536 -3.536 5 0 [RECHTS] 20 13.536 -3.536 5 0 5 0 1)"},

      {I64_select_kt_y, slope + "line -5 20 0 -13 26 4; arc -13 26 4  -13 26 0  0.6 0.8 0  90",
       "(1 [LINIE_Y] 2 0 0 10 4 53.130 0 5 [LINKS] 2 10 4 6 0 4 53.130 0 5 1)"},
      // No zero point; the view looks down from behind the part.
      {I64_select_kt_y, "contours; view 0.8 0 0.6  0 1 0  -0.6 0 0.8; arc -8 3 -6  -8 0 -6  -0.6 0 0.8  360",
       "(1 [LINKS] 0 10 -3 10 3 3 126.870 90 0 [LINKS] 0 10 3 10 -3 3 126.870 90 0 1)"},
      {I64_select_kt_y, "contours; view 0.8 0.6 0  -0.6 0.8 0  0 0 1; line 0 0 0 1 1 0", ""},
  });
}

TEST(MachiningCentrePickers, MeasureInTheActiveViewAndReportItsAngles) {
  const Options indexing = {.index_output = true};
  // The same point throughout, so that differences come from the view and the zero point alone.
  // Against the zero point 10 20 0 it is 5 0 5; without asks_for_zero_point it stays 15 20 5.
  // Given twice in a row it counts once, but after another hole it is written again.
  const std::string hole = "; point 15 20 5;";
  Check({
      {M64_select_pt, "position 10 20 0; points" + hole + hole + "arc -14 20 5  -15 20 5  0 0 -1  360" + hole,
       "[PUNKT] 5 0 5 [PUNKT] -25 0 5 [PUNKT] 5 0 5", {.asks_for_zero_point = true}},
      {M64_select_pt, "position 10 20 0; points" + hole,          "[INDEX] 0 0 [PUNKT] 15 20 5",     indexing},
      {M64_select_pt, "points; view 1 0 0  0 0 1  0 -1 0" + hole, "[INDEX] 360 90 [PUNKT] 15 5 -20", indexing},
      {M64_select_pt, "points; view -1 0 0  0 0 1  0 1 0" + hole, "[INDEX] 180 90 [PUNKT] -15 5 20", indexing},
      {M64_select_pt, "points; view 0 0 1  1 0 0  0 1 0" + hole,  "[PUNKT] 5 15 20", indexing, {}, {{slot::kViewTiltedTwice}}},
      {M64_select_pt, "", "", indexing},
  });
}

TEST(MachiningCentrePickers, FollowContours) {
  // Three quarters of a circle, so it comes out as two records. Reversing it, or looking at it
  // from below, turns LINKS into RECHTS.
  const std::string arc = "arc 10 0 -2  0 0 -2  0 0 1  270";
  // The first chain is open and the second closed. The l1 pick takes both; l2 reports the open
  // one, leaves it out and numbers the closed one as 1. The step of 5 is longer than the spline,
  // which stays one line.
  const std::string open_and_closed = "contours; line 0.0004 0 0 1 2 3; chain closed; spline 0 0 0 0 3 0";
  Check({
      {M64_select_l1, "contours;" + arc, "(1 [LINKS] 10 0 -2 -7.071 7.071 -2 10 [LINKS] -7.071 7.071 -2 0 -10 -2 10 1)"},
      {M64_select_l1, "contours;" + arc + " reversed", "(1 [RECHTS] 0 -10 -2 -7.071 7.071 -2 10 [RECHTS] -7.071 7.071 -2 10 0 -2 10 1)"},
      {M64_select_l1, "contours; view 1 0 0  0 -1 0  0 0 -1; arc 10 0 0  0 0 0  0 0 1  90", "(1 [RECHTS] 10 0 0 0 -10 0 10 1)"},
      {M64_select_l1, open_and_closed, "(1 [LINIE] 0 0 0 1 2 3 1) (2 [LINIE] 0 0 0 0 3 0 2)", {}, {5}},
      {M64_select_l2, open_and_closed, "(1 [LINIE] 0 0 0 0 3 0 1)", {}, {5},
       {{slot::kChainIsOpen, slot::kSplineNeedsStep, slot::kStep}}},
  });
}

// clang-format on

// Once the pick has failed, neither the CAD program nor the user is asked anything more, and the
// user is told nothing more: a failure followed by more elements goes exactly as the failure alone.
TEST(Pickers, EndAtTheirFirstFailure) {
  // Two ways to fail: an option that the picker refuses for an arc, and a coordinate of 1e9, too
  // large for a record. What follows would lead to questions or further points if the pick went
  // on.
  const struct {
    Picker picker;
    std::string failure, more;
    Options options;
  } kCases[] = {
      {I64_select_drehen,
       "contours; arc -30 20 0  -30 25 0  0 0 1  -90",
       "; spline 0 10 0 -10 10 0; arc -40 0 0  -40 5 0  0 0 1  270",
       {"HNT"}},
      {M64_select_l2,
       "contours; chain closed; line 0 0 0 1e9 0 0",
       "; chain; line 0 0 0 1 1 1; arc 10 0 -2  0 0 -2  0 0 1  270; spline 0 0 0 0 3 0",
       {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.failure);
    // Gives the user no answers, so a question about the later spline would throw. Failure,
    // prompts, points fetched along elements and messages are compared together, which also
    // catches work that leaves no trace in the result.
    const auto pick = [&](const std::string& text) {
      standins::Drawing drawing(text);
      ScriptedUser user;
      const bool fails = !c.picker({CadHost(drawing.table()), user, c.options});
      return std::tuple(fails, drawing.prompts(), drawing.points_along(), user.heard);
    };
    const auto alone = pick(c.failure);
    // Without this, two picks that both succeed alike would pass the comparison below.
    EXPECT_TRUE(std::get<0>(alone));
    EXPECT_EQ(pick(c.failure + c.more), alone);
  }
}

}  // namespace
}  // namespace qvr::mastercam
