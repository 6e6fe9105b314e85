/*
 * Describes the 640T as one Editor value, in which the line types shared with the 640MT are joined
 * to the 640T's own units and milling shapes, next to its files and sequences.
 */
#include "editor/640t/editor.h"

#include "core/paths.h"
#include "editor/640mt/tables.h"
#include "editor/640t/tables.h"

namespace qvr::editor::t640 {
namespace {

Texts LoadTexts(Loader& loader, const CommonSettings& settings) {
  return {LoadLanguageTexts(loader, settings, 1688)};
}

}  // namespace

Editor Describe() {
  // Both ranges are line types in hex: unit code "2800" is type 0x28, the last unit, and shape
  // code "6200" is 0x62, within the sequences.
  return {
      .load_texts = LoadTexts,
      // Shape lines count as sequences here, and share their running numbers.
      .kinds = {{{LineKind::kUnit, {0x01, 0x28}}, {LineKind::kSequence, {0x40, 0x63}}}},
      .line_types = mt640::ProgramLines() + mt640::MeasuringSequences() + mt640::GCodeSequences() +
                    mt640::TurningShapes() + TurningUnits() + MillingUnits() + MillingShapes(),
      .sequences = mt640::OptionalSequences(),
      .ids = {.mode_box = 6600},
      .data = {QvrPath("chook.t64"), QvrPath("640_T\\"), "", "Cutcnd01.t64"},
      .value_list = {.material_files = {QvrPath("cutcnd.dbd")}},
  };
}

}  // namespace qvr::editor::t640
