// The units that mill along a contour or clear an area.

#include "blocks/zevoro_d/units.h"

namespace qvr::blocks::zevoro_d {
namespace {

// clang-format off
//                                   SNr.  WKZ                NOM-D  Nr   ANF-1 ANF-2 BA.AR AVS  ST-A SB-R SCH.  VOR.
constexpr ToolLine kRoughOpen     = {"R1", "SCHAFTFR", "PLA", "10.", "A", "?",  "?",  "*",  "",  "",  "*", "76", "0.123"};
constexpr ToolLine kFinishOpen    = {"F2", "SCHAFTFR", "PLA", "12.", "B", "?",  "?",  "*",  "",  "*", "*", "76", "0.313"};
constexpr ToolLine kRoughClosed   = {"R1", "SCHAFTFR", "PLA", "10.", "A", "?",  "?",  "",   "",  "",  "*", "76", "0.123"};
constexpr ToolLine kFinishClosed  = {"F2", "SCHAFTFR", "PLA", "12.", "B", "?",  "?",  "",   "",  "*", "*", "76", "0.313"};
constexpr ToolLine kChamferOpen   = {" 1", "KRS.FRA",  "PLA", "10.", "A", "?",  "?",  "*",  "",  "*", "*", "76", "0.123"};
constexpr ToolLine kChamferClosed = {" 1", "KRS.FRA",  "PLA", "10.", "A", "?",  "?",  "",   "",  "*", "*", "76", "0.123"};
constexpr ToolLine kRoughFace     = {"R1", "PLANFR",   "PLA", "10.", "A", "?",  "?",  "",   "*", "",  "",  "76", "0.123"};
constexpr ToolLine kFinishFace    = {"F2", "PLANFR",   "PLA", "12.", "B", "?",  "?",  "",   "*", "*", "",  "76", "0.313"};
constexpr ToolLine kRoughTop      = {"R1", "SCHAFTFR", "PLA", "10.", "A", "?",  "?",  "",   "",  "",  "",  "76", "0.123"};
constexpr ToolLine kFinishTop     = {"F2", "SCHAFTFR", "PLA", "12.", "B", "?",  "?",  "",   "",  "*", "",  "76", "0.313"};

Rows Tools(std::string_view code, const std::vector<ToolLine>& tools) {
  const Row titles = Titles({
      {0, "SNr."}, {8, "WKZ"}, {20, "NOM-D"}, {30, "Nr"}, {35, "ANF-1"}, {47, "ANF-2"},
      {59, "BA.AR"}, {71, "AVS"}, {83, "ST-A"}, {95, "SB-R"}, {107, "SCH."}, {113, "VOR."},
      {119, "M"}, {123, "M"}, {127, "M"},
  });
  return ToolSequence(titles, code, kToolColumns, tools);
}

// A tool that plunges has two more fields, and so narrower columns.
constexpr size_t kPocketColumns[] = {0, 6, 15, 20, 29, 35, 44, 53, 62, 71, 80, 89, 98, 107, 113};

//                                   SNr.  WKZ                NOM-D  Nr.  ANF-1 ANF-2 BA.AR AVS BA.AR PK-TIE ST-A SB-R SCH.  VOR.
constexpr ToolLine kRoughPocket   = {"R1", "SCHAFTFR", "PLA", "10.", "A", "?",  "?",  "",   "", "",   "",    "",  "",  "76", "0.123"};
constexpr ToolLine kFinishPocket  = {"F2", "SCHAFTFR", "PLA", "12.", "B", "?",  "?",  "",   "", "",   "*",   "*", "",  "76", "0.313"};
constexpr ToolLine kChamferPocket = {" 3", "KRS.FRA",  "PLA", "20.", "C", "",   "",   "",   "", "*",  "*",   "*", "*"};
constexpr ToolLine kRoughSlot     = {"R1", "SCHAFTFR", "PLA", "1.",  "",  "?",  "?",  "",   "", "",   "",    "",  "",  "76", "0.123"};
constexpr ToolLine kFinishSlot    = {"F2", "SCHAFTFR", "PLA", "1.",  "",  "?",  "?",  "",   "", "",   "*",   "*", "",  "76", "0.313"};

Rows PocketTools(const std::vector<ToolLine>& tools) {
  const Row titles = Titles({
      {0, "SNr."}, {8, "WKZ"}, {20, "NOM-D"}, {30, "Nr."}, {35, "ANF-1"}, {44, "ANF-2"},
      {53, "BA.AR"}, {62, "AVS"}, {71, "BA.AR"}, {80, "PK-TIE"}, {89, "ST-A"}, {98, "SB-R"},
      {107, "SCH."}, {113, "VOR."}, {119, "M"}, {123, "M"}, {127, "M"},
  });
  return ToolSequence(titles, "B200", kPocketColumns, tools);
}

// The line code of an arbitrary shape tells its plane.
constexpr std::string_view kShapeInXc = "C902";
constexpr std::string_view kShapeInXy = "CB02";

Rows ArbitraryShape(std::string_view code) {
  return Sequence(code, {
      {0, "FRM", " 1"}, {7, "", "LINIE"}, {8, "PTN"}, {17, "Z-KOR"}, {27, "R-KOR"}, {37, "R/x"},
      {47, "C/y"}, {57, "R/th"}, {67, "I"}, {77, "J"}, {87, "P"}, {97, "CNR"}, {107, "R-VORS"},
      {117, "RT"},
  });
}

BlockTemplate Line(std::string_view code, std::string_view name,
                   const std::vector<ToolLine>& tools) {
  return Unit(code, name).Add(PlaneXc()).Add({
      {44, "AUF-A", "5."},
      {54, "AUF-R", "5."},
      {64, "RT",    "3"},
      {74, "FIN-A", "0.6"},
  }).Then(Tools("B100", tools)).Then(ArbitraryShape(kShapeInXc));
}

BlockTemplate Chamfer(std::string_view code, std::string_view name, const ToolLine& tool) {
  return Unit(code, name).Add(PlaneXc()).Add({
      {44, "INTER-AX", "5."},
      {54, "EINMIS-R", "99."},
      {64, "FASE",     "0.6"},
  }).Then(Tools("B100", {tool})).Then(ArbitraryShape(kShapeInXc));
}

BlockTemplate Face(std::string_view code, std::string_view name, const Rows& tools) {
  return Unit(code, name).Add(PlaneXy()).Add({
      {44, "AUF-A", "5."},
      {64, "GRT",   "1"},
  }).Then(tools).Then(ArbitraryShape(kShapeInXy));
}

}  // namespace

std::vector<BlockTemplate> ContourUnits() {
  const std::vector<ToolLine> open = {kRoughOpen, kFinishOpen};
  const std::vector<ToolLine> closed = {kRoughClosed, kFinishClosed};
  const Fields wall    = {{84,  "FIN-R",    "0.6"}};
  const Fields ends    = {{94,  "START",    "OFFEN"}, {104, "ENDE", "OFFEN"}};
  const Fields chamfer = {{114, "EINMIS-R", "99."},   {124, "FASE", "0.1"}};

  return {
      Line("4000", "LINIE MT", open).Add(ends),
      Line("4100", "LINIE R",  open).Add(wall).Add(ends).Add(chamfer),
      Line("4200", "LINIE L",  open).Add(wall).Add(ends).Add(chamfer),
      Line("4300", "LINIE A",  closed).Add(wall).Add(chamfer),
      Line("4400", "LINIE I",  closed).Add(wall).Add(chamfer),

      Chamfer("5000", "FASEN R", kChamferOpen).Add(ends),
      Chamfer("5100", "FASEN L", kChamferOpen).Add(ends),
      Chamfer("5200", "FASEN A", kChamferClosed),
      Chamfer("5300", "FASEN I", kChamferClosed),
  };
}

std::vector<BlockTemplate> FaceUnits() {
  const Rows end_mills = PocketTools({kRoughPocket, kFinishPocket});
  const Rows with_chamfer = PocketTools({kRoughPocket, kFinishPocket, kChamferPocket});
  const Rows slot_mills = PocketTools({kRoughSlot, kFinishSlot});
  const Fields without_wall = {{84, "FIN-A", "0.1"}};
  const Fields with_wall = {
      {74, "WA",      "1"},
      {84, "FIN-A",   "0.1"},
      {94, "FIN-RAD", "0.1"},
  };

  return {
      Face("6000", "FLACH",    Tools("B200", {kRoughFace, kFinishFace})).Add(without_wall),
      Face("6100", "PLAN",     Tools("B200", {kRoughTop, kFinishTop})).Add(without_wall),
      Face("6200", "ERHOHUNG", end_mills).Add(with_wall),
      Face("6300", "TASCHEN",  with_chamfer).Add(with_wall).Add({
          {104, "EINMIS-R", "99."},
          {114, "FASE",     "0."},
      }),
      Face("6400", "TAS.ERH",  end_mills).Add(with_wall),
      Face("6500", "TAS.VERT", end_mills).Add(with_wall),

      Unit("6600", "NUTEN").Add(PlaneXc()).Add({
          {44, "AUF-A",   "5."},
          {54, "NUTBREI", "12"},
          {64, "GRT",     "1"},
      }).Add(with_wall).Then(slot_mills).Then(ArbitraryShape(kShapeInXc)),
  };
}
// clang-format on

}  // namespace qvr::blocks::zevoro_d
