/*
 * Builds the part of the MES and turning dialogs that holds the machining data, without the tools.
 * Callers pass the window size and then append their own tool fields, which in the turning units
 * take the columns after those filled here. Two dialogs are derived from others in this group, so
 * a field added to a base also reaches the derived one and shifts the ids it assigns by position.
 * Rules on Wert2 or Wert3 clear, star or lock the fields that depend on the choice.
 */
#include "editor/640mt/unit_data.h"

#include "editor/640mt/tables.h"

namespace qvr::editor::mt640 {
namespace {

// Both names have three letters, so the fields that list them are three columns wide, where those
// with kPositions take four.
constexpr Text kFaces[] = {"PLA", "HNT"};

}  // namespace

// clang-format off
LineDialog MeasuringData(ui::Size size) {
  // These texts are also what the conditions compare with, here and in the caller's rules, so a
  // renamed type has to be changed there too.
  constexpr Text kTypes[] = {"BEI", "ABS", "EST", "BRT", "VER", "WER", "EXT", "ZKO", "CKO"};
  // Wert3 offers AUS and IN unless a condition on the type matches, so BEI and ABS get that pair.
  // A new type clears Wert3, because the old entry may not be in the new list: after AUS under
  // BEI, WER offers only WK.1 to WK.4. ZKO has no entries at all, and the Always rule keeps the
  // field blank and locked for it, not just at the moment of choosing.
  return LineDialog(3015, Text(1593), size)
      //     key    column          id    caption
      .Fixed(       kName,          3197, Caption(3174, {8, 8}))
      .Combo(Wert2, kMeasuringType, 3184, kNoCaption, kTypes)
      .Combo(Wert3, {17, 8},        3192, Caption(3185, {16, 8}), {"AUS", "IN"},  // ART
             Entries({"WK.1", "WK.2", "WK.3", "WK.4"},             Is(Wert2, {"WER"})),
             Entries({"X", "Z"},                                   Is(Wert2, {"EXT"})),
             Entries({},                                           Is(Wert2, {"ZKO"})),
             Entries({"AUS VEX", "AUS KAV", "PLA VEX", "PLA KAV"}, Is(Wert2, {"CKO"})))
      .OnChoice(Wert2, [](Form& form) { form.Clear({Wert3}); })
      .Always(BlankAndLock(Wert3, Is(Wert2, {"ZKO"})));
}

LineDialog BarData(ui::Size size) {
  // Only IN has the third entry, "2". Choosing another position clears Wert3, so a "2" picked
  // under IN cannot stay behind where the list ends at "1".
  return LineDialog(11010, Text(1575), size)
      .Fixed(       kName,    6087, Caption(6086, kNameTitle))
      .Combo(Wert2, {10, 4},  6088, kNoCaption, kPositions)
      .Combo(Wert3, {16, 3},  6090, Caption(6089), {"0", "1"}, kNarrow,  // #
             Entries({"0", "1", "2"}, Is(Wert2, {"IN"})))
      .Edit( Wert4, {19, 10}, 6093, Caption(6091))                       // CPT-X
      .Edit( Wert5, {29, 10}, 6094, Caption(6092))                       // CPT-Z
      .Edit( Wert6, {59, 10}, 6097, Caption(6095), kInteger, kNarrow)    // RV
      .Edit( Wert7, {69, 10}, 6098, Caption(6096), kInteger, kNarrow)    // FV
      .Edit( Wert8, {79, 10}, 6101, Caption(6099))                       // R-VORS.
      .Edit( Wert9, {89, 10}, 6102, Caption(6100))                       // R-TFE.
      .OnChoice(Wert2, [](Form& form) { form.Clear({Wert3}); });
}

LineDialog CopyData(ui::Size size) {
  // Wert3 is not used, and AUF-X and AUF-Z take Wert6 and Wert7. RV therefore starts at Wert8, not
  // at Wert6 as in BarData, and the caller's tools start at Wert12, not Wert10.
  return LineDialog(11011, Text(1577), size)
      .Fixed(        kName,    6110, Caption(6109, kNameTitle))
      .Combo(Wert2,  {10, 4},  6111, kNoCaption, kPositions)
      .Edit( Wert4,  {19, 10}, 6115, Caption(6114))                     // CPT-X
      .Edit( Wert5,  {29, 10}, 6117, Caption(6116))                     // CPT-Z
      .Edit( Wert6,  {39, 10}, 6119, Caption(6118))                     // AUF-X
      .Edit( Wert7,  {49, 10}, 6121, Caption(6120))                     // AUF-Z
      .Edit( Wert8,  {59, 10}, 6123, Caption(6122), kInteger, kNarrow)  // RV
      .Edit( Wert9,  {69, 10}, 6125, Caption(6124), kInteger, kNarrow)  // FV
      .Edit( Wert10, {79, 10}, 6127, Caption(6126))                     // R-VORS.
      .Edit( Wert11, {89, 10}, 6129, Caption(6128));                    // R-TFE.
}

LineDialog CornerData(ui::Size size) {
  // Wert4 and Wert5 are left out, so RV to R-TFE. keep the keys and columns they have in BarData,
  // and the tools can start at Wert10 in both.
  return LineDialog(11012, Text(1578), size)
      .Fixed(       kName,    6137, Caption(6136, kNameTitle))
      .Combo(Wert2, {10, 4},  6138, kNoCaption, kPositions)
      .Combo(Wert3, {16, 3},  6140, Caption(6139), {"0", "1"}, kNarrow)  // #
      .Edit( Wert6, {59, 10}, 6142, Caption(6141), kInteger, kNarrow)    // RV
      .Edit( Wert7, {69, 10}, 6144, Caption(6143), kInteger, kNarrow)    // FV
      .Edit( Wert8, {79, 10}, 6146, Caption(6145))                       // R-VORS.
      .Edit( Wert9, {89, 10}, 6148, Caption(6147));                      // R-TFE.
}

LineDialog FacingData(ui::Size size) {
  // Wert3 has to go before the ids are given, as they follow field order. Six fields are left:
  // 6171 goes to the name, 6172 to Wert2 and 6174 to Wert6. There are five caption ids because
  // Wert2 has no caption, so 6170 is the name's and 6173 belongs to Wert6.
  return CornerData(size)
      .Named(11014, Text(1580))
      .Without({Wert3})
      .Amend(Wert2, Column{10, 3}, Entries(kFaces))
      .ValueIds({6171, 6172, 6174, 6176, 6178, 6180})
      .CaptionIds({6170, 6173, 6175, 6177, 6179});
}

LineDialog ThreadData(ui::Size size) {
  constexpr Text kCycles[] = {"0", "1", "2", "0i", "1i", "2i"};
  // Exactly one of Wert9 and Wert11 takes input, whatever the cycle. With "0" or "0i" it is Wert9
  // and Wert11 is starred; with "1i", for example, it is the other way round.
  return LineDialog(11016, Text(1582), size)
      .Fixed(        kName,    6200, Caption(6199, kNameTitle))
      .Combo(Wert2,  {10, 4},  6201, kNoCaption, kPositions)
      .Combo(Wert3,  {16, 3},  6203, Caption(6202), kCycles, kNarrow)  // #
      .Edit( Wert4,  {19, 10}, 6205, Caption(6204))                    // AUSLF
      .Edit( Wert5,  {29, 10}, 6207, Caption(6206))                    // STEIG.
      .Edit( Wert6,  {39, 10}, 6209, Caption(6208), kInteger)          // WINKL
      .Edit( Wert7,  {49, 10}, 6211, Caption(6210), kInteger)          // GANGE
      .Edit( Wert8,  {59, 10}, 6213, Caption(6212))                    // TIEFE
      .Edit( Wert9,  {69, 10}, 6215, Caption(6214), kInteger)          // A.S.
      .Edit( Wert10, {79, 10}, 6217, Caption(6216), kInteger)          // SCH.
      .Edit( Wert11, {89, 10}, 6219, Caption(6218))                    // TIEFE
      .OnChoice(Wert3,   {Wert9, Wert11},
          {{{"0", "0i"}, {"",    "*"}},
           {kOtherwise,  {"*",   ""}}});
}

LineDialog GrooveData(ui::Size size) {
  constexpr Text kGrooves[] = {"0", "1", "2", "3", "4", "5"};
  // The groove type decides which sizes are needed. Type "0" takes Wert6 but stars Wert7 and
  // Wert8, "4" and "5" take only Wert7 of the three, and "1" to "3" take them all.
  return LineDialog(11018, Text(1584), size)
      .Fixed(        kName,    6233, Caption(6232, kNameTitle))
      .Combo(Wert2,  {10, 4},  6234, kNoCaption, kPositions)
      .Combo(Wert3,  {16, 3},  6236, Caption(6235), kGrooves, kNarrow)  // #
      .Edit( Wert4,  {19, 10}, 6238, Caption(6237), kInteger)           // Nr.
      .Edit( Wert5,  {29, 10}, 6240, Caption(6239))                     // ABSTAND
      .Edit( Wert6,  {39, 10}, 6242, Caption(6241))                     // BRT
      .Edit( Wert7,  {49, 10}, 6244, Caption(6243))                     // SA-AUF
      .Edit( Wert8,  {59, 10}, 6246, Caption(6245), kInteger)           // RV
      .Edit( Wert9,  {69, 10}, 6248, Caption(6247), kInteger)           // FV
      .Edit( Wert10, {79, 10}, 6250, Caption(6249))                     // VORSCH
      .Edit( Wert11, {89, 10}, 6252, Caption(6251))                     // TIEFE
      .OnChoice(Wert3,  {Wert6, Wert7, Wert8},
          {{{"0"},      {"",    "*",   "*"}},
           {{"4", "5"}, {"*",   "",    "*"}},
           {kOtherwise, {"",    "",    ""}}});
}

// Stars the roughing tool for the groove types in which GrooveData stars Wert8, the RV field, so
// the two lists of types must agree. It reads Wert3 and therefore fits only a dialog where that
// field is the groove type.
Rule RoughingToolOfGroove(List<FieldKey> tool) {
  // The rule runs later, when a groove is chosen, so it holds its own copy of the keys. Clearing
  // first removes the stars of the previous type: going from "0" to "1" leaves the tool fields
  // empty for input.
  return [keys = tool.Copy()](Form& form) {
    form.Clear(keys);
    if (form.Is(Wert3, {"0", "4", "5"})) form.Star(keys);
  };
}

LineDialog DrillingData(ui::Size size) {
  constexpr Text kCycles[] = {"0", "1", "2", "3", "4", "0i", "1i", "2i", "3i", "4i"};
  // Cycle "3", with or without the "i", stars all three of Wert5 to Wert7; the other eight cycles
  // leave them open.
  return LineDialog(11020, Text(1586), size)
      .Fixed(       kName,    6277, Caption(6276, kNameTitle))
      .Combo(Wert2, {10, 3},  6278, kNoCaption, kFaces)
      .Combo(Wert3, {16, 3},  6280, Caption(6279), kCycles, kNarrow)  // #
      .Edit( Wert4, {19, 10}, 6282, Caption(6281))                    // DURCH
      .Edit( Wert5, {29, 10}, 6284, Caption(6283))                    // TIEFE-1
      .Edit( Wert6, {39, 10}, 6286, Caption(6285))                    // TIEFE-2
      .Edit( Wert7, {49, 10}, 6288, Caption(6287))                    // TIEFE-3
      .Edit( Wert8, {79, 10}, 6290, Caption(6289), kInteger)          // SCH.
      .Edit( Wert9, {89, 10}, 6292, Caption(6291))                    // VORSCHUB
      .OnChoice(Wert3,   {Wert5, Wert6, Wert7},
          {{{"3", "3i"}, {"*",   "*",   "*"}},
           {kOtherwise,  {"",    "",    ""}}});
}

LineDialog TappingData(ui::Size size) {
  // Wert3 and Wert7 to Wert9 are unused, so the tool can start at Wert10 as it does for drilling.
  // Whether Wert4 opens the thread dialog depends on the unit's name, not on a value in this
  // dialog.
  return LineDialog(11022, Text(1588), size)
      .Fixed(       kName,    6302, Caption(6301, kNameTitle))
      .Combo(Wert2, {10, 3},  6303, kNoCaption, kFaces)
      .Edit( Wert4, {19, 10}, 6305, Caption(6304),             // NOM-D
             Opens(Opens::kThreadDialog, Is(kUnitName, {"GBO"})))
      .Edit( Wert5, {29, 10}, 6307, Caption(6306))             // ABSTAND
      .Edit( Wert6, {79, 10}, 6309, Caption(6308), kInteger);  // SCH.
}

LineDialog ManualTurningData(ui::Size size) {
  // AllFieldsTake comes before the callers add their tool fields, one of which takes letters.
  return LineDialog(11023, Text(1600), size)
      .Fixed(      kName,    6314, Caption(6313, kNameTitle))
      .Edit(Wert2, {17, 10}, 6316, Caption(6315))  // WECHSEL-PKT
      .Edit(Wert3, {67, 10}, 6318, Caption(6317))  // GETRIEBE
      .AllFieldsTake(kInteger);
}

LineDialog ManualMillingData(ui::Size size) {
  // The three fields each have a caption, so both id lists run in step: name, Wert2, Wert3. The
  // integer rule is inherited.
  return ManualTurningData(size)
      .Named(11024, Text(1609))
      .ValueIds({6323, 6325, 6327})
      .CaptionIds({6322, 6324, 6326});
}
// clang-format on

}  // namespace qvr::editor::mt640
