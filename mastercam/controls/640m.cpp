// The add-in of the 640M, a machining centre. It can put an indexing unit in front of a block,
// which turns the table so that the tool faces the active view.

#include <cstdlib>
#include <utility>

#include "mastercam/common/addin.h"
#include "mastercam/controls/addins.h"
#include "mastercam/pickers/pickers.h"

namespace qvr::mastercam {
namespace {

using namespace keyword;
using V = Value;

class IndexOptions final : public OptionPanel {
 public:
  std::vector<ui::Control> Controls(const Prompter& texts) const override {
    using ui::Kind;
    // clang-format off
    return {
        {Kind::kCheckBox,    kIndexBox,    {  7, 240,  95, 10}, texts.Text(slot::kIndexOutput)},
        {Kind::kGroupBox,    ui::kUnnamed, {107, 230, 140, 26}},
        {Kind::kRadioButton, kHorizontal,  {113, 240,  62, 10}, texts.Text(slot::kHorizontal), ui::kDisabled},
        {Kind::kRadioButton, kVariaxis,    {180, 240,  62, 10}, texts.Text(slot::kVariaxis),   ui::kDisabled},
    };
    // clang-format on
  }

  void OnOpen(ui::Window& window) const override { window.Check(kHorizontal, true); }

  void OnClick(ui::Window& window, ui::ControlId) const override {
    window.Enable(kHorizontal, window.IsChecked(kIndexBox));
    window.Enable(kVariaxis, window.IsChecked(kIndexBox));
  }

  Options Read(const ui::Window& window) const override {
    return {
        .index_output = window.IsChecked(kIndexBox),
        .index_mode = window.IsChecked(kVariaxis) ? IndexMode::kVariaxis : IndexMode::kHorizontal};
  }

 private:
  enum : ui::ControlId { kIndexBox = 19002, kHorizontal = 19003, kVariaxis = 19004 };
};

// The file holds three whole numbers as C writes them, and a third of 1 asks for a zero point.
bool AsksForZeroPoint(FileSystem& files) {
  const std::string milling_options = files.Read(QvrPath("Fraesen.opt")).value_or("");
  const char* rest = milling_options.c_str();
  long long number = 0;
  for (int i = 0; i < 3; ++i) {
    char* end = nullptr;
    number = std::strtoll(rest, &end, 0);
    if (end == rest || !std::in_range<int32_t>(number)) return false;
    rest = end;
  }
  return number == 1;
}

FetchedRows IndexingUnit(const Addin& addin, IndexMode mode, const Record& angles) {
  FetchedRows fetched = addin.CallForTemplate("Baustein", 12);
  if (!fetched.rows || fetched.rows->size() <= kUnitRow) {
    return {.library_missing = fetched.library_missing};
  }
  Rows& rows = *fetched.rows;
  rows.resize(kUnitRow + 1);

  // A horizontal machine turns its table. A Variaxis turns it as axis C, and tilts it as axis A.
  const bool horizontal = mode == IndexMode::kHorizontal;
  std::string& unit = rows[kUnitRow];
  // clang-format off
  WriteField(unit, {53, 12}, horizontal ? kStar                            : angles.Value(1));  // C
  WriteField(unit, {65, 12}, horizontal ? kStar                            : angles.Value(2));  // A
  WriteField(unit, {77, 12}, horizontal ? angles.Value(1)                  : kStar);            // TISCH
  WriteField(unit, {89, 12}, horizontal ? addin.keywords()[kIndexShortest] : kStar);            // RICHTLOG
  // clang-format on
  return fetched;
}

// clang-format off
Shapes Holes() {
  return {{kAnyPlane, {"PUNKTE", M64_select_pt}, {
      {IsAny, {{8, kPatternPoint}, {17, V{3}}, {26, V{1}}, {35, V{2}},
               {44, kStar}, {53, kStar}, {62, kStar}, {71, kStar}, {80, kStar}, {89, kStar}, {98, kStar},
               {107, "0"}, {116, "0"}, {125, "0"}}, "C000"},
  }}};
}

Shapes Contour(Request request) {
  return {{
      .plane = kAnyPlane,
      .request = request,
      .rows      = {{IsLine,     {{7, kElementLine},     {17, V{4}}, {27, V{5}}},             "C200"},
                    {IsRightArc, {{7, kElementArcRight}, {17, V{4}}, {27, V{5}}, {37, V{7}}}, "C200"},
                    {IsLeftArc,  {{7, kElementArcLeft},  {17, V{4}}, {27, V{5}}, {37, V{7}}}, "C200"}},
      .start_row = {{IsAny,      {{7, kElementLine},     {17, V{1}}, {27, V{2}}},             "C200"}},
  }};
}
// clang-format on

}  // namespace

Description Addin640M() {
  const TypeSet machining = {{0x20, 0x66}};
  const TypeSet shape_rows = {{0xC0, 0xC2}};
  const Shapes any_contour = Contour({"LINIE1", M64_select_l1});
  const Shapes closed_contour = Contour({"LINIE2", M64_select_l2});
  // clang-format off
  return {
      .files = {.control_folder   = "640_M",
                .macro_extension  = ".mba",
                .machine_list     = "c:\\qvr\\chook.m64",
                .target_extension = ".m6m",
                .host_editor      = "TessaroM.exe",
                .host_editor_text = "TMP.M64"},
      .libraries = {.blocks  = {EditPath("QVR_M64_Bau.dll"),  "BauVava"},
                    .editor  = {EditPath("QVR_M64_Edit.dll"), "Edit640Vava"},
                    .encoder = {EditPath("QVR_Txt_M64.dll"),  "Bin640MStart"}},
      .texts = {.last_dialog_slot = 48, .last_name_slot = 98, .filter_slot = 35,
                .translates_folder_message = true, .keyword_id_base = 14000},
      .bitmaps = {.up = 23001, .down = 23000},
      .frame = {.head_type = 1, .end_type = 4, .end_unit_code = "0400", .ending_types = shape_rows},
      .option_panel = std::make_shared<IndexOptions>(),
      .shape_row_types = shape_rows,
      .requesting_rows = {{.types = machining, .column = {}}},
      .merging_rows = machining,
      .units = {
          // types        name shape rows
          {{0x20, 0x2B}, 71, Holes()},
          {{0x40, 0x42}, 83, any_contour},                      // lines: centre, right, left
          {{0x43, 0x44}, 86, closed_contour},                   //        outside, inside
          {{0x50, 0x51}, 88, any_contour},                      // chamfers: right, left
          {{0x52, 0x53}, 90, closed_contour},                   //           outside, inside
          {{0x60, 0x61}, 92, closed_contour},                   // faces
          {{0x62},       94, closed_contour, Unit::kOneBlock},  // step
          {{0x63},       95, closed_contour},                   // pocket
          {{0x64, 0x65}, 96, closed_contour, Unit::kOneBlock},  // pockets with an island or a valley
          {{0x66},       98, any_contour},                      // slot
      },
      .asks_for_zero_point = AsksForZeroPoint,
      .indexing_unit = IndexingUnit,
  };
  // clang-format on
}

}  // namespace qvr::mastercam
