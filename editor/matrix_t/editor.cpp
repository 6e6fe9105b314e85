/*
 * Assembles the description by which the shared editor code handles this kind of program. Describe
 * joins the line types of the separate tables and adds number ranges, sequence headers, file paths
 * and two callbacks, one for texts and one for tools. The tool callback prefers the machine's tool
 * file and falls back to fixed lists chosen by the unit type.
 */
#include "editor/matrix_t/editor.h"

#include "core/paths.h"
#include "editor/common/tool_data.h"
#include "editor/matrix_t/default_tools.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {
namespace {

constexpr char kToolFile[] = "Tooldata.dbd";
constexpr char kMaterialFile[] = "Cutcnd.dbd";

// Ends in a backslash, so callers can append a bare file name.
std::string Folder() { return QvrPath("Matrix_T\\"); }

Texts LoadTexts(Loader& loader, const CommonSettings& settings) {
  return {LoadLanguageTexts(loader, settings, 1688)};
}

// clang-format off
Text ToolName(ToolDataRecord tool) {
  constexpr std::pair<int, Text> kTurningTools[] = {
      {0x21, "DREHEN"}, {0x22, "NUTEN"}, {0x23, "GEWINDE"}, {0x24, "T.BOHREN"}, {0x25, "T.GBO"}, {0x2B, "T.SONDER"},
  };
  // Turning tools are looked up first; any type not listed here goes on to RotatingToolName, which
  // has a name for everything.
  for (const auto& [type, name] : kTurningTools) {
    if (type == tool.Type()) return name;
  }
  return RotatingToolName(tool);
}

NameList LoadTools(FileSystem& files, const Texts& texts, int unit_type) {
  const auto entry_of = [&](ToolDataRecord tool) {
    // The record counts directions from 1, so 1 picks kToolDirections[0]. Zero or a number past
    // the table gives an empty direction instead of a read outside the array.
    const size_t direction = tool.Number(9);
    const bool has_direction = direction >= 1 && direction <= std::size(kToolDirections);
    return JoinToolEntry({ToolName(tool).In(texts), has_direction ? kToolDirections[direction - 1].In(texts) : "",
                          tool.Size(), tool.SuffixLetter()});
  };
  // The defaults below are reached only when this yields no list.
  if (auto tools = ReadToolData(files, Folder() + kToolFile, entry_of)) return *tools;

  // Each of these unit types is offered a single tool, for example 0x34 only GEWINDE. For a type
  // outside 0x30 to 0x37 the list is empty, which is the sign to ask for rotating tools instead.
  const NameList turning_tools = LoadDefaultTools(unit_type, texts, {
      {{0x30, 0x33}, {"DREHEN"}},
      {{0x34, 0x34}, {"GEWINDE"}},
      {{0x35, 0x35}, {"NUTEN"}},
      {{0x36, 0x36}, {"T.BOHREN"}},
      {{0x37, 0x37}, {"T.GBO"}},
  });
  return turning_tools.empty() ? DefaultRotatingTools(unit_type, texts) : turning_tools;
}

}  // namespace

std::vector<SequenceGroup> SequenceGroups() {
  // Each group pairs a unit code with a sequence code, again low byte first: A600, A500 and A100
  // are 0xA6, 0xA5 and 0xA1, all within the sequence range that Describe passes along with them.
  return {
      {"0400", "A600",
       FixedHeader({{0, "SNr."}, {8, "DATEN1"}, {18, "DATEN2"}, {28, "DATEN3"}, {38, "DATEN4"}, {48, "DATEN5"},
                    {58, "DATEN6"}, {68, "DATEN7"}, {78, "DATEN8"}, {88, "DATEN9"}}),
       SequenceGroup::kByFollowUp, SequenceGroup::kAtEnd},
      {"0500", "A500",
       FixedHeader({{0, "SNr."}, {7, "ARGM  1"}, {23, "ARGM  2"}, {39, "ARGM  3"}, {55, "ARGM  4"},
                    {71, "ARGM  5"}, {87, "ARGM  6"}})},
      {"0600", "A100",
       FixedHeader({{0, "SNr."}, {8, "G1"}, {13, "G2"}, {20, "DATEN1"}, {32, "DATEN2"}, {44, "DATEN3"},
                    {56, "DATEN4"}, {68, "DATEN5"}, {80, "DATEN6"}, {90, "S"}, {97, "M/B"}})},
  };
}
// clang-format on

Editor Describe() {
  // The designators must keep the order in which Editor declares its members, or the code won't
  // compile. A new line type needs both its entry in one of the tables and a number inside one of
  // the ranges under kinds.
  return {
      .load_texts = LoadTexts,
      .kinds = {{{LineKind::kUnit, {0x01, 0x66}},
                 {LineKind::kSequence, {0xA1, 0xA6}},
                 {LineKind::kSequence, {0xB8, 0xBA}},
                 {LineKind::kTool, {0xB0, 0xB4}},
                 {LineKind::kShape, {0xA8, 0xAD}},
                 {LineKind::kShape, {0x2B8, 0x2CB}}}},
      .line_types = ProgramUnits() + ProgramSequences() + MeasuringUnits() + TurningUnits() +
                    PointUnits() + LineUnits() + TurningShapes() + PointPatterns() + Contours() +
                    ToolSequences(),
      .sequences = {SequenceGroups(), {0xA1, 0xA6}},
      .ids = {.mode_box = 4223},
      .data = {QvrPath("chook.tma"), Folder(), kToolFile, kMaterialFile},
      .load_tools = LoadTools,
      .value_list = {.material_files = {Folder() + kMaterialFile, QvrPath("cutcnd.dbd")}},
  };
}

}  // namespace qvr::editor::matrix_t
