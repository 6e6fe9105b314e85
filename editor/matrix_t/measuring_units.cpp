// Measuring the workpiece (WKS-M) and a tool (WKZ-M).

#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {
namespace {

constexpr Text kTap[] = {"GEW.BOHR"};

// Makes the size field lead to the thread dialog only while the given name field holds a tap; for
// other tools it is a plain entry.
Opens ThreadIfTap(FieldKey tool_name) { return Opens(Opens::kThreadDialog, Is(tool_name, kTap)); }

// clang-format off
// WKS-M: the tool that is corrected, and the sensor.
LineDialog DLG_11Ein() {
  // Both tools use the same four fields, name, direction, size and suffix letter, in 10 + 4 + 9 +
  // 1 = 24 columns, the first from 25 and the second from 61. kToolName and kSecondToolName stand
  // where Wert3 and Wert8 would. Each list names its four target fields in the order in which
  // LoadTools joins an entry, so the two must change together. The names are read-only and are set
  // by picking from the list.
  return LineDialog(3015, Text(1569), {580, 85})
      //        key              column     id    caption
      .Fixed(                    {6, 10},   3197, Caption(3174, {8, 6}))
      .Combo(   Wert2,           {17, 8},   3184, Caption(3176), {"JA", "NEIN"}, kNarrow)   // KOR
      .ReadOnly(kToolName,       {25, 10},  3178, Caption(3177))                            // KOR-WKZ
      .Combo(   Wert4,           {35, 4},   3179, kNoCaption, kToolDirections, Width(35))
      .Edit(    Wert5,           {39, 9},   3181, kNoCaption, ThreadIfTap(kToolName))
      .Edit(    Wert6,           {48, 1},   3182, kNoCaption, kLetters, kUpperCased)
      .Combo(   Wert7,           {49, 10},  3161, Caption(3183), {"DURCH", "LAENGE"})       // KOMP.DAT
      .ReadOnly(kSecondToolName, {61, 10},  3186, Caption(3185))                            // SNS-WKZ
      .Combo(   Wert9,           {71, 4},   3187, kNoCaption, kToolDirections, Width(35))
      .Edit(    Wert10,          {75, 9},   3189, kNoCaption, ThreadIfTap(kSecondToolName))
      .Edit(    Wert11,          {84, 1},   3190, kNoCaption, kLetters, kUpperCased)
      .Edit(    Wert12,          {85, 3},   3192, Caption(3191), kInteger, kNarrow)         // Nr
      .Edit(    Wert13,          {90, 10},  3194, Caption(3193), kInteger)                  // INTERVAL
      .Combo(   Wert14,          {100, 10}, 3196, Caption(3195), {"0", "1", "2"}, kNarrow)  // AUSGAB
      .ToolList(kToolList,       3198, "KOR-WKZ", {kToolName, Wert4, Wert5, Wert6},
                LabelAt(17), At(90), Width(135), kKeepsEnabling)
      .ToolList(kSecondToolList, 3199, "SNS-WKZ", {kSecondToolName, Wert9, Wert10, Wert11},
                At(305), Width(135), kKeepsEnabling)
      .ButtonsAt(At(238), At(292));
}

// Only a diameter along X can be measured from one side.
void OfferOneSided(Form& form) { form.Disable({Wert2}, !form.Is(Wert1, {"AUSSEN X", "INNEN  X"})); }

LineDialog DLG_11Seq() {
  // Each name is exactly eight characters long, the width of its column, which is why "INNEN  X"
  // has two blanks. The rules below compare the full text, so the spelling must be the same there.
  constexpr Text kPatterns[] = {
      "AUSSEN X", "AUSSEN Y", "INNEN  X", "INNEN  Y", "TASCHE X", "TASCHE Y", "TASCHE Z",
      "ERHOE. X", "ERHOE. Y", "ERHOE. Z", "ABST. +X", "ABST. -X", "ABST. +Y", "ABST. -Y",
      "ABST. +Z", "ABST. -Z", "NUTBREIT", "SCHNITT.", "EXT-FRA.", "EXT.DRE."};
  // Choosing a pattern presets the other fields from the first table, where each row has one entry
  // for each key in the heading: text is filled in, "" leaves the field empty and "*" marks it as
  // not needed. "AUSSEN X" sets Wert2 to "0", stars Wert4, Wert7 to Wert9 and Wert12, and puts "Z"
  // in Wert13. The row "0" of the second table stars the same five fields, so the two agree. With
  // "1" in Wert2, Wert7, Wert9 and Wert12 are open for entry. Keep the rows as long as their
  // headings, and kOtherwise last.
  return LineDialog(3016, Text(1570), {600, 70})
      .Combo(Wert1,  {6, 8},    3200, Caption(3199), kPatterns, Hint(1494))            // PTN
      .Combo(Wert2,  {15, 1},   3202, kNoCaption, {"0", "1"}, kIgnoresStar, Hint(1616))
      .Edit( Wert3,  {17, 10},  3205, Caption(3204), Hint(1614, " X"))                 // SPT-X
      .Edit( Wert4,  {27, 10},  3207, Caption(3206), Hint(1614, " Y"))                 // SPT-Y
      .Edit( Wert5,  {37, 10},  3209, Caption(3208), Hint(1614, " Z"))                 // SPT-Z
      .Edit( Wert6,  {47, 10},  3211, Caption(3210), Hint(1614, " C"))                 // SPT-C
      .Edit( Wert7,  {57, 10},  3213, Caption(3212), Hint(1615, " X"))                 // EPT-X
      .Edit( Wert8,  {67, 10},  3215, Caption(3214), Hint(1615, " Y"))                 // EPT-Y
      .Edit( Wert9,  {77, 10},  3217, Caption(3216), Hint(1615, " Z"))                 // EPT-Z
      .Edit( Wert10, {87, 10},  3219, Caption(3218), Hint(1617, " "))                  // TOL-1
      .Edit( Wert11, {97, 10},  3221, Caption(3220), Hint(1618, " "))                  // TOL-2
      .Combo(Wert12, {107, 10}, 3223, Caption(3222), {"0", "1"}, kNarrow, Hint(1619))  // B
      .Combo(Wert13, {117, 10}, 3224, Caption(3225), {"X", "Z"}, kNarrow, Hint(1613))  // RICH
      .HintBox(3203, 163, 51)
      .ButtonsAt(235)
      .OnChoice(Wert1, OfferOneSided)
      .OnChoice(Wert1,                {Wert2, Wert3, Wert4, Wert5, Wert6, Wert7, Wert8, Wert9, Wert10, Wert11, Wert12, Wert13},
          {{{"AUSSEN X", "INNEN  X"}, {"0",   "",    "*",   "",    "",    "*",   "*",   "*",   "",     "",     "*",    "Z"}},
           {{"AUSSEN Y", "INNEN  Y"}, {"",    "*",   "",    "",    "",    "*",   "*",   "*",   "",     "",     "*",    "Z"}},
           {{"EXT-FRA.", "EXT.DRE."}, {"",    "",    "",    "",    "",    "*",   "*",   "*",   "",     "",     "*",    "*"}},
           {kOtherwise,               {"",    "",    "",    "",    "",    "",    "",    "",    "",     "",     "0",    "Z"}}})
      .OnChoice(Wert2, {Wert4, Wert7, Wert8, Wert9, Wert12},
          {{{"0"},     {"*",   "*",   "*",   "*",   "*"}},
           {{"1"},     {"*",   "",    "*",   "",    ""}}});
}

// WKZ-M
LineDialog DLG_14Ein() {
  // Nr, INTERVAL and AUSGABE use the same columns as in DLG_11Ein, 85, 90 and 100, but are Wert7
  // to Wert9 here instead of Wert12 to Wert14, as there is no second tool. Picking another tool
  // from the list clears Wert7, so that the number entered for the previous tool isn't kept for
  // the new one.
  return LineDialog(3019, Text(1573), {415, 85})
      .Fixed(              {6, 10},   3219, Caption(3218))
      .Combo(   Wert2,     {17, 8},   3136, Caption(3220), {"JA", "NEIN"})     // KOR
      .ReadOnly(kToolName, {25, 10},  3222, Caption(3221), kSkippedByTab)      // KOR-WKZ
      .Combo(   Wert4,     {35, 4},   3223, kNoCaption, kToolDirections, Width(35))
      .Edit(    Wert5,     {39, 9},   3225, kNoCaption, ThreadIfTap(kToolName))
      .Edit(    Wert6,     {48, 1},   3226, kNoCaption, kLetters, kUpperCased)
      .Edit(    Wert7,     {85, 3},   3227, Caption(3228), kInteger, kNarrow)  // Nr
      .Edit(    Wert8,     {90, 10},  3230, Caption(3229), kInteger)           // INTERVAL
      .Combo(   Wert9,     {100, 10}, 3232, Caption(3231), {"0", "1", "2"})    // AUSGABE
      .ToolList(kToolList, 3054, "WKZ-Liste", {kToolName, Wert4, Wert5, Wert6}, kKeepsEnabling)
      .OnChoice(kToolList, [](Form& form) { form.Clear({Wert7}); });
}

LineDialog DLG_14Seq() {
  // The longest of these has eleven characters, so the field takes twelve columns and not the
  // eight of the patterns in DLG_11Seq.
  constexpr Text kGauges[] = {"LASER MES", "TOOL EYE #1", "TOOL EYE #2", "TOOL EYE #3", "TOOL EYE #4"};
  // No field depends on another here: a change of Wert1 leaves Wert2 to Wert4 as they were, unlike
  // in DLG_11Seq, where it presets the whole line.
  return LineDialog(3020, Text(1574), {245, 70})
      .Combo(Wert1, {6, 12},  3234, Caption(3233), kGauges, Width(65), Hint(1494))  // PTN
      .Edit( Wert2, {54, 10}, 3236, Caption(3235), Hint(1617, " X"))                // LAENGE/X
      .Edit( Wert3, {74, 10}, 3238, Caption(3237), Hint(1617, " Z"))                // EXAKT/Z
      .Combo(Wert4, {94, 10}, 3240, Caption(3239), {"0", "1", "2"}, Hint(1620))     // MESS.
      .HintBox(3241, 109, 51)
      .ButtonsAt(128);
}
// clang-format on

}  // namespace

LineTypes MeasuringUnits() {
  // Each unit is followed by its sequence line: 11 by B9 and 14 by BA. Both sequence codes lie in
  // the range 0xB8 to 0xBA, which Describe lists as sequences separately from 0xA1 to 0xA6.
  return {{"1100", DLG_11Ein}, {"B900", DLG_11Seq}, {"1400", DLG_14Ein}, {"BA00", DLG_14Seq}};
}

}  // namespace qvr::editor::matrix_t
