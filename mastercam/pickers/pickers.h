// The pickers, each with the values of the records that it writes.
#pragma once

#include "mastercam/common/pick.h"

namespace qvr::mastercam {

// Turning, on every lathe. X is a diameter, and Z runs against the drawing's x.

// A contour. [CPT-XZ] X Z; [LINIE] X1 Z1 X2 Z2; [KAV] or [VEX] X1 Z1 R X2 Z2; and for a line with a
// rounded corner [UEBER] X1 Z1, the corner's X Z, R.
PickResult I64_select_drehen(const Pick& pick);

// A thread's lines: [LINIE] X1 Z1 X2 Z2.
PickResult I64_select_gew(const Pick& pick);

// The same record for each two points: of a chamfer, a facing cut, a groove and a drilled hole.
PickResult I64_select_fas(const Pick& pick);
PickResult I64_select_sch(const Pick& pick);
PickResult I64_select_est(const Pick& pick);
PickResult I64_select_tbo(const Pick& pick);

// Holes on a lathe, by machining plane.

PickResult I64_select_pt_xc(const Pick& pick);  // radius angle depth, or x y depth
PickResult I64_select_pt_zc(const Pick& pick);  // radius angle Z offset
PickResult I64_select_pt_zy(const Pick& pick);  // Z Y X C
PickResult I64_select_pt_c(const Pick& pick);   // radius angle Z B
PickResult I64_select_pt_y(const Pick& pick);   // X Z Y B C

// Milled contours on a lathe: a level, the start's and the end's two coordinates, an arc's radius,
// and what else is named here.

PickResult I64_select_kt_xc(const Pick& pick);
PickResult I64_select_kt_zc(const Pick& pick);
PickResult I64_select_kt_zy(const Pick& pick);  // C
PickResult I64_select_kt_y(const Pick& pick);   // B C, and the zero point's Z

// A machining centre: all in the active view, after [INDEX] rotation tilt where that is wanted.

PickResult M64_select_pt(const Pick& pick);  // X Y Z
PickResult M64_select_l1(const Pick& pick);  // X1 Y1 Z1 X2 Y2 Z2, an arc's radius
PickResult M64_select_l2(const Pick& pick);  // the same, of closed chains only

}  // namespace qvr::mastercam
