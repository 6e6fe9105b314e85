/*
 * Builds the dialogs for the blank, its contour elements and the shape lines of the turning units.
 * The shape dialogs start from the one field set of WithElement, so Wert6 is the end point's X
 * wherever it is kept. Each then drops or amends fields and numbers what is left. The id lists go
 * by position, so they have to match the fields that remain after the removal.
 */
#include "editor/matrix_t/turning_shapes.h"

#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {
namespace {

// clang-format off
// All the fields of a turned element. Each unit keeps those that it needs.
LineDialog WithElement(LineDialog dialog) {
  // Columns are start and width, and they join without a gap: EPT-Z takes 57 to 65, the corner
  // mark 66 and E-CNR 67 to 76. The mark has no caption, so that of EPT-Z is one column wider than
  // its field and spans both.
  return dialog
      //     key     column    id    caption
      .Combo(Wert2,  {16, 1},  3357, kNoCaption, {" ", "C", "R"}, Hint(1621))
      .Edit( Wert3,  {17, 10}, 3358, Caption(3360), Hint(1622))                  // S-CNR
      .Edit( Wert4,  {27, 10}, 3364, Caption(3361), Hint(1614, " X"))            // SPT-X
      .Edit( Wert5,  {37, 10}, 3365, Caption(3362), Hint(1614, " Z"))            // SPT-Z
      .Edit( Wert6,  {47, 10}, 3366, Caption(3363), Hint(1615, " X"))            // EPT-X
      .Edit( Wert7,  {57, 9},  3381, Caption(3379, {57, 10}), Hint(1615, " Z"))  // EPT-Z
      .Combo(Wert8,  {66, 1},  3368, kNoCaption, {" ", "C", "R", "$"}, Hint(1623))
      .Edit( Wert9,  {67, 10}, 3372, Caption(3370), Hint(1624))                  // E-CNR
      .Edit( Wert10, {77, 9},  3373, Caption(3371), Hint(1625))                  // R/th
      .Combo(Wert11, {86, 1},  3374, kNoCaption, {" ", "v"}, Hint(1626))
      .Edit( Wert12, {87, 10}, 3377, Caption(3375), kUnsigned, Hint(1627));      // RT
}

}  // namespace

LineDialog DLG_10Ein() {
  return LineDialog(3013, Text(1567), {125, 70})
      .Fixed(       {6, 3},   3158, Caption(3157, {8, 10}))
      .Combo(Wert2, {10, 10}, 3160, kNoCaption, {"AUS", "IN"});
}

// The points stand in the same columns as in WithElement but under keys two lower: SPT-X is Wert2
// here and Wert4 there. A "*" in the table marks a value that the type does without, so LIN takes
// only an end point, KGL both points, and VEX and KAV the radius as well.
LineDialog DLG_10Seq() {
  return LineDialog(3014, Text(1568), {325, 70})
      .Combo(Wert1, {8, 10},  3162, Caption(3161), {"LIN", "KGL", "VEX", "KAV"}, Hint(1535))  // FIG
      .Edit( Wert2, {27, 10}, 3164, Caption(3163), Hint(1614, " X"))                          // SPT-X
      .Edit( Wert3, {37, 10}, 3166, Caption(3165), Hint(1614, " Z"))                          // SPT-Z
      .Edit( Wert4, {47, 10}, 3168, Caption(3167), Hint(1615, " X"))                          // EPT-X
      .Edit( Wert5, {57, 10}, 3170, Caption(3169), Hint(1615, " Z"))                          // EPT-Z
      .Edit( Wert6, {77, 10}, 3172, Caption(3171), Hint(1550))                                // RADIUS
      .HintBox(3173, 163, 51)
      .ButtonsAt(185)
      .OnChoice(Wert1,      {Wert2, Wert3, Wert4, Wert5, Wert6},
          {{{"LIN"},        {"*",   "*",   "",    "",    "*"}},
           {{"KGL"},        {"",    "",    "",    "",    "*"}},
           {{"VEX", "KAV"}, {"",    "",    "",    "",    ""}}});
}

// "CTR" gives the centre of an arc. In place of radius and feed it says which of two intersections
// is meant at either end.
LineDialog DLG_30Frm() {
  static constexpr Text kTypes[] = {"LIN", "KGL", "VEX", "KAV", "CTR"};
  static constexpr Text kIntersections[] = {"OBEN", "UNTEN", "LINKS", "RECHTS"};
  static constexpr Text kCentre[] = {"CTR"};
  constexpr Is kIsCentre(Wert1, kCentre);
  // Wert13 lies on the columns of Wert10, and Wert14 on those of Wert12. Their conditions on Wert1
  // must stay exact opposites, or both fields of a pair would claim the same place. Wert11 has no
  // counterpart for "CTR".
  return WithElement(LineDialog(3030, Text(1576), {555, 70})
      .Combo(Wert1,  {8, 8},   3356, Caption(3355, {8, 8}), kTypes, Hint(1535)))  // PTN
      .Combo(Wert13, {77, 9},  3378, kNoCaption, kIntersections, Over(Wert10), OnlyIf(kIsCentre), Hint(1628))
      .Combo(Wert14, {87, 10}, 3380, kNoCaption, kIntersections, Over(Wert12), OnlyIf(kIsCentre), Hint(1629))
      .Amend(Wert10, OnlyIf(!kIsCentre))
      .Amend(Wert11, OnlyIf(!kIsCentre))
      .Amend(Wert12, OnlyIf(!kIsCentre))
      .HintBox(3369, 175)
      .AfterCancel({3378, 3380})
      .OnChoice(Wert1,             {Wert4, Wert5, Wert6, Wert7, Wert10},
          {{{"LIN"},               {"*",   "*",   "",    "",    "*"}},
           {{"KGL", "VEX", "KAV"}, {"",    "",    "",    "",    ""}},
           {{"CTR"},               {"",    "",    "",    "",    "*"}}});
}

// Three of the eleven fields go, which leaves eight value ids: 3382 is Wert4 and 3388 is Wert11.
// There are only six caption ids because Wert8 and Wert11 have no caption.
LineDialog DLG_32Frm() {
  return WithElement(LineDialog(3031, Text(1579), {375, 70}))
      .Without({Wert2, Wert3, Wert10})
      .ValueIds({3382, 3383, 3384, 3385, 3386, 3387, 3388, 3389})
      .CaptionIds({3371, 3373, 3376, 3378, 3379, 3380})
      .HintBox(3390, 175);
}

LineDialog DLG_33Frm() {
  return WithElement(LineDialog(3032, Text(1581), {300, 70}))
      .Without({Wert2, Wert3, Wert8, Wert9, Wert10})
      .ValueIds({3392, 3394, 3396, 3398, 3399, 3401})
      .CaptionIds({3391, 3393, 3395, 3397, 3400})
      .HintBox(3402, 165);
}

LineDialog DLG_34Frm() {
  return WithElement(LineDialog(3033, Text(1583), {225, 70}))
      .Without({Wert2, Wert3, Wert8, Wert9, Wert10, Wert11, Wert12})
      .ValueIds({3404, 3406, 3408, 3410})
      .CaptionIds({3403, 3405, 3407, 3409})
      .HintBox(3411, 90);
}

// Keeps all eleven fields, with ids that run downwards: Wert2 has 3430 and Wert12 has 3420. Wert12
// takes a decimal here, not the unsigned number of the shared set.
LineDialog DLG_35Frm() {
  return WithElement(LineDialog(3034, Text(1585), {500, 70}))
      .Amend(Wert10, Hint(1630))  // WINKL
      .Amend(Wert12, kDecimal)
      .ValueIds({3430, 3429, 3428, 3427, 3426, 3425, 3424, 3423, 3422, 3421, 3420})
      .CaptionIds({3412, 3413, 3414, 3415, 3416, 3417, 3418, 3419})
      .HintBox(3431, 175);
}

// Taking both X values from the thread's four fields leaves Wert5 and Wert7, the start and end in
// Z. The id lists are given anew because those of DLG_34Frm count four fields.
LineDialog DLG_36Frm() {
  return DLG_34Frm()
      .Named(3035, Text(1587))
      .Sized({180, 70})
      .Without({Wert4, Wert6})
      .ValueIds({3434, 3435})
      .CaptionIds({3432, 3433})
      .HintBox(3436, 90)
      .ButtonsAt(At(115, 30), At(115, 50));
}

LineTypes TurningShapes() {
  return {
      {"1000", DLG_10Ein}, {"B800", DLG_10Seq},
      {"A800", DLG_30Frm}, {"A900", DLG_32Frm}, {"AA00", DLG_33Frm}, {"AB00", DLG_34Frm}, {"AC00", DLG_35Frm},
      {"AD00", DLG_36Frm},
  };
}
// clang-format on

}  // namespace qvr::editor::matrix_t
