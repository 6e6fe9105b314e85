// The units that machine holes with a driven tool.

#include "blocks/zevoro_d/units.h"

namespace qvr::blocks::zevoro_d {
namespace {

// clang-format off
//                              SNr.  WKZ                NOM-D    Nr. BOH.D  BOHRTIE VORGE D    VORGTIE RT      TIEFE    SCH.  VOR.     M
constexpr ToolLine kCentre   = {" 1", "ZE.BOH.",  "PLA", "20.",   "", "13.", "*",    "*",       "*",    "118",  "ZE.BO", "22", "0.06",  "8"};
constexpr ToolLine kDrill    = {" 2", "BOHRER",   "PLA", "11.",   "", "11.", "12.",  "1",       "100",  "BOHR", "5.5",   "19", "0.115", "8"};
constexpr ToolLine kBackFace = {" 3", "H.SCHNIT", "PLA", "11.",   "", "11.", "12.",  "*",       "100",  "*",    "*",     "19", "0.115", "8"};
constexpr ToolLine kReam     = {" 3", "REIBAHLE", "PLA", "12.",   "", "12.", "13.",  "*",       "*",    "*",    "G01",   "18", "0.02",  "8"};
constexpr ToolLine kTap      = {" 3", "GEW.BOHR", "PLA", "M 14.", "", "14.", "20.",  "GEW.",    "*",    "FEST", "2.",    "18", "0.02",  "8"};
constexpr ToolLine kBore     = {" 3", "BOHRST.",  "PLA", "11.",   "", "11.", "12.",  "ZYKLUS1", "100",  "0",    "3.",    "19", "0.115", "8"};
constexpr ToolLine kChamfer  = {" 4", "KRS.FRA",  "PLA", "11.",   "", "11.", "12.",  "1",       "100",  "*",    "5.5",   "19", "0.115", "8"};
constexpr ToolLine kBackBore = {" 5", "R.BOHR.",  "PLA", "11.",   "", "11.", "12.",  "1.",      "100.", "3",    "5.5",   "19", "0.115", "8"};
constexpr ToolLine kMill     = {" 1", "SCHAFTFR", "PLA", "20.",   "", "13.", "",     "",        "",     "",     "",      "22", "0.06",  "8"};

BlockTemplate PointUnit(std::string_view code, std::string_view name,
                        const std::vector<ToolLine>& tools, UnitStart start = {}) {
  const Row titles = Titles({
      {0, "SNr."}, {8, "WKZ"}, {20, "NOM-D"}, {30, "Nr."}, {35, "BOH.D"}, {47, "BOHRTIE"},
      {59, "VORGE D"}, {71, "VORGTIE"}, {83, "RT"}, {95, "TIEFE"}, {107, "SCH."}, {113, "VOR."},
      {119, "M"}, {123, "M"}, {127, "M"},
  });
  const Rows hole = Sequence("B902", {
      {0, "FRM", " 1"}, {8, "PTN"}, {17, "SPT-R/x"}, {27, "SPT-C/y"}, {37, "SPT-Z"}, {47, "Nr."},
      {57, "WINKL"}, {67, "Q"}, {72, "R"},
  });
  return Unit(code, name, start)
      .Add(PlaneXc())
      .Then(ToolSequence(titles, "B000", kToolColumns, tools))
      .Then(hole);
}

}  // namespace

std::vector<BlockTemplate> PointUnits() {
  const std::vector<ToolLine> boring = {kCentre, kDrill, kBore, kChamfer};
  const Fields hole = {
      {44, "DURCH", "7."},
      {54, "TIEFE", "12."},
      {64, "FASE",  "0.5"},
  };
  const Fields thread = {
      {44, "NOM",     "M 5."},
      {54, "DURCH",   "5."},
      {64, "ABST",    "0.8"},
      {74, "GEW-TIE", "16."},
      {84, "FASE",    "1.2"},
  };
  const Fields bore = {
      {44, "DURCH", "11."},
      {54, "TIEFE", "12."},
  };
  const Fields counterbore = {
      {44, "FS-DIA", "11."},
      {54, "FS-DEP", "12."},
  };

  return {
      PointUnit("2000", "BOHREN", {kCentre, kDrill}).Add(hole),

      PointUnit("2100", "ANSENKEN", {kCentre, kDrill}).Add(counterbore).Add({
          {64, "FASE",  "0.5"},
          {74, "GRT",   "1"},
          {84, "DURCH", "12."},
          {94, "TIEFE", "13."},
      }),

      PointUnit("2200", "R.SENKEN", {kCentre, kDrill, kBackFace}, {.number = "17"})
          .Add(counterbore).Add({
              {64, "DURCH", "13."},
              {74, "TIEFE", "14."},
              {84, "FASE",  "1.2"},
          }),

      PointUnit("2300", "REIBEN", {kCentre, kDrill, kReam}).Add(hole).Add({
          {74, "VOR-REIB", "BOHRER"},
      }),

      PointUnit("2400", "GEW.BOH.", {kCentre, kDrill, kTap}).Add(thread),

      PointUnit("2500", "R.AUSBOH", {kCentre, kDrill, kBore, kChamfer, kBackBore}).Add(bore).Add({
          {64,  "GRT",     "1"},
          {74,  "WA",      "2"},
          {84,  "VORGE-D", "13."},
          {94,  "VORGTIE", "14."},
          {104, "FASE",    "1.5"},
          {114, "WA",      "3"},
      }),

      PointUnit("2600", "KRS.FRAS", {kMill, Numbered(" 2", kChamfer)}).Add({
          {44,  "TORN",    "0"},
          {54,  "DURCH",   "10."},
          {64,  "TIEFE",   "11."},
          {74,  "FASE",    "1.2"},
          {84,  "GRT",     "1"},
          {91,  "VORGE-D", "13."},
          {101, "FASE",    "14."},
          {111, "ABST.1",  "*"},
          {121, "ABST.2",  "*"},
      }),

      PointUnit("2700", "SGEW.BOH", {kCentre, kDrill, kBore, kChamfer, Numbered(" 5", kTap)})
          .Add(thread).Add({
              {94,  "FS-DIA", "5.2"},
              {104, "FS-DEP", "10"},
              {114, "FASE",   "1.2"},
              {124, "GRT",    "3"},
          }),

      PointUnit("2800", "A.BOH T1", boring).Add(bore).Add({
          {64, "FASE", "1."},
          {74, "WA",   "2"},
      }),

      PointUnit("2900", "A.BOH S1", boring).Add(bore).Add({
          {64, "FASE",    "1."},
          {74, "GRT",     "1"},
          {84, "WA",      "2"},
          {94, "VORGE-D", "3."},
      }),

      PointUnit("2A00", "A.BOH T2", boring).Add(counterbore).Add({
          {64,  "FASE",  "1.3"},
          {74,  "GRT",   "1"},
          {84,  "WA",    "2"},
          {94,  "DURCH", "16."},
          {104, "TIEFE", "17."},
          {114, "FASE",  "1.8"},
          {124, "WA",    "3"},
      }),

      PointUnit("2B00", "A.BOH S2", boring).Add(counterbore).Add({
          {64,  "FASE",    "1.3"},
          {74,  "GRT",     "1"},
          {78,  "WA",      "2"},
          {82,  "VORGE-D", "16."},
          {92,  "DURCH",   "17."},
          {102, "TIEFE",   "18"},
          {112, "FASE",    "1.9"},
          {122, "GRT",     "3"},
          {126, "WA",      "4"},
      }),
  };
}
// clang-format on

}  // namespace qvr::blocks::zevoro_d
