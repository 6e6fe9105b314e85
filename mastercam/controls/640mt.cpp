// The add-ins of the 640MT and the 640MT Pro: lathes that also drill and mill.

#include "mastercam/controls/addins.h"
#include "mastercam/controls/lathe_shapes.h"

namespace qvr::mastercam {

// Types are hex, and the first two digits of each line code fall within shape_row_types when read
// the same way: the groove's 5400 gives 0x54, inside 0x40 to 0x67. In the same manner
// end_unit_code 0500 begins with end_type 5. The three option rules have no type in common, and
// together they take in each type listed under units, so a new unit needs a place in both tables.
Description Addin640MT() {
  // Hole units are 0x30 to 0x3B and contour units 0x68 to 0x7E. The rule for x and y output and
  // the requesting row share this set, so the two cannot drift apart. It is wider than the table
  // of units: 0x6D, for one, has no entry there.
  const TypeSet milling = {{0x30, 0x3B}, {0x68, 0x7E}};
  // The codes go into PlaneCodes by position, so C800 is for ZC, C900 for XC and CF00 for /Y. Two
  // swapped codes would still compile, and would put one plane's code on another plane's rows.
  const Shapes contour = MilledContour({"C800", "C900", "CA00", "CB00", "CF00"});
  // clang-format off
  return {
      .files = {.control_folder   = "640_MT",
                .macro_extension  = ".iba",
                .machine_list     = "c:\\qvr\\chook.i64",
                .target_extension = ".t6i",
                .host_editor      = "TessaroI.exe",
                .host_editor_text = "TMP.I64"},
      .libraries = {.blocks  = {EditPath("QVR_I64_Bau.dll"),  "BauVava"},
                    .editor  = {EditPath("QVR_I64_Edit.dll"), "Edit640Vava"},
                    .encoder = {EditPath("QVR_Txt_I64.dll"),  "Bin640MTStart"}},
      .texts = {.last_dialog_slot = 56, .last_name_slot = 117, .filter_slot = 55},
      .bitmaps = {.up = 21000, .down = 21001},
      .frame = {.head_type = 1, .end_type = 5, .end_unit_code = "0500", .ending_types = {{0x29, 0xFF}}},
      .option_panel = std::make_shared<LatheOptions>(std::vector<LatheOptions::Rule>{
          {{{0x10}},               LatheOptions::kTransitions, kSideAfterName, LatheOptions::kUpperCaseInMacros},
          {milling,                LatheOptions::kXyOutput,    kModeField,     LatheOptions::kUpperCase},
          {{{0x02}, {0x11, 0x17}}, LatheOptions::kNothing},
      }),
      .shape_row_types = {{0x40, 0x67}, {0xB8, 0xCF}},
      .requesting_rows = {{{{0x02}, {0x10, 0x17}}, kSideAfterName}, {milling, kModeField}},
      .merging_rows = {{0x02}, {0x10, 0x17}, {0x19, 0x26}, {0x28, 0x7E}},
      .units = {
          // types        name         shape rows
          {{0x02},       105,         TurnedContour({"4000"})},      // the blank
          {{0x10, 0x11}, 110,         TurnedContour({"5000"}, 19)},  // bar, copy
          {{0x12},       112,         Chamfer("5100")},
          {{0x13},       113,         FacingCut("5200")},
          {{0x14},       114,         Thread("5300")},
          {{0x15},       115,         Groove("5400")},
          {{0x16, 0x17}, 116,         CentreHole("5500")},           // drill, tap
          {{0x30, 0x3B}, 71,          Holes({"B800", "B900", "BA00", "BB00", "BF00"})},
          {{0x68, 0x6C}, 83,          contour},                      // lines
          {{0x70, 0x73}, 88,          contour},                      // chamfers
          {{0x78, 0x79}, 92,          contour},                      // faces
          {{0x7A},       slot::kNone, contour, Unit::kOneBlock},     // step
          {{0x7B},       95,          contour},                      // pocket
          {{0x7E},       98,          contour},                      // slot
      },
  };
  // clang-format on
}

// Type numbers do not carry over from Addin640MT: 0x10 is the bar there and the blank here, while
// bar and copy become 0x30 and 0x31 and keep name slot 110. The cutting point moves as well, to
// columns 34 and 44 from 19 and 29. The turning units from 0x30 to 0x37 request through
// kModeField, not kSideAfterName.
Description Addin640MTPro() {
  // The last two digits count on this control: the blank's row is B800 and a ZC hole's row is
  // B802, which differ only there.
  const Shapes contour = MilledContour({"C802", "C902", "CA02", "CB02", "CF02"});
  // Three things are read from this description: the macro extension, the host editor and the
  // texts. A change to them in Addin640MT reaches the Pro too, while libraries, frame, rules and
  // units are written out again below and must be changed in each function.
  const Description plain = Addin640MT();
  // clang-format off
  return {
      .files = {.control_folder   = "640_MTP",
                .macro_extension  = plain.files.macro_extension,
                .machine_list     = "c:\\qvr\\chook.ipr",
                .target_extension = ".pbb",
                .host_editor      = plain.files.host_editor,
                .host_editor_text = "TMP.IPR"},
      .libraries = {.blocks  = {EditPath("QVR_IPR_Bau.dll"),  "BauVava"},
                    .editor  = {EditPath("QVR_IPR_Edit.dll"), "Edit640Vava"},
                    .encoder = {EditPath("QVR_Txt_IPR.dll"),  "Bin640MTPStart"},
                    .encoder_sets_last_error = false},
      .texts = plain.texts,
      .bitmaps = {.up = 1001, .down = 1000},
      .frame = {.head_type = 1, .end_type = 4, .end_unit_code = "0400", .ending_types = {{0xA1, 0xAD}, {0xB8, 0xCB}}},
      .option_panel = std::make_shared<LatheOptions>(std::vector<LatheOptions::Rule>{
          {{{0x30}},                     LatheOptions::kTransitions, kModeField, LatheOptions::kUpperCase},
          {{{0x20, 0x2B}, {0x40, 0x66}}, LatheOptions::kXyOutput,    kModeField, LatheOptions::kUpperCase},
          {{{0x31, 0x37}},               LatheOptions::kNothing},
      }),
      .shape_row_types = {{0xA1, 0xAD}, {0xB8, 0xCF}},
      .requesting_rows = {{.types = {{0x10}},       .column = kSideAfterName, .upper_case = true},
                          {.types = {{0x20, 0x66}}, .column = kModeField,     .upper_case = true}},
      .merging_rows = {{0x10}, {0x20, 0x37}, {0x39, 0x66}},
      .units = {
          // types        name         shape rows
          {{0x10},       105,         TurnedContour({"B800"})},      // the blank
          {{0x20, 0x2B}, 71,          Holes({"B802", "B902", "BA02", "BB02", "BF02"})},
          {{0x30, 0x31}, 110,         TurnedContour({"A800"}, 34)},  // bar, copy
          {{0x32},       112,         Chamfer("A900")},
          {{0x33},       113,         FacingCut("AA00")},
          {{0x34},       114,         Thread("AB00")},
          {{0x35},       115,         Groove("AC00")},
          {{0x36, 0x37}, 116,         CentreHole("AD00")},           // drill, tap
          {{0x40, 0x44}, 83,          contour},                      // lines
          {{0x50, 0x53}, 88,          contour},                      // chamfers
          {{0x60, 0x61}, 92,          contour},                      // faces
          {{0x62},       slot::kNone, contour, Unit::kOneBlock},     // step
          {{0x63},       95,          contour},                      // pocket
          {{0x64, 0x65}, slot::kNone, contour, Unit::kOneBlock},     // pockets with an island or a valley
          {{0x66},       98,          contour},                      // slot
      },
  };
  // clang-format on
}

}  // namespace qvr::mastercam
