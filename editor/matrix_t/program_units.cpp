// The units that shape the program rather than the part: head, end, sub-program, G and M codes,
// MMS, and the work of two heads.

#include "editor/common/rebuilds.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {

// clang-format off
// The common unit: material and blank.
LineDialog DLG_01Ein() {
  return LineDialog(3001, Text(1401), {425, 70})
      //    key    column    id    caption
      .Edit(Wert1, {6, 10},  3013, Caption(3005), Opens(Opens::kMaterialList))             // MAT.
      .Edit(Wert2, {18, 10}, 3014, Caption(3006))                                          // MAX-AD
      .Edit(Wert3, {28, 10}, 3015, Caption(3007))                                          // MIN-ID
      .Edit(Wert4, {38, 10}, 3016, Caption(3008))                                          // LAENGE
      .Edit(Wert5, {48, 10}, 3017, Caption(3009))                                          // PLANAUF
      .Edit(Wert6, {58, 10}, 3018, Caption(3010), kInteger)                                // ATC-MODE
      .Edit(Wert7, {68, 10}, 3019, Caption(3011), kHiddenWithoutCaption, kAlwaysDisabled)  // DRBE
      .Edit(Wert8, {78, 10}, 3020, Caption(3012), kHiddenWithoutCaption)                   // LTUR DIA
      .WithoutTab()
      .FirstInTabOrder({ui::kOk});
}

// UNTER PR
LineDialog DLG_05Ein() {
  return LineDialog(3009, Text(1407), {175, 70})
      .Fixed(      {6, 11},  3107, Caption(3104))
      .Edit(Wert2, {17, 10}, 3108, Caption(3105))  // TEIL Nr.
      .Edit(Wert3, {47, 10}, 3109, Caption(3106))  // ANZAHL
      .AllFieldsTake(kInteger);
}

// M CODE
LineDialog DLG_07Ein() {
  return LineDialog(3005, Text(1411), {430, 70})
      .Fixed(       {6, 10},  3058, Caption(3044))
      .Edit(Wert2,  {16, 3},  3059, Caption(3045), kNarrow)           // Nr #
      .Edit(Wert3,  {21, 8},  3060, Caption(3046), kNarrow, At(100))  // M1
      .Edit(Wert4,  {29, 8},  3061, Caption(3047), kNarrow)
      .Edit(Wert5,  {37, 8},  3062, Caption(3048), kNarrow)
      .Edit(Wert6,  {45, 8},  3063, Caption(3049), kNarrow)
      .Edit(Wert7,  {59, 8},  3064, Caption(3050), kNarrow, At(210))  // M5
      .Edit(Wert8,  {67, 8},  3065, Caption(3051), kNarrow)
      .Edit(Wert9,  {75, 8},  3066, Caption(3052), kNarrow)
      .Edit(Wert10, {83, 8},  3067, Caption(3053), kNarrow)
      .Edit(Wert11, {97, 8},  3068, Caption(3054), kNarrow, At(320))  // M9
      .Edit(Wert12, {105, 8}, 3069, Caption(3055), kNarrow)
      .Edit(Wert13, {113, 8}, 3070, Caption(3056), kNarrow)
      .Edit(Wert14, {121, 8}, 3071, Caption(3057), kNarrow)
      .AllFieldsTake(kInteger);
}

// SEP: whether the two heads work on their own or together.
LineDialog DLG_13Ein() {
  return LineDialog(3018, Text(1572), {225, 70})
      .Fixed(       {6, 10},  3216, Caption(3215))
      .Combo(Wert2, {17, 10}, 3217, Caption(3159), {"EINZ", "SYNC"})  // TYP
      .Combo(Wert3, {27, 10}, 3220, Caption(3160), {"1", "2"})        // KOPF
      .Edit( Wert4, {37, 10}, 3219, Caption(3161), kInteger);         // SPDL
}

namespace {

constexpr Column kReturnPoint = {57, 10};

// ENDE
LineDialog DLG_04Ein() {
  constexpr Text kReturnPoints[] = {"WKZW.PKT", "NULL.PKT", "FEST.PKT", "BELI.PKT", "WEGF.1", "WEGF.2"};
  return LineDialog(3003, Text(1405), {425, 70})
      .Fixed(       {8, 9},       3022, Caption(3030, {6, 11}))
      .Combo(Wert2, {17, 10},     3023, Caption(3031), {"0", "1"})     // KONTI.
      .Edit( Wert3, {27, 10},     3024, Caption(3032), kInteger)       // ANZAHL
      .Edit( Wert4, {37, 10},     3025, Caption(3033))                 // KORR.
      .Combo(Wert5, {47, 10},     3026, Caption(3034), {"0", "1"})     // NUMMER
      .Combo(Wert6, kReturnPoint, 3027, Caption(3035), kReturnPoints)  // FESTE POS
      .Edit( Wert7, {67, 10},     3028, Caption(3036), kInteger)       // TNr.
      .Combo(Wert8, {107, 10},    3029, Caption(3037), {"0", "1"})     // AUSF.
      .WithoutTab()
      .OnChoice(Wert2,  {Wert7, Wert8},
          {{{"1"},      {"*",   "*"}},
           {kOtherwise, {"",    ""}}});
}

// KONVENT: a tool for the G codes that follow.
LineDialog DLG_06Ein() {
  return LineDialog(3006, Text(1409), {350, 85})
      .Fixed(              {6, 9},   3049, Caption(3045))
      .ReadOnly(kToolName, {15, 10}, 3050, Caption(3046))                              // WERKZEUG
      .Combo(Wert3,        {27, 4},  3059, kNoCaption, kToolDirections, Width(35))
      .Edit( Wert4,        {31, 9},  3052, Caption(3047),                              // NOM-D
             Opens(Opens::kThreadDialog, Is(kToolName, {"GEW.BOHR"})))
      .Edit( Wert5,        {40, 1},  3053, kNoCaption, kLetters, kUpperCased)
      .Edit( Wert6,        {41, 10}, 3055, Caption(3048), kInteger, kNarrow)           // NR #
      .Combo(Wert7,        {61, 20}, 3057, Caption(3056), {"ZURUECK", "NICHT ZURUECK"}, Width(80))  // WECHSEL-PKT
      .ToolList(kToolList, 3054, "WKZ-Liste", {kToolName, Wert3, Wert4, Wert5}, kKeepsEnabling)
      .OnChoice(kToolList, [](Form& form) { form.Clear({Wert6}); });
}

// A workpiece goes from one head to the other, whereas a bar is fed through one of them.
void OfferHeads(Form& form) {
  constexpr Text kHeads[] = {"1", "2"}, kDirections[] = {"1->2", "2->1"};
  form.Offer(Wert3, form.Is(Wert2, {"WEL"}) ? kHeads : kDirections);
}

// TRS: the workpiece goes to the other head, the bar is fed, or a head moves.
LineDialog DLG_12Ein() {
  return LineDialog(3017, Text(1571), {625, 70})
      .Fixed(        {6, 3},    3213, Caption(3212, {6, 10}))
      .Combo(Wert2,  {10, 3},   3214, kNoCaption, {"FTL", "WEL", "BEW"})
      .Combo(Wert3,  {17, 10},  3226, Caption(3216), {})                              // KOPF
      .Combo(Wert4,  {27, 10},  3227, Caption(3217), {"0", "1", "2", "3", "4", "5"})  // SPDL
      .Combo(Wert5,  {37, 10},  3228, Caption(3218), {"0", "1"})                      // DRUCK
      .Combo(Wert6,  {47, 10},  3229, Caption(3219), {"0", "1"})                      // FUTTER
      .Edit( Wert7,  {57, 10},  3230, Caption(3220))                                  // W1
      .Edit( Wert8,  {67, 10},  3231, Caption(3221))                                  // W2
      .Edit( Wert9,  {77, 10},  3232, Caption(3222))                                  // Z-KOR
      .Edit( Wert10, {87, 10},  3233, Caption(3223))                                  // C1
      .Edit( Wert11, {97, 10},  3234, Caption(3224))                                  // C2
      .Edit( Wert12, {107, 10}, 3235, Caption(3225))                                  // C-KOR
      .OnOpen(OfferHeads)
      .OnChoice(Wert2, [](Form& form) {
        if (!form.Is(Wert2, {"BEW"})) OfferHeads(form);
      })
      .OnChoice(Wert2, {Wert3,  Wert4, Wert5, Wert6, Wert7, Wert8, Wert9, Wert10, Wert11, Wert12},
          {{{"FTL"},   {"1->2", "1",   "1",   "*",   "",    "",    "",    "*",    "*",    "*"}},
           {{"WEL"},   {"1",    "2",   "*",   "1",   "*",   "",    "",    "*",    "*",    "*"}},
           {{"BEW"},   {"*",    "*",   "*",   "*",   "*",   "",    "",    "*",    "*",    "*"}}})
      .OnChoice(Wert4,  {Wert10, Wert11, Wert12},
          {{{"3", "4"}, {"",     "",     ""}},
           {kOtherwise, {"*",    "*",    "*"}}});
}

// MMS: a touch sensor for the measurements that follow.
LineDialog DLG_08Ein() {
  return DLG_06Ein()
      .Named(3011, Text(1412))
      .ValueIds({3125, 3127, 3128, 3130, 3131, 3133, 3135})
      .CaptionIds({3124, 3126, 3129, 3132, 3134})
      .Amend(Wert6, Column{41, 3})                        // Nr #
      .Amend(Wert7, Column{51, 10}, Entries({"0", "1"}));  // IGNOR.EINH
}
// clang-format on

}  // namespace

LineTypes ProgramUnits() {
  return {
      {"0100", DLG_01Ein}, {"0400", DLG_04Ein, SequencesIf(kReturnPoint, "BELI.PKT")},
      {"0500", DLG_05Ein}, {"0600", DLG_06Ein},
      {"0700", DLG_07Ein}, {"0800", DLG_08Ein},
      {"1200", DLG_12Ein}, {"1300", DLG_13Ein},
  };
}

}  // namespace qvr::editor::matrix_t
