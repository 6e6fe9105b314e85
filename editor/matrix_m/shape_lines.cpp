// The shape lines: a pattern of holes, a fixed shape, or one element of an arbitrary shape.

#include "editor/common/machining_rules.h"
#include "editor/matrix_m/tables.h"

namespace qvr::editor::matrix_m {
namespace {

using namespace keyword;

// The values of one type of shape mean nothing to another.
void StartAfresh(Form& form) { form.ClearAfter(Wert1); }

// clang-format off
LineDialog DLG_PktFrm() {
  // The square and the grid have no row of their own in the table of choices below, so they take
  // the kOtherwise row, as would a pattern added here without one.
  constexpr Text kPatterns[] = {kPatternPoint,  kPatternLine, kPatternSquare, kPatternGrid,
                                kPatternCircle, kPatternArc,  kPatternChord};
  // Each field starts in the column where the one before it ends, such as 17 + 9 = 26, so a
  // changed width moves all that follow. The table of choices gives the entries for Wert5 to
  // Wert13 in that order: with kPatternLine, Wert6, Wert8, Wert11 and Wert12 get "*", while Wert9
  // and Wert13 get "0". Wert2 to Wert4 and Wert14 are not in the table, as their use does not
  // depend on the pattern.
  return LineDialog(11113, Text(1447), {625, 70})
      .Combo(Wert1,  {8, 9},   kIdByKey, Caption(), kPatterns, kIgnoresStar,  Hint(1535))        // PTN
      .Edit( Wert2,  {17, 9},  kIdByKey, Caption(),                           Hint(1536))        // Z
      .Edit( Wert3,  {26, 9},  kIdByKey, Caption(),                           Hint(1537))        // X
      .Edit( Wert4,  {35, 9},  kIdByKey, Caption(),                           Hint(1538))        // Y
      .Edit( Wert5,  {44, 9},  kIdByKey, Caption(),                           Hint(1539, " 1"))  // AN1
      .Edit( Wert6,  {53, 9},  kIdByKey, Caption(),                           Hint(1539, " 2"))  // AN2
      .Edit( Wert7,  {62, 9},  kIdByKey, Caption(),                           Hint(1540, " 1"))  // T1
      .Edit( Wert8,  {71, 9},  kIdByKey, Caption(),                           Hint(1540, " 2"))  // T2
      .Combo(Wert9,  {80, 9},  kIdByKey, Caption(), kSwitch, kNarrow,         Hint(1541))        // F
      .Edit( Wert10, {89, 9},  kIdByKey, Caption(), kInteger,                 Hint(1542, " 1"))  // M
      .Edit( Wert11, {98, 9},  kIdByKey, Caption(), kInteger,                 Hint(1542, " 2"))  // N
      .Combo(Wert12, {107, 9}, kIdByKey, Caption(), {"0", "1", "2"}, kNarrow, Hint(1543),        // P
             Hint(1563).If(Is(Wert1, {kPatternPoint})))
      .Combo(Wert13, {116, 9}, kIdByKey, Caption(), kSwitch, kNarrow,         Hint(1544))        // Q
      .Combo(Wert14, {125, 6}, kIdByKey, Caption(), kSwitch, kNarrow,         Hint(1545))        // R
      .HintBox(kHintBox, 175)
      .OnChoice(Wert1,        {Wert5, Wert6, Wert7, Wert8, Wert9, Wert10, Wert11, Wert12, Wert13},
          {{{kPatternPoint},  {"*",   "*",   "*",   "*",   "*",   "*",    "*",    "0",    "0"}},
           {{kPatternLine},   {"",    "*",   "",    "*",   "0",   "",     "*",    "*",    "0"}},
           {{kPatternCircle}, {"",    "*",   "",    "*",   "*",   "",     "*",    "*",    "*"}},
           {{kPatternArc},    {"",    "",    "",    "*",   "0",   "",     "*",    "*",    "0"}},
           {{kPatternChord},  {"",    "*",   "",    "",    "*",   "*",    "*",    "0",    "*"}},
           {kOtherwise,       {"",    "",    "",    "",    "",    "",     "",     "0",    ""}}});
}

// A circle has a centre and a radius; a rectangle has two opposite corners, and a chamfer or a
// rounding at each of its four.
LineDialog DLG_LinFrm() {
  // These are static because the lambdas below name them without a capture and run after this
  // function has returned, when ordinary locals would be gone.
  static constexpr Text kCircle[] = {kShapeCircle}, kRectangle[] = {kShapeRectangle}, kCorners[] = {"C", "R"};
  // Each letter stands in the single column before the number that it qualifies: Wert6 in column
  // 56 for Wert7 from 57 on, and so on up to Wert12 in 86 for Wert13 from 87 on.
  static constexpr FieldKey kLetterFields[] = {Wert6, Wert8, Wert10, Wert12};
  const Is circle(Wert1, kCircle), rectangle(Wert1, kRectangle);
  // Wert2 to Wert4 serve both shapes, so their hints depend on Wert1: Wert4 is a circle's radius
  // but the X of a rectangle's opposite corner. A caption of ten columns over a field of nine also
  // covers the letter that follows, which has no caption itself.
  return LineDialog(11210, Text(1448), {575, 70})
      .Combo(Wert1,  {7, 10},  kIdByKey, Caption(), {kShapeCircle, kShapeRectangle}, kIgnoresStar, Hint(1535))
      .Edit( Wert2,  {17, 10}, kIdByKey, Caption(), Hint(1546).If(circle), Hint(1547).If(rectangle))  // P1X/CX
      .Edit( Wert3,  {27, 10}, kIdByKey, Caption(), Hint(1548).If(circle), Hint(1549).If(rectangle))  // P1Y/CY
      .Edit( Wert4,  {37, 10}, kIdByKey, Caption(), Hint(1550).If(circle), Hint(1551).If(rectangle))  // P3X/R
      .Edit( Wert5,  {47, 9},  kIdByKey, Caption(kIdByKey, {47, 10}),        Hint(1552))              // P3Y
      .Combo(Wert6,  {56, 1},  kIdByKey, kNoCaption, kCorners, kIgnoresStar, Hint(1553))
      .Edit( Wert7,  {57, 9},  kIdByKey, Caption(kIdByKey, {57, 10}),        Hint(1554, " 1"))        // CN1
      .Combo(Wert8,  {66, 1},  kIdByKey, kNoCaption, kCorners, kIgnoresStar, Hint(1553))
      .Edit( Wert9,  {67, 9},  kIdByKey, Caption(kIdByKey, {67, 10}),        Hint(1554, " 2"))        // CN2
      .Combo(Wert10, {76, 1},  kIdByKey, kNoCaption, kCorners, kIgnoresStar, Hint(1553))
      .Edit( Wert11, {77, 9},  kIdByKey, Caption(kIdByKey, {77, 10}),        Hint(1554, " 3"))        // CN3
      .Combo(Wert12, {86, 1},  kIdByKey, kNoCaption, kCorners, kIgnoresStar, Hint(1553))
      .Edit( Wert13, {87, 10}, kIdByKey, Caption(),                          Hint(1554, " 4"))        // CN4
      .HintBox(kHintBox, 175)
      .OnChoice(Wert1, StartAfresh)
      .Always([](Form& form) {
        const bool is_circle = form.Is(Wert1, kCircle);
        // A circle needs only Wert2 to Wert4, so the numbers left over get the star. Their letters
        // are disabled instead.
        if (is_circle) form.Star({Wert5, Wert7, Wert9, Wert11, Wert13});
        // The call is made for both shapes, so that a change from circle to rectangle frees the
        // letters again.
        form.Disable(kLetterFields, is_circle);
      })
      .BeforeWriting([](Form& form) {
        // The return keeps a circle out of the loop below, since its letters have to be written
        // blank.
        if (form.Is(Wert1, kCircle)) return form.Clear(kLetterFields);
        // This handles a letter together with the field after it, such as Wert6 with Wert7, so the
        // two must keep neighbouring keys.
        for (const FieldKey letter : kLetterFields) RoundsByDefault(letter, KeyAfter(letter))(form);
      });
}

// A line has an angle and a direction, an arc a radius and a centre.
LineDialog DLG_FlaFrm() {
  constexpr Text kElements[] = {kElementLine, kElementArcRight, kElementArcLeft};
  constexpr Text kCrossings[] = {"", kCrossingUp, kCrossingDown, kCrossingLeft, kCrossingRight};
  // Both directions of an arc form one group, because they share the same hints.
  static constexpr Text kLine[] = {kElementLine}, kArcs[] = {kElementArcRight, kElementArcLeft};
  const Is line(Wert1, kLine), arc(Wert1, kArcs);
  // P is only nine columns wide, 67 to 75, which leaves column 76 to the letter. Unlike a
  // rectangle's letters, this one may be chosen empty.
  LineDialog dialog = LineDialog(11308, Text(1449), {550, 70})
      .Combo(Wert1,  {7, 10},  kIdByKey, Caption(), kElements, kIgnoresStar, Hint(1535))       // PTN
      .Edit( Wert2,  {17, 10}, kIdByKey, Caption(), Hint(1537))                                // X
      .Edit( Wert3,  {27, 10}, kIdByKey, Caption(), Hint(1538))                                // Y
      .Edit( Wert4,  {37, 10}, kIdByKey, Caption(), Hint(1555).If(line), Hint(1550).If(arc))   // R/th
      .Edit( Wert5,  {47, 10}, kIdByKey, Caption(), Hint(1556).If(line), Hint(1546).If(arc))   // I
      .Edit( Wert6,  {57, 10}, kIdByKey, Caption(), Hint(1557).If(line), Hint(1548).If(arc))   // J
      .Combo(Wert7,  {67, 9},  kIdByKey, Caption(), kCrossings, Hint(1558))                    // P
      .Combo(Wert8,  {76, 1},  kIdByKey, kNoCaption, {"", "C", "R"}, Hint(1553))
      .Edit( Wert9,  {77, 10}, kIdByKey, Caption(), Hint(1554, ""))                            // CNR
      .Edit( Wert10, {87, 10}, kIdByKey, Caption(), Hint(1559).If(line), Hint(1560).If(arc))   // R-VORS
      .Edit( Wert11, {97, 10}, kIdByKey, Caption(), Hint(1561).If(line), Hint(1562).If(arc))   // RT
      .HintBox(kHintBox, 175)
      .OnChoice(Wert1, StartAfresh);
  // The box goes onto the finished dialog, and the caller gets what this call returns.
  return AddStartPointBox(dialog, kStartPointBox, Text(1564));
}
// clang-format on

}  // namespace

LineTypes ShapeLines() {
  // The graphics button picks out shape lines by these same three codes, so a code added here has
  // to be added there as well if its lines are to be drawn.
  return {{"C000", DLG_PktFrm}, {"C100", DLG_LinFrm}, {"C200", DLG_FlaFrm}};
}

}  // namespace qvr::editor::matrix_m
