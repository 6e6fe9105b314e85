// The units that cut with a standing tool.

#include "blocks/zevoro_d/units.h"

namespace qvr::blocks::zevoro_d {
namespace {

// clang-format off
//                            SNr.  WKZ                NOM      Nr   TYP  TIEFE-1 -2    -3    SCHLIC-X -Z    SCH.   VOR.
constexpr ToolLine kRough  = {"R1", "DREHEN",   "AUS", "25.",   "A", "0", "3.",   "*",  "*",  "*",     "*",  "130", "0.35"};
constexpr ToolLine kFinish = {"F2", "DREHEN",   "AUS", "25.",   "B", "*", "*",    "*",  "*",  "0.",    "0.", "180", "0."};
constexpr ToolLine kThread = {" 1", "GEWINDE",  "AUS", "1.",    "A", "0", "*",    "10", "*",  "*",     "*",  "120", "*"};
constexpr ToolLine kGroove = {"F1", "NUTEN",    "AUS", "1.",    "A", "*", "2.",   "*",  "*",  "*",     "*",  "120", "0.08"};
constexpr ToolLine kDrill  = {" 1", "T.BOHREN", "PLA", "10.",   "A", "0", "3.",   "4.", "5.", "*",     "*",  "130", "0.35"};
constexpr ToolLine kTap    = {" 1", "T.GBO",    "PLA", "M 10.", "A", "0", "3.",   "*",  "*",  "*",     "*",  "130", "*"};

// `side` is where the tool meets the workpiece: outside or on its face.
BlockTemplate Turning(std::string_view code, std::string_view name, std::string_view side,
                      const std::vector<ToolLine>& tools) {
  const Row titles = Titles({
      {0, "SNr."}, {8, "WKZ"}, {20, "NOM"}, {30, "Nr"}, {35, "TYP"}, {47, "TIEFE-1"},
      {59, "TIEFE-2"}, {71, "TIEFE-3"}, {83, "SCHLIC-X"}, {95, "SCHLIC-Z"}, {107, "SCH."},
      {113, "VOR."}, {119, "M"}, {123, "M"}, {127, "M"},
  });
  return Unit(code, name)
      .Add({{17, "ABSCH.", side}, {24, "POS-B"}})
      .Then(ToolSequence(titles, "B400", kToolColumns, tools));
}

}  // namespace

std::vector<BlockTemplate> TurningUnits() {
  const Rows contour = Sequence("A800", {
      {0, "FRM", " 1"}, {8, "PTN"}, {17, "S-CNR"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"},
      {57, "EPT-Z"}, {67, "E-CNR"}, {77, "R/th"}, {87, "RT"},
  });
  const Rows centre_hole = Sequence("AD00", {{0, "FRM", " 1"}, {37, "SPT-Z"}, {57, "EPT-Z"}});

  return {
      Turning("3000", "WELLE", "AUS", {kRough, kFinish}).Add({
          {34, "CPT-X", "100."},
          {44, "CPT-Z", "5."},
          {54, "FIN-X", "0.1"},
          {64, "FIN-Z", "0.1"},
      }).Then(contour),

      Turning("3100", "KOPIEREN", "AUS", {kRough, kFinish}).Add({
          {34, "CPT-X", "100."},
          {44, "CPT-Z", "5."},
          {54, "AUF-X", "0.1"},
          {64, "AUF-Z", "0.1"},
          {74, "FIN-X", "0.0"},
          {84, "FIN-Z", "0.0"},
      }).Then(contour),

      Turning("3200", "FASE", "AUS", {kRough, kFinish}).Add({
          {54, "FIN-X", "0.1"},
          {64, "FIN-Z", "0.1"},
      }).Then(Sequence("A900", {
          {0, "FRM", " 1"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"},
          {67, "E-CNR"}, {87, "RT"},
      })),

      Turning("3300", "SCHNITT", "PLA", {kRough, kFinish}).Add({
          {64, "FIN-Z", "0.1"},
      }).Then(Sequence("AA00", {
          {0, "FRM", " 1"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"}, {87, "RT"},
      })),

      Turning("3400", "GEWINDE", "AUS", {kThread}).Add({
          {34, "AUSLF", "0"},
          {44, "STEIG", "2."},
          {54, "WINKL", "55"},
          {64, "GANGE", "1"},
          {74, "TIEF",  "1.299"},
      }).Then(Sequence("AB00", {
          {0, "FRM", " 1"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"},
      })),

      Turning("3500", "EST", "AUS", {kGroove}).Add({
          {34, "TYP",     "0"},
          {44, "NR.",     "1"},
          {54, "ABSTAND", "0."},
          {64, "BRT",     "10."},
          {74, "S-MASS",  "0"},
      }).Then(Sequence("AC00", {
          {0, "FRM", " 1"}, {17, "S-CNR"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"},
          {57, "EPT-Z"}, {67, "E-CNR"}, {77, "WINKL"}, {87, "RT"},
      })),

      Turning("3600", "T.BOHREN", "PLA", {kDrill}).Add({
          {34, "DURCH", "100."},
      }).Then(centre_hole),

      Turning("3700", "T.GBO", "PLA", {kTap}).Add({
          {34, "NOM-D",   "M 10."},
          {44, "ABSTAND", "0.12345"},
      }).Then(centre_hole),
  };
}
// clang-format on

}  // namespace qvr::blocks::zevoro_d
