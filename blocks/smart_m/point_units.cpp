// The units that machine holes.

#include "blocks/common/captions.h"
#include "blocks/smart_m/units.h"

namespace qvr::blocks::smart_m {
namespace {

using namespace caption;
using namespace keyword;

// clang-format off
//                               SNr.  WKZ             NOM-D    Nr. BOH.D  BOHRTIE VORGE D        VORGTIE RT              TIEFE  SCH.  VOR.     M
constexpr ToolLine kPredrill  = {" 2", kDrill,         "11.",   "", "11.", "12.",  "1",           "100",  kCycleDrilling, "5.5", "19", "0.115", "8"};
// The numbers are places in the finished list, after the centre drill as 1 and kPredrill as 2.
// Back facing, reaming, tapping and boring share number 3 because a unit has just one of them in
// that place.
constexpr ToolLine kBackFace  = {" 3", kBackSpotFacer, "11.",   "", "11.", "12.",  "*",           "100",  "*",            "*",   "19", "0.115", "8"};
constexpr ToolLine kReam      = {" 3", kReamer,        "12.",   "", "12.", "13.",  "*",           "*",    "*",            "G01", "18", "0.02",  "8"};
// The values match the defaults of unit 2400: NOM "M 14.", DURCHM "14.", GEW-TIE "20." and ABST.
// "2." return here as NOM-D, BOH.D, BOHRTIE and TIEFE.
constexpr ToolLine kCutThread = {" 3", kTap,           "M 14.", "", "14.", "20.",  kCycleTapping, "*",    kDwellFixed,    "2.",  "18", "0.02",  "8"};
constexpr ToolLine kBore      = {" 3", kBoringBar,     "11.",   "", "11.", "12.",  kCycle1,       "100",  "0",            "3.",  "19", "0.115", "8"};
constexpr ToolLine kChamfer   = {" 4", kChamferCutter, "11.",   "", "11.", "12.",  "1",           "100",  "*",            "5.5", "19", "0.115", "8"};
constexpr ToolLine kBackBore  = {" 5", kBackBoringBar, "11.",   "", "11.", "12.",  "1.",          "100.", "3",            "5.5", "19", "0.115", "8"};
// Number 1, since circular milling starts with the end mill and has no centre drill or predrill.
constexpr ToolLine kMill      = {" 1", kEndMill,       "20.",   "", "13.", "",     "",            "",     "",             "",    "22", "0.06",  "8"};

// The cycle is the tenth value of the line, so it stands at column 95 under TIEFE, while "118"
// stands under RT. It is a parameter because the controls differ in it: a keyword on the Smart M,
// a star on the M32.
ToolLine Centre(Text cycle) {
  return {" 1", kCentreDrill, "20.", "", "13.", "*", "*", "*", "118", cycle, "22", "0.06", "8"};
}

}  // namespace

Row PointToolTitles() {
  // Fifteen titles stand over the thirteen value columns of kToolColumns, so a tool line can fill
  // only the first M. The M titles must remain last, as the M32 removes the final one.
  return Titles({
      {0, "SNr."}, {8, "WKZ"}, {20, "NOM-D"}, {30, "Nr."}, {35, "BOH.D"}, {47, "BOHRTIE"},
      {59, "VORGE D"}, {71, "VORGTIE"}, {83, "RT"}, {95, "TIEFE"}, {107, "SCH."}, {113, "VOR."},
      {119, "M"}, {123, "M"}, {127, "M"},
  }, HeaderSlot{45});
}

Rows ToolsAndHole(const Row& titles, const std::vector<ToolLine>& tools) {
  // The defaults describe a single hole: one figure line with the point pattern. Z, X and Y have
  // no default.
  const Rows hole = Sequence("C000", {
      {0, "FRM", " 1"}, {8, "PTN", kPatternPoint}, {17, "Z"}, {26, "X"}, {35, "Y"},
      {44, "AN1", "*"}, {53, "AN2", "*"}, {62, "T1", "*"}, {71, "T2", "*"}, {80, "F", "*"},
      {89, "M", "*"}, {98, "N", "*"}, {107, "P", "0"}, {116, "Q", "0"}, {125, "R", "0"},
  }, HeaderSlot{48});
  Rows rows = ToolSequence(titles, "B000", kToolColumns, tools);
  // The hole goes behind the tool rows, so the B000 lines come before the C000 line. The insert
  // leaves the title row at the front.
  rows.insert(rows.end(), hole.begin(), hole.end());
  return rows;
}

Rows CircularMillingToolsAndHole(const Row& titles) {
  // kChamfer is number 4 in the boring units. Here it follows the end mill directly and so becomes
  // 2.
  return ToolsAndHole(titles, {kMill, Numbered(" 2", kChamfer)});
}

// PointUnits() includes this unit with the titles of its tooling. The M32 has fewer fields in its
// own 2600 but shares the tools and the hole.
BlockTemplate CircularMilling(const Row& tool_titles) {
  return Unit("2600", kCircularMilling).TitledBy(HeaderSlot{18}).Add({
      {17, "TORNA.", "0"},
      {27, "D",      "11."},
      {37, "TIEFE",  "12."},
      {47, "FASE",   "1."},
      {57, "GRT",    "1"},
      {67, "VORGE-D"},
      {77, "FASE"},
      {87, "ABST.1", "*"},
      {97, "ABST.2", "*"},
  }).Then(CircularMillingToolsAndHole(tool_titles));
}

// Builds the twelve point units of a control. The fields are the same for every control, and
// `tooling` decides just the titles over the tools and the cycle of the centre drill.
std::vector<BlockTemplate> PointUnits(const PointTooling& tooling) {
  // A hole is centred and drilled before these tools finish it.
  const auto drill_then = [&](std::vector<ToolLine> tools) {
    // Both tools go in front, and nothing is renumbered, so the tools passed in must count on from
    // 3. {kBore, kChamfer} gives 1, 2, 3, 4, and an empty list leaves the centre drill and the
    // drill.
    tools.insert(tools.begin(), {Centre(tooling.centring_cycle), kPredrill});
    return ToolsAndHole(tooling.titles, tools);
  };
  // Shared by the four boring units 2800 to 2B00, which differ only in their fields.
  const Rows boring = drill_then({kBore, kChamfer});
  // Both step boring units begin with these fields. They end at column 57, so what is added must
  // start at 67.
  const Fields counterbore = {
      {17, "FS-DIA", "0"},
      {27, "FS-DEP", "11."},
      {37, "FASE",   "12."},
      {47, "GRT",    "1"},
      {57, "WA",     "1"},
  };

  // Where a unit's defaults and its tools speak of the same hole they should stay in step: D 11.
  // and TIEFE 12. of unit 2000 are the BOH.D and BOHRTIE of kPredrill, and D 12. and TIEFE 13. of
  // unit 2300 are those of kReam. In unit 2700 the tap comes after boring and chamfering, so
  // kCutThread is renumbered from 3 to 5.
  return {
      Unit("2000", kDrilling).TitledBy(HeaderSlot{12}).Add({
          {17, "D",     "11."},
          {27, "TIEFE", "12."},
          {37, "FASE",  "1."},
      }).Then(drill_then({})),

      Unit("2100", kCounterboring).TitledBy(HeaderSlot{13}).Add({
          {17, "FS-DIA", "0."},
          {27, "FS-DEP", "11."},
          {37, "FASE",   "12."},
          {47, "GRT",    "1"},
          {57, "D",      "1."},
          {67, "TIEFE",  "0."},
      }).Then(drill_then({})),

      Unit("2200", kBackCounterboring).TitledBy(HeaderSlot{14}).Add({
          {17, "FS-DIA", "0"},
          {27, "FS-DEP", "11."},
          {37, "D",      "12."},
          {47, "TIEFE",  "1."},
          {57, "FASE",   "1"},
      }).Then(drill_then({kBackFace})),

      Unit("2300", kReaming).TitledBy(HeaderSlot{15}).Add({
          {17, "D",        "12."},
          {27, "TIEFE",    "13."},
          {37, "FASE",     "2."},
          {47, "VOR-REIB", kDrill},
          {57, "SPS",      "0"},
      }).Then(drill_then({kReam})),

      Unit("2400", kTapping).TitledBy(HeaderSlot{16}).Add({
          {17, "NOM",     "M 14."},
          {27, "DURCHM",  "14."},
          {37, "ABST.",   "2."},
          {47, "GEW-TIE", "20."},
          {57, "FASE",    "2.9"},
          {67, "SPS",     "0"},
      }).Then(drill_then({kCutThread})),

      Unit("2500", kBackBoring).TitledBy(HeaderSlot{17}).Add({
          {17, "D",     "0."},
          {27, "TIEFE", "11."},
          {37, "GRT",   "1"},
          {47, "WA",    "1"},
          {57, "VORGE D"},
          {67, "VORGTIE"},
          {77, "FASE"},
          {87, "WA"},
      }).Then(drill_then({kBore, kChamfer, kBackBore})),

      CircularMilling(tooling.titles),

      Unit("2700", kCounterboreTapping).TitledBy(HeaderSlot{19}).Add({
          {17,  "NOM",     "M 14."},
          {27,  "DURCHM",  "11."},
          {37,  "ABST.",   "12."},
          {47,  "GEW-TIE", "1"},
          {57,  "FASE"},
          {67,  "FS-DIA"},
          {77,  "FS-DEP"},
          {87,  "FASE"},
          {97,  "GRT",     "1"},
          {107, "SPS"},
      }).Then(drill_then({kBore, kChamfer, Numbered(" 5", kCutThread)})),

      Unit("2800", kBoringThrough).TitledBy(HeaderSlot{20}).Add({
          {17, "D",     "0"},
          {27, "TIEFE", "11."},
          {37, "FASE",  "12."},
          {47, "WA",    "1"},
      }).Then(boring),

      Unit("2900", kBoringBlind).TitledBy(HeaderSlot{21}).Add({
          {17, "D",     "0"},
          {27, "TIEFE", "11."},
          {37, "FASE",  "12."},
          {47, "GRT",   "1"},
          {57, "WA",    "1"},
          {67, "VRB-DIA"},
      }).Then(boring),

      Unit("2A00", kStepBoringThrough).TitledBy(HeaderSlot{22}).Add(counterbore).Add({
          {67, "D"},
          {77, "TIEFE"},
          {87, "FASE"},
          {97, "WA", "1"},
      }).Then(boring),

      Unit("2B00", kStepBoringBlind).TitledBy(HeaderSlot{23}).Add(counterbore).Add({
          {67,  "VRB-DIA"},
          {77,  "D"},
          {87,  "TIEFE"},
          {97,  "FASE"},
          {107, "GRT", "1"},
          {117, "WA",  "1"},
      }).Then(boring),
  };
}
// clang-format on

}  // namespace qvr::blocks::smart_m
