// The units that cut with a driven tool.

#include "blocks/640t/units.h"

namespace qvr::blocks::t640 {

// clang-format off
std::vector<BlockTemplate> MillingUnits() {
  const Rows hole = Sequence("6000", {
      {0, "SEQ", " 1"}, {8, "FIG", "PKT"}, {17, "SPT-R/x"}, {27, "SPT-W/y"}, {37, "SPT-Z"},
      {47, "SPT-Y/C", "*"}, {57, "CTR1/ABS", "*"}, {67, "CTR2", "*"}, {77, "Nr", "*"},
      {87, "WINKL", "*"}, {97, "TYP", "*"},
  });
  const Rows start_point = Sequence("6200", {
      {0, "SEQ", " 1"}, {8, "FIG", "STP"}, {17, "EPT-R/x"}, {27, "EPT-W/y"}, {37, "EPT-Z"},
      {47, "EPT-Y/C"}, {57, "E-CNR"}, {67, "RADIUS"}, {77, "RT"},
  });
  const Fields beside_the_contour = {
      {19,  "EST-BRT", "11."},
      {29,  "TIEFE",   "12."},
      {39,  "AUF-1",   "3."},
      {49,  "AUF-2",   "4."},
      {59,  "RV",      "13"},
      {69,  "FV",      "14"},
      {79,  "VORS.1",  "15."},
      {89,  "VORS.2",  "16."},
      {99,  "R-WKZ"},
      {109, "F-WKZ"},
  };

  return {
      Unit("2000", "FBR PLA").Add({
          {16, "#",        "0"},
          {19, "DURCH",    "10."},
          {29, "TIEFE",    "11."},
          {39, "TIEFE1",   "12."},
          {49, "TIEFE2",   "13."},
          {59, "TIEFE3",   "14."},
          {79, "V",        "15"},
          {89, "VORSCHUB", "16."},
          {99, "WERKZEUG"},
      }).Then(hole),

      Unit("2100", "FGH PLA").Add({
          {16, "#",       "0"},
          {19, "NOM-D",   "M 2.2"},
          {29, "ABSTAND", "0.45"},
          {39, "TIEFE",   "10."},
          {49, "VERWEIL", "11."},
          {79, "V",       "12"},
          {89, "PECK",    "*"},
          {99, "WERKZEUG"},
      }).Then(hole),

      Unit("2200", "BRS PLA").Add({
          {16, "#",        "0"},
          {19, "DURCH",    "10."},
          {29, "TIEFE",    "11."},
          {79, "V",        "15"},
          {89, "VORSCHUB", "16."},
          {99, "WERKZEUG"},
      }).Then(hole),

      Unit("2300", "FET PLA").Add({
          {16,  "#",       "0"},
          {19,  "EST-BRT", "10."},
          {29,  "TIEFE",   "11."},
          {49,  "SA-AUF",  "1.2"},
          {59,  "RV",      "3"},
          {69,  "FV",      "4"},
          {79,  "VORS.1",  "14."},
          {89,  "VORS.2",  "15."},
          {99,  "R-WKZ"},
          {109, "F-WKZ"},
      }).Then(Sequence("6100", {
          {0, "SEQ", " 1"}, {17, "SPT-R"}, {27, "SPT-W"}, {37, "SPT-Z"}, {47, "SPT-Y", "*"},
          {57, "EPT-R"}, {67, "EPT-Z"}, {77, "SRC"},
      })),

      Unit("2400", "LMT PLA").Add({
          {19, "EST-BRT", "11."},
          {29, "TIEFE",   "12."},
          {39, "SA-AUF",  "2."},
          {49, "RV",      "13"},
          {59, "FV",      "14"},
          {69, "VORS.1",  "15."},
          {79, "VORS.2",  "16."},
          {89, "R-WKZ",   "1"},
          {99, "F-WKZ",   "2"},
      }).Then(start_point),

      Unit("2500", "RCT PLA").Add(beside_the_contour).Then(start_point),
      Unit("2600", "LNK PLA").Add(beside_the_contour).Then(start_point),

      Unit("2800", "KRS PLA").Add({
          {16,  "TORNAD",   "0"},
          {33,  "DURCH",    "10."},
          {43,  "VORGE.D",  "11."},
          {53,  "TIEFE",    "12."},
          {73,  "SA-AUF",   "1."},
          {83,  "V",        "20"},
          {93,  "VORS.1",   "15."},
          {103, "VORS.2",   "16."},
          {113, "WERKZEUG", "10"},
      }).Then(hole),
  };
}
// clang-format on

}  // namespace qvr::blocks::t640
