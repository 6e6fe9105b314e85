// The sequences of the end unit, the sub-program call, the G-code unit and the MMS unit.

#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {
namespace {

// An address letter and its value, which are the next two fields of the dialog.
struct AddressPair {
  // A view that owns nothing; the callers pass literals, which live as long as the program. The
  // leading space is part of the text put into the hint.
  std::string_view number;  // as the hints show it
  size_t letter_column;
  ui::ControlId letter_id;
  Column value_column;
  ui::ControlId value_id;
  // May carry a column of its own, as in DLG_05Seq, where it starts above the letter and not above
  // the value.
  Caption caption;
};

LineDialog& AddPairs(LineDialog& dialog, List<AddressPair> pairs) {
  for (const AddressPair& pair : pairs) {
    // The next key is worked out from the number of fields so far, which holds only if the dialog
    // has filled its keys from Wert1 without a gap. An empty dialog gives Wert1 and Wert2, then
    // Wert3 and Wert4. Both keys are fixed before the chain below makes the count grow.
    const auto letter = static_cast<FieldKey>(Wert1 + dialog.fields.size());
    const auto value = static_cast<FieldKey>(letter + 1);
    dialog
        .Combo(letter, {pair.letter_column, 1}, pair.letter_id, kNoCaption, kAddresses,
               Hint(1489, pair.number))
        .Edit(value, pair.value_column, pair.value_id, pair.caption, Hint(1490, pair.number));
  }
  return dialog;
}

// clang-format off
// MMS: one measurement.
LineDialog DLG_08Seq() {
  // Each row below lists its values in the order Wert2 to Wert10. TAS-C, for example, puts "*"
  // into Y alone. There is no kOtherwise row, so a new type needs a row of its own.
  return LineDialog(3012, Text(1413), {525, 70})
      .Combo(Wert1,  {6, 10},  3137, Caption(3136), {"FLA-Z", "FLA-C", "TAS-C", "ERHO-C"}, Hint(1494))
      .Edit( Wert2,  {17, 10}, 3147, Caption(3138), Hint(1485))                  // X
      .Edit( Wert3,  {27, 10}, 3148, Caption(3139), Hint(1486))                  // Y
      .Edit( Wert4,  {37, 10}, 3149, Caption(3140), Hint(1488))                  // Z
      .Edit( Wert5,  {47, 10}, 3150, Caption(3141), Hint(1496))                  // C
      .Combo(Wert6,  {57, 10}, 3151, Caption(3142), {"REC", "LNK"}, Hint(1612))  // RICHT.
      .Edit( Wert7,  {67, 10}, 3152, Caption(3143), Hint(1497))                  // R
      .Edit( Wert8,  {77, 10}, 3153, Caption(3144), Hint(1498))                  // D/L
      .Edit( Wert9,  {87, 10}, 3154, Caption(3145), Hint(1499))                  // K
      .Edit( Wert10, {97, 10}, 3155, Caption(3146), Hint(1613))                  // RICHT.
      .HintBox(3156, 163, 51)
      .OnChoice(Wert1,  {Wert2, Wert3, Wert4, Wert5, Wert6, Wert7, Wert8, Wert9, Wert10},
          {{{"FLA-Z"},  {"",    "",    "",    "",    "*",   "",    "*",   "",    ""}},
           {{"FLA-C"},  {"",    "*",   "",    "",    "*",   "",    "",    "",    ""}},
           {{"TAS-C"},  {"",    "*",   "",    "",    "",    "",    "",    "",    ""}},
           {{"ERHO-C"}, {"",    "",    "",    "",    "",    "*",   "",    "",    ""}}});
}

}  // namespace

// ENDE: the way to an arbitrary return point.
LineDialog DLG_04Seq() {
  // A pair takes ten columns, one for the letter and nine for the value, so the next letter
  // follows directly: 7, 8 to 16, then 17. The nine pairs use Wert1 to Wert18.
  return AddPairs(LineDialog(3004, Text(1406), {700, 70}).HintBox(3043, 160, 51), {
      //     letter    value
      {" 1", 7,  3041, {8, 9},  3040, Caption(3039)},
      {" 2", 17, 3042, {18, 9}, 3045, Caption(3046)},
      {" 3", 27, 3047, {28, 9}, 3048, Caption(3049)},
      {" 4", 37, 3050, {38, 9}, 3051, Caption(3052)},
      {" 5", 47, 3053, {48, 9}, 3054, Caption(3055)},
      {" 6", 57, 3056, {58, 9}, 3057, Caption(3058)},
      {" 7", 67, 3059, {68, 9}, 3060, Caption(3061)},
      {" 8", 77, 3062, {78, 9}, 3063, Caption(3064)},
      {" 9", 87, 3065, {88, 9}, 3066, Caption(3067)},
  });
}

// KONVENT: one block of G code.
LineDialog DLG_06Seq() {
  // The empty first entry lets a block do without one or both of its G codes.
  constexpr Text kGCodes[] = {"", "0", "1", "2", "3", "4", "40", "41", "42", "98", "99"};
  LineDialog dialog(3007, Text(1410), {625, 70});
  // Both G codes must be in the dialog before AddPairs counts its fields; that makes the first
  // pair Wert3 and Wert4.
  dialog.HintBox(3088, 190, 51)
      .Combo(Wert1, {8, 5},  3071, Caption(3061), kGCodes, kNarrow, Hint(1491, " 1"))
      .Combo(Wert2, {13, 5}, 3072, Caption(3062), kGCodes, kNarrow, Hint(1491, " 2"));
  // Six pairs end at Wert14 and column 89, and the fields behind them are written out from Wert15
  // and column 90. A seventh pair would claim Wert15 and Wert16 a second time.
  return AddPairs(dialog, {
          {" 1", 18, 3073, {20, 10}, 3074, Caption(3063)},
          {" 2", 30, 3075, {32, 10}, 3076, Caption(3064)},
          {" 3", 42, 3077, {44, 10}, 3078, Caption(3065)},
          {" 4", 54, 3079, {56, 10}, 3080, Caption(3066)},
          {" 5", 66, 3081, {68, 10}, 3082, Caption(3067)},
          {" 6", 78, 3083, {80, 10}, 3084, Caption(3068)}})
      .Edit( Wert15, {90, 7}, 3085, Caption(3069), kInteger, Hint(1565))  // S
      .Combo(Wert16, {97, 1}, 3086, kNoCaption, {"M", "B"}, Hint(1492))
      .Edit( Wert17, {98, 4}, 3087, Caption(3070, {97, 4}), kInteger, kNarrow, Hint(1493));
}

// UNTER PR: the arguments of the call.
LineDialog DLG_05Seq() {
  // Pairs stand 16 columns apart. The first has its letter at 7 and its value from 10 to 19, and
  // its caption covers 7 to 16.
  return AddPairs(LineDialog(3010, Text(1408), {475, 70}).HintBox(3123, 160, 51), {
      {" 1", 7,  3111, {10, 10}, 3112, Caption(3105, {7, 10})},
      {" 2", 23, 3113, {26, 10}, 3114, Caption(3106, {23, 10})},
      {" 3", 39, 3115, {42, 10}, 3116, Caption(3107, {39, 10})},
      {" 4", 55, 3117, {58, 10}, 3118, Caption(3108, {55, 10})},
      {" 5", 71, 3119, {74, 10}, 3120, Caption(3109, {71, 10})},
      {" 6", 87, 3121, {90, 10}, 3122, Caption(3110, {87, 10})},
  });
}
// clang-format on

LineTypes ProgramSequences() {
  // The codes do not follow the numbers in the function names: "A600" belongs to DLG_04Seq.
  return {{"A100", DLG_06Seq}, {"A200", DLG_08Seq}, {"A500", DLG_05Seq}, {"A600", DLG_04Seq}};
}

}  // namespace qvr::editor::matrix_t
