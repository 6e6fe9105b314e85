// The common unit at the head of a program, and the MES unit.

#include "editor/640mt/tables.h"
#include "editor/640mt/unit_data.h"

namespace qvr::editor::mt640 {

LineDialog DLG_01Ein() {
  LineDialog dialog = matrix_t::DLG_01Ein();
  for (Field& field : dialog.fields) field.traits = 0;  // all are shown, and all take input
  return dialog.Amend(Wert5, kInteger).Amend(Wert6, kDecimal);
}

namespace {

// clang-format off
// MES: what is measured, the tool whose offset is corrected by it, and the sensor.
LineDialog DLG_04Ein() {
  using matrix_t::kToolDirections;
  return MeasuringData({475, 85})
      .ReadOnly(kToolName,       {61, 10}, 3194, Caption(3177))            // KOR-WKZ
      .Combo(Wert5,              {71, 4},  3163, kNoCaption, kToolDirections)
      .Edit( Wert6,              {75, 10}, 3189, kNoCaption, kUnsigned)
      .Edit( Wert7,              {85, 1},  3190, kNoCaption, kLetters, kUpperCased)
      .ReadOnly(kSecondToolName, {87, 4},  3193, Caption(3183, {87, 10}))  // SNS-WKZ
      .Combo(Wert9,              {91, 4},  3165, kNoCaption, kToolDirections)
      .Edit( Wert10,             {95, 1},  3191, kNoCaption, kLetters, kUpperCased)
      .ToolList(kToolList,       3198, "KOR-WKZ", {kToolName, Wert5, Wert6, Wert7},
                LabelAt(165), At(215), Width(120), kKeepsEnabling)
      .ToolList(kSecondToolList, 3199, "SNS-WKZ", {kSecondToolName, Wert9, kNoField, Wert10},
                LabelAt(340), At(390), Width(70), kKeepsEnabling)
      .OnChoice(Wert2, [](Form& form) { form.Clear({kToolList, kSecondToolList}); })
      .OnChoice(Wert2,      {kToolName, Wert5, Wert6, Wert7, kSecondToolName, Wert9, Wert10},
          {{{"WER", "EXT"}, {"",        "",    "",    "",    "*",             "*",   "*"}},
           {{"ZKO"},        {"*",       "*",   "*",   "*",   "",              "",    ""}},
           {kOtherwise,     {"",        "",    "",    "",    "",              "",    ""}}});
}
// clang-format on

}  // namespace

LineTypes HeadAndMeasuringUnits() {
  return {{"0100", DLG_01Ein}, {"0400", DLG_04Ein, RebuildMeasuringSequences()}};
}

}  // namespace qvr::editor::mt640
