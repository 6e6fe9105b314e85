// The tools that a milling unit is offered when the machine's own are not known.
#pragma once

#include "editor/common/texts.h"

namespace qvr::editor::matrix_t {

// clang-format off
inline constexpr Text kPointTools[] = {"ZE.BOH.", "BOHRER", "REIBAHLE", "GEW.BOHR", "H.SCHNIT", "BOHRST.",
                                       "R.BOHR.", "KRS.FRA", "SCHAFTFR"};
inline constexpr Text kAllRotatingTools[] = {"ZE.BOH.", "BOHRER", "REIBAHLE", "GEW.BOHR", "H.SCHNIT", "BOHRST.",
                                             "R.BOHR.", "KRS.FRA", "PLANFR", "SCHAFTFR", "ENTSPAN", "TASTER",
                                             "KUGELFR"};
inline constexpr Text kMills[] =         {"SCHAFTFR", "PLANFR", "KUGELFR"};
inline constexpr Text kEndMills[] =      {"SCHAFTFR", "KUGELFR"};
inline constexpr Text kChamferTools[] =  {"KRS.FRA", "ZE.BOH."};
inline constexpr Text kPocketTools[] =   {"SCHAFTFR", "KUGELFR", "KRS.FRA", "ZE.BOH."};
// clang-format on

}  // namespace qvr::editor::matrix_t
