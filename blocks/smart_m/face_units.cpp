// The units that clear an area: faces, pockets and slots.

#include "blocks/common/captions.h"
#include "blocks/smart_m/units.h"

namespace qvr::blocks::smart_m {
namespace {

using namespace caption;
using namespace keyword;

// A tool that plunges has two more fields, and so narrower columns.
constexpr size_t kPocketColumns[] = {0, 6, 20, 29, 35, 44, 53, 62, 71, 80, 89, 98, 107, 113};

// clang-format off
//                                   SNr.  WKZ             NOM-D  Nr.  ANF-X ANF-Y BA.AR ZVS BA.AR PK-TIE ST-Z SB-R SCH.  VOR.
constexpr ToolLine kRoughPocket   = {"R1", kEndMill,       "10.", "A", "?",  "?",  "",   "", "",   "",    "",  "",  "76", "0.123"};
// A pocket line has fourteen values, one for each entry of kPocketColumns. That array ends at 113,
// under VOR., so there is no place for an M code.
constexpr ToolLine kFinishPocket  = {"F2", kEndMill,       "12.", "B", "?",  "?",  "",   "", "",   "*",   "*", "",  "76", "0.313"};
constexpr ToolLine kChamferPocket = {" 3", kChamferCutter, "20.", "C", "",   "",   "",   "", "*",  "*",   "*", "*"};
constexpr ToolLine kRoughSlot     = {"R1", kEndMill,       "1",   "A", "?",  "?",  "",   "", "",   "",    "",  "",  "76", "0.123"};
constexpr ToolLine kFinishSlot    = {"F2", kEndMill,       "1.",  "B", "?",  "?",  "",   "", "",   "*",   "*", "",  "76", "0.313"};

// Titles, kPocketColumns and the tool lines have to agree in order. The tenth value of
// kFinishPocket goes to column 80, under PK-TIE, and the eleventh to 89, under ST-Z. With
// kToolColumns the tenth would land at 95.
Rows PocketTools(const std::vector<ToolLine>& tools) {
  const Row titles = Titles({
      {0, "SNr."}, {8, "WKZ"}, {20, "NOM-D"}, {30, "Nr."}, {35, "ANF-X"}, {44, "ANF-Y"},
      {53, "BA.AR"}, {62, "ZVS"}, {71, "BA.AR"}, {80, "PK-TIE"}, {89, "ST-Z"}, {98, "SB-R"},
      {107, "SCH."}, {113, "VOR."}, {119, "M"}, {123, "M"}, {127, "M"},
  }, HeaderSlot{47});
  return ToolSequence(titles, "B200", kPocketColumns, tools);
}

// Without a wall there is no WA and no FIN-RAD. The tools are in the wide contour layout with its
// titles, but under the block code B200 that the pocket tools have too.
BlockTemplate Face(std::string_view code, Caption name, HeaderSlot slot,
                   const std::vector<ToolLine>& tools) {
  return Unit(code, name).TitledBy(slot).Add({
      {17, "TIEFE", "5."},
      {27, "AUF-Z", "5."},
      {37, "GRT",   "3"},
      {47, "FIN-Z", "0."},
  }).Then(ToolSequence(ContourToolTitles(), "B200", kToolColumns, tools)).Then(ArbitraryShape());
}

// WA stands at 47 and moves FIN-Z to 57, so the fields after GRT do not line up with those of
// Face(). The tools must be pocket lines, not the end mills from units.h, which lack the two extra
// values.
BlockTemplate FaceWithWall(std::string_view code, Caption name, HeaderSlot slot,
                           std::string_view wall_allowance, const std::vector<ToolLine>& tools) {
  return Unit(code, name).TitledBy(slot).Add({
      {17, "TIEFE",   "5."},
      {27, "AUF-Z",   "5."},
      {37, "GRT",     "3"},
      {47, "WA",      "1"},
      {57, "FIN-Z",   "0."},
      {67, "FIN-RAD", wall_allowance},
  }).Then(PocketTools(tools)).Then(ArbitraryShape());
}

}  // namespace

// The caller has to add the tools first and the shape after them. FaceUnits() does so with pocket
// lines, the M32 with lines in the contour layout.
BlockTemplate SlotUnit() {
  return Unit("6600", kSlot).TitledBy(HeaderSlot{39}).Add({
      {17, "TIEFE",   ".1"},
      {27, "AUF-Z",   ".1"},
      {37, "NUTBREI", "1."},
      {47, "GRT",     "3"},
      {57, "WA",      "1"},
      {67, "FIN-Z",   "1."},
      {77, "FIN-RAD", "0."},
  });
}

std::vector<BlockTemplate> FaceUnits() {
  const std::vector<ToolLine> end_mills = {kRoughPocket, kFinishPocket};
  // Only the pocket has a chamfer cutter, and so it alone gets the fields EINMIS-R and FASE, which
  // continue its row after FIN-RAD at 67.
  const std::vector<ToolLine> with_chamfer = {kRoughPocket, kFinishPocket, kChamferPocket};
  // The step starts with a FIN-RAD of "0.", the three pocket units with "1.".
  return {
      Face("6000", kFaceMilling, HeaderSlot{33}, {kRoughFaceMill, kFinishFaceMill}),
      Face("6100", kTopMilling,  HeaderSlot{34}, {kRoughEndMill,  kFinishEndMill}),

      FaceWithWall("6200", kStep,           HeaderSlot{35}, "0.", end_mills),
      FaceWithWall("6300", kPocket,         HeaderSlot{36}, "1.", with_chamfer).Add({
          {77, "EINMIS-R", "99.9"},
          {87, "FASE",     "0."},
      }),
      FaceWithWall("6400", kPocketMountain, HeaderSlot{37}, "1.", end_mills),
      FaceWithWall("6500", kPocketValley,   HeaderSlot{38}, "1.", end_mills),

      SlotUnit().Then(PocketTools({kRoughSlot, kFinishSlot})).Then(ArbitraryShape()),
  };
}
// clang-format on

}  // namespace qvr::blocks::smart_m
