/*
 * Looks up the code of a position's name in one of two tables, chosen by the kind of unit.
 */
#include "encoder/t_plus_t2/positions.h"

namespace qvr::encoder::t_plus {

// clang-format off
Conversion PositionCode(PositionKind kind) {
  if (kind == PositionKind::kTurning) {
    return Codes({{"AUS", 1}, {"AUSi", 2}, {"IN", 3}, {"INi", 4},
                  {"PLA", 5}, {"PLAi", 6}, {"HNT", 7}, {"HNTi", 8}});
  }
  // Case matters here: AUS is 17 and aus is 33, while a turning unit has 1 for AUS.
  return Codes({{"AUS", 17}, {"AUSi", 18}, {"IN", 19},  {"INi", 20},
                {"PLA", 21}, {"PLAi", 22}, {"HNT", 23}, {"HNTi", 24},
                {"aus", 33}, {"ausi", 34}, {"in", 35},  {"inii", 36},
                {"pla", 37}, {"plai", 38}, {"hnt", 39}, {"hnti", 40}});
}
// clang-format on

}  // namespace qvr::encoder::t_plus
