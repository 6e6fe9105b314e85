// The units that cut with a standing tool.

#include "blocks/640t/units.h"

namespace qvr::blocks::t640 {

// clang-format off
std::vector<BlockTemplate> TurningUnits() {
  const Fields rough_and_finish = {
      {59,  "RV",      "10"},
      {69,  "FV",      "10"},
      {79,  "R-VORS.", "12."},
      {89,  "R-TFE.",  "3."},
      {99,  "R-WKZ."},
      {109, "F-WKZ."},
  };
  const Rows contour = Sequence("5000", {
      {0, "SEQ", " 1"}, {8, "FIG"}, {17, "S-CNR"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"},
      {57, "EPT-Z"}, {67, "E-CNR"}, {77, "RADIUS"}, {87, "RT"},
  });
  const Rows centre_hole = Sequence("5500", {{0, "SEQ", " 1"}, {37, "SPT-Z"}, {57, "EPT-Z"}});

  return {
      Unit("1000", "WEL AUS").Add({
          {16, "#",     "0"},
          {19, "CPT-X", "10."},
          {29, "CPT-Z", "10."},
      }).Add(rough_and_finish).Then(contour),

      Unit("1100", "KOP AUS").Add({
          {19, "CPT-X", "10."},
          {29, "CPT-Z", "10."},
          {39, "AUF-X", "0."},
          {49, "AUF-Z", "0."},
      }).Add(rough_and_finish).Then(contour),

      Unit("1200", "FAS AUS").Add({{16, "#", "0"}}).Add(rough_and_finish).Then(Sequence("5100", {
          {0, "SEQ", " 1"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"},
          {67, "E-CNR"}, {87, "RT"},
      })),

      Unit("1300", "SCH PLA").Add(rough_and_finish).Then(Sequence("5200", {
          {0, "SEQ", " 1"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"}, {87, "RT"},
      })),

      Unit("1400", "GEW AUS").Add({
          {16, "#",      "0"},
          {19, "AUSLF",  "10."},
          {29, "STEIG.", "2."},
          {39, "WINKL",  "3"},
          {49, "GANGE",  "4"},
          {59, "TIEFE",  "12."},
          {69, "A.S.",   "6"},
          {79, "SCH.",   "7"},
          {89, "TIEFE",  "*"},
          {99, "WERKZEUG"},
      }).Then(Sequence("5300", {
          {0, "SEQ", " 1"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"},
      })),

      Unit("1500", "EST AUS").Add({
          {16,  "#",       "0"},
          {19,  "Nr.",     "4"},
          {29,  "ABSTAND", "6."},
          {39,  "BRT",     "5."},
          {49,  "SA-AUF",  "*"},
          {59,  "RV",      "*"},
          {69,  "FV",      "12"},
          {79,  "VORSCH",  "13."},
          {89,  "TIEFE",   "4."},
          {99,  "R-WKZ.",  "*"},
          {103, "",        "*"},
          {109, "F-WKZ."},
      }).Then(Sequence("5400", {
          {0, "SEQ", " 1"}, {17, "S-CNR"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"},
          {57, "EPT-Z"}, {67, "E-CNR"}, {77, "WINKEL"}, {87, "RT"},
      })),

      Unit("1600", "BOH PLA").Add({
          {16, "#"}, {19, "DURCH"}, {29, "TIEFE-1"}, {39, "TIEFE-2"}, {49, "TIEFE-3"}, {79, "SCH."},
          {89, "VORSCHUB"}, {99, "WERKZEUG"},
      }).Then(centre_hole),

      Unit("1700", "GBO PLA").Add({
          {19, "NOM-D"}, {29, "ABSTAND"}, {79, "SCH."}, {99, "WERKZEUG"},
      }).Then(centre_hole),
  };
}
// clang-format on

}  // namespace qvr::blocks::t640
