// The units that the 640T has in common with the 640MT, but for their tools and the blank's data.

#include "editor/640mt/tables.h"
#include "editor/640mt/unit_data.h"
#include "editor/640t/tables.h"

namespace qvr::editor::t640 {

// Each tool uses up two keys and seven columns: {Wert10, 99, ...} puts the number in Wert10 at 99
// to 101 and the suffix in Wert11 at 103 to 105. The caller must leave the second key free, so a
// next tool starts at Wert12.
LineDialog WithTools(LineDialog dialog, List<Tool> tools) {
  for (const Tool& tool : tools) {
    dialog
        .Edit(tool.key, {tool.column, 3}, tool.number_id,
              Caption(tool.caption_id, {tool.column, 10}), kInteger, kNarrow, CaptionWidth(45))
        .Edit(KeyAfter(tool.key), {tool.column + 4, 3}, tool.suffix_id, kNoCaption, kLetters,
              kUpperCased, kNarrow);
  }
  return dialog;
}

namespace {

// clang-format off
LineDialog DLG_01Ein() {
  // Adds two fields behind those of the 640MT's blank, which is why the dialog gets a new size.
  return mt640::DLG_01Ein()
      .Sized({525, 70})
      //    key     column    id    caption
      .Edit(Wert9,  {88, 10}, 3023, Caption(3021), kHiddenWithoutCaption, kAlwaysDisabled)  // MBE
      .Edit(Wert10, {98, 10}, 3024, Caption(3022), kHiddenWithoutCaption);                  // FER-LAENGE
}

// MES. Its suffixes are single letters, and are written as they are typed.
LineDialog DLG_04Ein() {
  // WithTools doesn't fit here, as it makes suffixes of three columns in capitals. The choice of
  // EINH decides which tool applies: WER and EXT star the SNS tool, ZKO stars the KOR tool, and
  // any other choice leaves both open.
  return mt640::MeasuringData({275, 70})
      .ValueIds({3197, 3184, 3161})
      .Amend(kUnitName, kNoCaption)
      .Amend(Wert2, Caption(3174, {8, 9}))  // EINH
      .Amend(Wert3, Caption(3185))          // ART
      .Edit(Wert4, {25, 3}, 3181, Caption(3177, {25, 10}), kNarrow, CaptionWidth(45))  // KOR-WKZ
      .Edit(Wert5, {29, 1}, 3182, kNoCaption, kLetters)
      .Edit(Wert6, {61, 3}, 3189, Caption(3183, {61, 10}), kNarrow, CaptionWidth(45))  // SNS-WKZ
      .Edit(Wert7, {65, 1}, 3190, kNoCaption, kLetters)
      .AllFieldsTake(kInteger)
      .OnChoice(Wert2,      {Wert4, Wert5, Wert6, Wert7},
          {{{"WER", "EXT"}, {"",    "",    "*",   "*"}},
           {{"ZKO"},        {"*",   "*",   "",    ""}},
           {kOtherwise,     {"",    "",    "",    ""}}});
}

// The tool keys follow on from the values of the shared dialog, so a value added to BarData would
// need them moved.
LineDialog DLG_10Ein() {
  return WithTools(mt640::BarData({500, 70}).ButtonsAt(197), {
      // key   column caption number suffix
      {Wert10, 99,    6103,   6105,  6106},  // R-WKZ.
      {Wert12, 109,   6104,   6107,  6108},  // F-WKZ.
  });
}

LineDialog DLG_11Ein() {
  return WithTools(mt640::CopyData({575, 70}).ButtonsAt(247), {
      {Wert12, 99,  6130, 6132, 6133},
      {Wert14, 109, 6131, 6134, 6135},
  });
}

LineDialog DLG_12Ein() {
  return WithTools(mt640::CornerData({400, 70}).ButtonsAt(148), {
      {Wert10, 99,  6149, 6150, 6151},
      {Wert12, 109, 6152, 6153, 6154},
  });
}

LineDialog DLG_13Ein() {
  return WithTools(mt640::FacingData({375, 70}).ButtonsAt(135), {
      {Wert10, 99,  6181, 6182, 6183},
      {Wert12, 109, 6184, 6185, 6186},
  });
}

// Threading has one tool, so column 109 stays unused.
LineDialog DLG_14Ein() {
  return WithTools(mt640::ThreadData({600, 70}).ButtonsAt(247), {{Wert12, 99, 6220, 6221, 6222}});
}

// The rule gets number and suffix together, so that they change as one. The second tool, from
// Wert14, is left out and applies to every kind of groove.
LineDialog DLG_15Ein() {
  return WithTools(mt640::GrooveData({650, 70}).ButtonsAt(272), {
      {Wert12, 99,  6253, 6254, 6255},
      {Wert14, 109, 6223, 6224, 6225},
  }).OnChoice(Wert3, mt640::RoughingToolOfGroove({Wert12, Wert13}));
}

// Wert11 is the suffix that WithTools has just made for letters only. It takes digits here as
// well, so Amend must come after that call.
LineDialog DLG_16Ein() {
  return WithTools(mt640::DrillingData({500, 70}).ButtonsAt(198), {{Wert10, 99, 6293, 6294, 6295}})
      .Amend(Wert11, kLetters | kDigits);
}

LineDialog DLG_17Ein() {
  return WithTools(mt640::TappingData({325, 70}).ButtonsAt(110), {{Wert10, 99, 6310, 6311, 6312}});
}

// With few values before it, the tool stands at column 87 and not at 99, as it does for FNL.
LineDialog DLG_18Ein() {
  return WithTools(mt640::ManualTurningData({225, 70}), {{Wert4, 87, 6319, 6320, 6321}})
      .Amend(kUnitName, Caption(6313, {8, 6}));
}

LineDialog DLG_27Ein() {
  return WithTools(mt640::ManualMillingData({225, 70}), {{Wert4, 87, 6328, 6329, 6330}})
      .Amend(kUnitName, Caption(6322, {6, 12}));
}

}  // namespace

LineTypes TurningUnits() {
  // Only MES has a follow-up, which is made by a call here; the other units change nothing beyond
  // their own line.
  return {
      {"0100", DLG_01Ein}, {"0400", DLG_04Ein, mt640::RebuildMeasuringSequences()},
      {"1000", DLG_10Ein}, {"1100", DLG_11Ein}, {"1200", DLG_12Ein}, {"1300", DLG_13Ein},
      {"1400", DLG_14Ein}, {"1500", DLG_15Ein}, {"1600", DLG_16Ein}, {"1700", DLG_17Ein},
      {"1800", DLG_18Ein}, {"2700", DLG_27Ein},
  };
}
// clang-format on

}  // namespace qvr::editor::t640
