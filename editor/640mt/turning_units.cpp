// The turning units and the two that are programmed in G code, each with its tools.

#include "editor/640mt/tables.h"
#include "editor/640mt/unit_data.h"

namespace qvr::editor::mt640 {
namespace {

// Three fields in a row: the kind of tool, its direction and a suffix letter.
struct Tool {
  FieldKey key;
  size_t column;
  ui::ControlId caption_id;
  ui::ControlId kind_id;
  ui::ControlId direction_id;
  ui::ControlId suffix_id;
};

LineDialog WithTools(LineDialog dialog, List<Tool> tools) {
  for (const Tool& tool : tools) {
    dialog
        .Combo(tool.key, {tool.column, 3}, tool.kind_id,
               Caption(tool.caption_id, {tool.column, 10}), {}, kOffersTools)
        .Combo(KeyAfter(tool.key), {tool.column + 4, 4}, tool.direction_id, kNoCaption,
               matrix_t::kToolDirections, Width(30))
        .Edit(KeyAfter(tool.key, 2), {tool.column + 8, 1}, tool.suffix_id, kNoCaption, kLetters,
              kUpperCased);
  }
  return dialog;
}

// clang-format off
// WEL
LineDialog DLG_10Ein() {
  return WithTools(BarData({620, 65}).ButtonsAt(247), {
      // key   column caption kind  direction suffix
      {Wert10, 99,    6103,   6105, 6106,     6112},  // R-WKZ.
      {Wert13, 109,   6104,   6108, 6109,     6113},  // F-WKZ.
  });
}

// KOP
LineDialog DLG_11Ein() {
  return WithTools(CopyData({695, 70}).ButtonsAt(295), {
      {Wert12, 99,  24002, 24003, 24004, 24005},
      {Wert15, 109, 24006, 24007, 6112,  6130},
  }).AfterCancel({24003, 24004, 24007, 6112, 24005, 6130});
}

// FAS
LineDialog DLG_12Ein() {
  return WithTools(CornerData({520, 70}).ButtonsAt(207), {
      {Wert10, 99,  24008, 24009, 24010, 24011},
      {Wert13, 109, 24012, 24013, 24014, 24015},
  });
}

// SCH
LineDialog DLG_13Ein() {
  return WithTools(FacingData({495, 70}).ButtonsAt(195), {
      {Wert10, 99,  24016, 24017, 24018, 24019},
      {Wert13, 109, 24020, 24021, 24022, 24023},
  });
}

// GEW
LineDialog DLG_14Ein() {
  return WithTools(ThreadData({660, 70}).ButtonsAt(277), {{Wert12, 99, 6220, 24024, 24025, 24026}});
}

// EST
LineDialog DLG_15Ein() {
  return WithTools(GrooveData({770, 70}).ButtonsAt(332), {
      {Wert12, 99,  24027, 24028, 24029, 24030},
      {Wert15, 109, 24031, 24032, 24033, 24034},
  }).OnChoice(Wert3, RoughingToolOfGroove({Wert12, Wert13, Wert14}));
}

// T-BOH
LineDialog DLG_16Ein() {
  return WithTools(DrillingData({560, 70}).ButtonsAt(227), {{Wert10, 99, 6293, 24035, 24036, 24037}});
}

// T-GBO
LineDialog DLG_17Ein() {
  return WithTools(TappingData({385, 70}).ButtonsAt(140), {{Wert10, 99, 6310, 24038, 24039, 24040}});
}

// MNL
LineDialog DLG_18Ein() {
  return WithTools(ManualTurningData({285, 70}), {{Wert4, 87, 6319, 24041, 24042, 24043}});
}

// FNL: a driven tool has a size in place of a direction.
LineDialog DLG_27Ein() {
  return ManualMillingData({302, 70})
      .Combo(Wert4, {77, 10}, 24044, Caption(6328), {}, kOffersTools)
      .Edit( Wert5, {87, 10}, 6329,  Caption(6331), kUnsigned)
      .Edit( Wert6, {97, 1},  6330,  kNoCaption, kLetters, kUpperCased);
}
// clang-format on

}  // namespace

LineTypes TurningUnits() {
  return {
      {"1000", DLG_10Ein}, {"1100", DLG_11Ein}, {"1200", DLG_12Ein}, {"1300", DLG_13Ein},
      {"1400", DLG_14Ein}, {"1500", DLG_15Ein}, {"1600", DLG_16Ein}, {"1700", DLG_17Ein},
      {"1800", DLG_18Ein}, {"2700", DLG_27Ein},
  };
}

}  // namespace qvr::editor::mt640
