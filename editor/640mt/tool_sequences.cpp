// The tool lines of the point, line and face units.

#include "editor/640mt/tables.h"
#include "editor/common/machining_rules.h"
#include "editor/matrix_t/default_tools.h"

namespace qvr::editor::mt640 {
namespace {

constexpr matrix_t::ToolLineIds kIds = {5200, 5201, 5203, 5204};
constexpr ui::ControlId kNameId = 5000;
constexpr ui::ControlId kNameCaptionId = 5100;

// A tool line of the Matrix T without the tool's direction, its priority and the third M code.
LineDialog Shortened(LineDialog dialog) {
  dialog.Without({Wert2, Wert5, Wert16}).Sized({580, 85});
  dialog.FieldOf(kToolList).pieces = {kToolName, kNoField, Wert3, Wert4};
  Field& name = dialog.FieldOf(kToolName);
  name.id = kNameId;
  name.caption.id = kNameCaptionId;
  return dialog;
}

// The marker of the old tool decides on the depth of a step, so after a chamfering tool it stays
// locked until the user clicks on "Schruppen".
LineDialog MillingToolLine(int id, Text title, List<Text> methods, bool has_method) {
  return Shortened(matrix_t::MillingToolLine(id, title, kIds, methods))
      .OnChoice(kToolList, {Wert8}, {{kOtherwise, {has_method ? "" : "*"}}})
      .OnChoice(kToolList, StepsIfRoughing(Wert10));
}

LineDialog DLG_PktWkz() { return Shortened(matrix_t::PointToolLine(kIds)); }

LineDialog DLG_LinWkz(const Block& block) {
  // Only LINIE and FASE AU and IN go round a closed contour, either way.
  const int unit = UnitTypeOf(block.UnitCode());
  const bool is_closed = unit == 0x6B || unit == 0x6C || unit == 0x72 || unit == 0x73;
  return MillingToolLine(11216, Text(1445), matrix_t::kSides, is_closed)
      .OnChoice(kToolList, [](Form& form) { form.Star({Wert11}); });
}

LineDialog DLG_FlaWkz(const Block& block) {
  constexpr int kFaceMilling = 0x78;
  constexpr int kTopMilling = 0x79;
  constexpr int kPocket = 0x7B;
  const int unit = UnitTypeOf(block.UnitCode());

  List<Text> methods = matrix_t::kSides;
  if (unit == kFaceMilling) methods = matrix_t::kFaceMillingMethods;
  if (unit == kTopMilling) methods = matrix_t::kTopMillingMethods;
  const bool has_method = unit == kFaceMilling || unit == kTopMilling || unit == kPocket;
  return MillingToolLine(11329, Text(1446), methods, has_method)
      .OnChoice(kToolList, [unit](Form& form) {
        if (unit == kFaceMilling) form.Star({Wert9});
        if (form.Is(kToolName, matrix_t::kChamferTools)) form.Star({Wert10, Wert11});
      });
}

}  // namespace

LineTypes ToolSequences() {
  return {{"B000", DLG_PktWkz}, {"B100", DLG_LinWkz}, {"B200", DLG_FlaWkz}};
}

}  // namespace qvr::editor::mt640
