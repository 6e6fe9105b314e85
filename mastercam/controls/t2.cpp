// The add-in of the T2, which only turns, and whose programs go through a converter.

#include "mastercam/controls/addins.h"
#include "mastercam/controls/lathe_shapes.h"

namespace qvr::mastercam {

// The one control here with separate line codes for cylinder, taper and arc: 1000, 1100 and 1200.
// Read as hex, the first two digits of the line codes lie in shape_row_types, from 0x10 for 1000
// to 0x18 for 1800. The end unit 0x8F, repeated in 8F00, stays outside the turning types. Both
// converters are given the same last argument, T2.
Description AddinT2() {
  // Spans exactly the types listed under units, and serves both the requesting and the merging
  // rows. A unit beyond 0x8B needs this range widened, and the second option rule with it, which
  // ends at the same number.
  const TypeSet turning = {{0x84, 0x8B}};
  // clang-format off
  return {
      .files = {.control_folder   = "T2",
                .macro_extension  = ".tba",
                .machine_list     = "c:\\qvr\\chook.t20",
                .target_extension = ".t2m",
                .host_editor      = "TessaroT.exe",
                .host_editor_text = "TMP.T20"},
      .libraries = {.blocks  = {EditPath("QVR_T20_Bau.dll"),  "BauVava"},
                    .editor  = {EditPath("QVR_T20_Edit.dll"), "EditT2Vava"},
                    .encoder = {EditPath("QVR_Txt_T20.dll"),  "BinT2Start"},
                    .converters = {
                        {"Cimco (MZK)", {QvrPath("KONVERT\\QVR_MAZ2MZK.dll"), "Maz2MzkStart"}, "T2"},
                        {"WR (MAD)",    {QvrPath("KONVERT\\QVR_MAZ2MAD.dll"), "Maz2MadStart"}, "T2"},
                    }},
      .texts = {.last_dialog_slot = 54, .last_name_slot = 128, .filter_slot = 52},
      .bitmaps = {.up = 15001, .down = 15000},
      .frame = {.head_type = 0x80, .end_type = 0x8F, .end_unit_code = "8F00", .ending_types = {}},
      .option_panel = std::make_shared<LatheOptions>(std::vector<LatheOptions::Rule>{
          {{{0x84}},       LatheOptions::kTransitions, kSideAfterName},
          {{{0x85, 0x8B}}, LatheOptions::kNothing},
      }),
      .shape_row_types = {{0x10, 0x30}},
      .requesting_rows = {{turning, kSideAfterName}},
      .merging_rows = turning,
      .units = {
          // types        name shape rows
          {{0x84, 0x85}, 110, TurnedContour({"1000", "1100", "1200"}, 19)},  // bar, copy
          {{0x86},       112, Chamfer("1300")},
          {{0x87},       113, FacingCut("1400")},
          {{0x88},       114, Thread("1500")},
          {{0x89},       115, Groove("1700")},
          {{0x8A, 0x8B}, 116, CentreHole("1800")},                           // drill, tap
      },
  };
  // clang-format on
}

}  // namespace qvr::mastercam
