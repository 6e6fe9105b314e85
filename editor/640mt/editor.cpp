#include "editor/640mt/editor.h"

#include "core/paths.h"
#include "editor/640mt/tables.h"
#include "editor/common/tool_data.h"
#include "editor/matrix_t/default_tools.h"

namespace qvr::editor::mt640 {
namespace {

std::string Folder() { return QvrPath("640_MT\\"); }

Texts LoadTexts(Loader& loader, const CommonSettings& settings) {
  return {LoadLanguageTexts(loader, settings, 1701)};
}

// The format of the control's tool file is not known. Where there is one, no tools are offered
// rather than some that the machine may not have.
NameList LoadTools(FileSystem& files, const Texts& texts, int unit_type) {
  if (files.IsFile(Folder() + "Toldat01.i64")) return {};
  // clang-format off
  return LoadDefaultTools(unit_type, texts, {
      {{0x04, 0x04}, {"TASTER"}},                                         // MES
      {{0x10, 0x18}, {"DRE", "NUT", "GEW", "BHR", "GBH", "SON", "MTS"}},  // turning units, MNL
      {{0x27, 0x27}, matrix_t::kAllRotatingTools},                        // FNL
      {{0x30, 0x3B}, matrix_t::kPointTools},                              // point units
      {{0x68, 0x6C}, matrix_t::kMills},                                   // LINIE
      {{0x70, 0x73}, matrix_t::kChamferTools},                            // FASE
      {{0x78, 0x78}, matrix_t::kMills},                                   // FLACH
      {{0x79, 0x79}, matrix_t::kEndMills},                                // PLAN
      {{0x7B, 0x7B}, matrix_t::kPocketTools},                             // TASCHE
      {{0x7E, 0x7E}, matrix_t::kEndMills},                                // NUTEN
  });
  // clang-format on
}

}  // namespace

Editor Describe() {
  return {
      .load_texts = LoadTexts,
      .kinds = {{{LineKind::kUnit, {0x01, 0x3B}},
                 {LineKind::kUnit, {0x68, 0x7E}},
                 {LineKind::kSequence, {0x40, 0x63}},
                 {LineKind::kTool, {0xB0, 0xB2}},
                 {LineKind::kShape, {0xB8, 0xCF}}}},
      .line_types = ProgramLines() + HeadAndMeasuringUnits() + MeasuringSequences() +
                    TurningUnits() + TurningShapes() + GCodeSequences() + MillingUnits() +
                    ShapeLines() + ToolSequences(),
      .sequences = OptionalSequences(),
      .ids = {.mode_box = 6600},
      .data = {QvrPath("chook.i64"), Folder(), "", "Cutcnd01.i64"},
      .load_tools = LoadTools,
      .value_list = {.material_files = {QvrPath("cutcnd.dbd")}},
      .preselection = {.by_prefix_if_typable = false},
  };
}

}  // namespace qvr::editor::mt640
