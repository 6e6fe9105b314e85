/*
 * Assembles the description of one control's editor: its texts, line types, sequence groups,
 * control ids, files and loaders. Much of it is borrowed from the Matrix T's tables and then
 * adapted, by adding a group, overriding header texts and changing the tab order. Describe only
 * builds the value; texts and tools are loaded later through the functions stored in it.
 */
#include "editor/matrix_m/editor.h"

#include <map>

#include "core/paths.h"
#include "editor/matrix_m/graphics.h"
#include "editor/matrix_m/tables.h"
#include "editor/matrix_t/default_tools.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_m {
namespace {

constexpr char kToolFile[] = "Tooldata.dbd";
constexpr char kMaterialFile[] = "Cutcnd.dbd";

std::string Folder() { return QvrPath("Matrix_M\\"); }

Texts LoadTexts(Loader& loader, const CommonSettings& settings) {
  constexpr DefaultText kOwnTitles[] = {
      {1403, "AGP Einheit"},
      {1404, "Korrektur Einheit"},
      {1414, "Palwech Einheit"},
      {1415, "Indexier Einheit"},
  };
  // Replaces the German keywords that Texts holds by default with those loaded for these settings.
  return {LoadLanguageTexts(loader, settings, 1566, kOwnTitles),
          LoadKeywordTexts(loader, settings, 15000)};
}

// Name, size and suffix, and for a centre drill its point angle in whole degrees.
std::string ToolEntry(ToolDataRecord tool, const Texts& texts) {
  const Keyword name = matrix_t::RotatingToolName(tool);
  std::string entry = JoinToolEntry({texts.keywords[name], tool.Size(), tool.SuffixLetter()});
  if (name == Keyword::kCentreDrill) {
    // The integer division drops the fraction: 1185000 becomes 118.
    entry += JoinToolEntry({std::to_string(static_cast<int32_t>(tool.Number(52, 4)) / 10000)});
  }
  return entry;
}

NameList LoadTools(FileSystem& files, const Texts& texts, int unit_type) {
  const auto entry_of = [&](ToolDataRecord tool) { return ToolEntry(tool, texts); };
  // The default names step in only if the file gives no result at all. A valid file with nothing
  // but empty slots yields an empty list.
  if (auto tools = ReadToolData(files, Folder() + kToolFile, entry_of)) return *tools;
  return matrix_t::DefaultRotatingTools(unit_type, texts);
}

// The Matrix T's groups, and the offsets of the workpieces in the common unit. A header line comes
// from its slot of the keyword table where the language library has it.
std::vector<SequenceGroup> SequenceGroups() {
  // Every group needs an entry here, including those taken over from the Matrix T: at() throws
  // std::out_of_range for a line code that is missing.
  const std::map<std::string_view, int> header_slots = {
      {"A000", 40}, {"A600", 41}, {"A500", 42}, {"A100", 44}};
  std::vector<SequenceGroup> groups = matrix_t::SequenceGroups();
  groups.push_back({"0100", "A000",
                    FixedHeader({{0, "OFS"}, {17, "X"}, {27, "Y"}, {37, "WINKEL"}, {47, "Z"}}),
                    SequenceGroup::kByFollowUp});
  for (SequenceGroup& group : groups) {
    // The old header function is copied into the new one before it is overwritten, so it remains
    // available as the fallback. The slot is checked at each call, since only then are the texts
    // known.
    group.header = [slot = header_slots.at(group.line_code),
                    built_in = group.header](const Texts& texts) {
      return texts.keywords[slot].empty() ? built_in(texts) : std::string(texts.keywords[slot]);
    };
  }
  return groups;
}

// No field has the focus at opening, so none opens the value list or the thread dialog unasked.
LineTypes WithFocusOnOk(LineTypes types) {
  for (LineType& type : types) {
    // Wraps the existing function instead of changing its table: the dialog is built for the block
    // as before, and OK is then moved to the front of the tab order. The capture copies the old
    // function before the assignment replaces it.
    type.dialog = [table = type.dialog](const Block& block) -> LineDialog {
      return table(block).FirstInTabOrder({ui::kOk});
    };
  }
  return types;
}

}  // namespace

Editor Describe() {
  // Used twice below, so that the lines recognised as sequences are exactly those that
  // RemoveSequenceGroup erases.
  constexpr TypeRange kSequences = {0xA0, 0xA8};
  return {
      .load_texts = LoadTexts,
      .kinds = {{{LineKind::kUnit, {0x01, 0x66}},
                 {LineKind::kSequence, kSequences},
                 {LineKind::kTool, {0xB0, 0xB2}},
                 {LineKind::kShape, {0xC0, 0xC2}}},
                UnitTypeOf},
      .line_types = WithFocusOnOk(ProgramUnits() + ProgramSequences() + MachiningUnits() +
                                  ToolSequences() + ShapeLines()),
      .sequences = {.groups = SequenceGroups(),
                    .removable = kSequences,
                    .removes_every_header = true},
      .ids = {.dialog = 11000,
              .lines = 21000,
              .line_codes = 21001,
              .first_mode = 21003,
              .first_data_button = 21009,
              .remove_sequences = 21013,
              .insert_sequences = 21014},
      .extra_button = GraphicsButton(),
      .data = {QvrPath("chook.mma"), Folder(), kToolFile, kMaterialFile},
      .load_tools = LoadTools,
      .value_list = {11001, 21002, 21008, " MAT", {Folder() + kMaterialFile}},
      .thread_dialog = {31000, ui::kPlain},
      .preselection = {.of_empty_entry = true},
  };
}

}  // namespace qvr::editor::matrix_m
