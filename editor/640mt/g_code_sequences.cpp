// The sequences of the MNL and FNL units: one block of G code each.

#include "editor/640mt/tables.h"

namespace qvr::editor::mt640 {
namespace {

// A new G code starts an empty block.
void OfferFieldsOfGCode(Form& form) {
  // Clearing comes first, or it would wipe out the stars and the X set below.
  form.ClearAfter(Wert1);
  // For other codes, the blank one included, the radius or variable does not apply.
  if (!form.Is(Wert1, {"2", "3", "34"})) form.Star({Wert11});
  if (form.Is(Wert1, {"4"})) {  // a dwell: nothing moves, and X is its time
    form.Set(Wert2, "X");
    // Wert4 stays open to take the time. Wert11 is not listed because the test for 2, 3 and 34 has
    // already starred it.
    form.Star({Wert3, Wert5, Wert6, Wert7, Wert8, Wert9, Wert10, Wert14, Wert15});
  }
}

// clang-format off
LineDialog DLG_56Seq() {
  // OfferFieldsOfGCode compares with these texts, so a code added here may need a case there.
  constexpr Text kGCodes[] = {"", "0", "1", "2", "3", "4", "32", "34"};
  constexpr Text kAxes[] = {"", "X", "Z"};
  constexpr Text kIncremental[] = {"", "i"};
  // Each of the three data groups takes twelve columns: an axis letter, the "i" mark and ten
  // characters of value. The first runs from 18 to 29, and the next starts at 30. The columns must
  // agree with the titles that GCodeHeader places, such as DATEN-1 at 20.
  return LineDialog(3007, Text(1601), {650, 70})
      //     key     column     id    caption
      .Combo(Wert1,  {8, 5},    3071, Caption(3061), kGCodes, kNarrow, Hint(1491, " "))  // G
      .Combo(Wert2,  {18, 1},   3073, kNoCaption, kAxes, Hint(1489, " 1"))
      .Combo(Wert3,  {19, 1},   3079, kNoCaption, kIncremental, Hint(1679))
      .Edit( Wert4,  {20, 10},  3074, Caption(3063), Hint(1490, " 1"))                   // DATEN-1
      .Combo(Wert5,  {30, 1},   3075, kNoCaption, kAxes, Hint(1489, " 2"))
      .Combo(Wert6,  {31, 1},   3086, kNoCaption, kIncremental, Hint(1679))
      .Edit( Wert7,  {32, 10},  3076, Caption(3064), Hint(1490, " 2"))                   // DATEN-2
      .Combo(Wert8,  {42, 1},   3077, kNoCaption, kAxes, Hint(1489, " 3"))
      .Combo(Wert9,  {43, 1},   3089, kNoCaption, kIncremental, Hint(1679))
      .Edit( Wert10, {44, 10},  3078, Caption(3065), Hint(1490, " 3"))                   // DATEN-3
      .Edit( Wert11, {56, 10},  3080, Caption(3066),                                     // RADIUS/VARIABLE
             Hint(1680), Hint(1550).If(Is(Wert1, {"2", "3"})))
      .Combo(Wert12, {76, 1},   3081, kNoCaption, {"", "S", "V"}, Hint(1681))
      .Edit( Wert13, {77, 9},   3082, Caption(3067, {77, 10}), kInteger, Hint(1682))     // UPM
      .Combo(Wert14, {86, 1},   3083, kNoCaption, {"", "U", "M"}, Hint(1683))
      .Edit( Wert15, {87, 10},  3084, Caption(3068), Hint(1525))                         // VORSCHUB
      .Edit( Wert16, {97, 10},  3085, Caption(3069), kInteger, Hint(1526))               // M
      .Edit( Wert17, {107, 10}, 3087, Caption(3070), kInteger, Hint(1684))               // KOR
      .HintBox(3088, 190)
      .OnChoice(Wert1, OfferFieldsOfGCode);
}

LineDialog DLG_63Seq() {
  // Takes over the fields, their columns and the G code rule, and replaces the title and the ids.
  // The ids follow the order of the fields: seventeen values for Wert1 to Wert17, and nine
  // captions for the fields that have one, so 6336 belongs to Wert4. A field added to the first
  // dialog needs its ids here at the same position.
  return DLG_56Seq()
      .Named(11025, Text(1610))
      .ValueIds({6332, 6334, 6335, 6337, 6338, 6339, 6341, 6342, 6343, 6345, 6347, 6348, 6350, 6351, 6353, 6355,
                 6357})
      .CaptionIds({6331, 6336, 6340, 6344, 6346, 6349, 6352, 6354, 6356})
      .HintBox(6333, 190);
}
// clang-format on

}  // namespace

// The keys are line codes, low byte first, and must match those that OptionalSequences gives to
// new lines.
LineTypes GCodeSequences() { return {{"5600", DLG_56Seq}, {"6300", DLG_63Seq}}; }

}  // namespace qvr::editor::mt640
