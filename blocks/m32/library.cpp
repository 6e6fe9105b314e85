/*
 * Builds a block library out of the finished Smart M library: it changes the numbering of the
 * dialog, groups and keywords, then puts in templates whose codes the Smart M uses too. These
 * templates are assembled from the Smart M's own titles, tool lines and shape, trimmed on the way:
 * two M titles instead of three, and a contour element that stops at its corner. Units that are
 * not put again here, such as 0200 or 0800, stay as the Smart M defines them. Nothing is shared
 * between calls, as the rows and templates are built afresh.
 */
#include "blocks/m32/library.h"

#include "blocks/common/captions.h"
#include "blocks/smart_m/library.h"
#include "blocks/smart_m/units.h"

namespace qvr::blocks {
namespace {

using namespace caption;
using namespace keyword;
using smart_m::kToolColumns;

// A tool has two M codes here, not three.
Row WithTwoMCodes(Row tool_titles) {
  // Relies on an M title standing last: the Smart M's rows end with M at 119, 123 and 127, so 127
  // goes. The row must not be empty. It is passed by value, so the caller's row keeps its three.
  tool_titles.cells.pop_back();
  return tool_titles;
}

// An element ends with its corner: it has no feed or roughness of its own.
Rows ArbitraryShape() {
  // The column of CNR in the Smart M's shape. If that title moves, this number has to move with
  // it, or the cut falls in the wrong place.
  constexpr size_t kCornerColumn = 77;
  // The namespace is needed: without it this function would call itself without end.
  Rows rows = smart_m::ArbitraryShape();
  // Only the title row is trimmed, which takes out R-VORS at 87 and RT at 97. The default values
  // of the shape stand at columns 0 and 7, left of the cut, so the other rows need no change.
  std::erase_if(rows.front().cells, [](const Cell& title) { return title.column > kCornerColumn; });
  return rows;
}

// All face units have the columns of the contour tools, under a header slot of their own.
Rows FaceTools(const std::vector<ToolLine>& tools) {
  // The tool lines passed in must follow the contour layout of thirteen values. The Smart M's
  // pocket lines have two values more after ZVS and would put what follows under the wrong titles.
  Row titles = WithTwoMCodes(smart_m::ContourToolTitles());
  // The contour titles bring slot 46 with them, so the slot is replaced after they are fetched.
  titles.slot = HeaderSlot{47};
  return ToolSequence(titles, "B200", kToolColumns, tools);
}

// clang-format off
std::vector<BlockTemplate> GeneralUnits() {
  // These keep the Smart M's codes, names and header slots but not its fields. The subprogram unit
  // trades the $ field for five ARGM fields, the M code unit stops at M8 instead of M12, and
  // indexing has no C and A. An entry without a third item gives no default value.
  return {
      EndBlock("0400", smart_m::kEnd).TitledBy(HeaderSlot{4}).Add({
          {17, "KONT.",  "0"},
          {27, "NUMMER", "0"},
          {37, "ATC"},
          {47, "X"},
          {57, "Y"},
          {67, "Z"},
          {77, "4"},
          {87, "WINKEL"},
      }),

      Unit("0500", smart_m::kSubProgram).TitledBy(HeaderSlot{5}).Add({
          {17, "TEIL NR."}, {27, "ANZAHL"}, {37, "ARGM 1"}, {47, "ARGM 2"}, {57, "ARGM 3"},
          {67, "ARGM 4"}, {77, "ARGM 5"},
      }),

      Unit("0700", smart_m::kMCode).TitledBy(HeaderSlot{7}).Add({
          {16, "Nr"}, {21, "M1"}, {31, "M2"}, {41, "M3"}, {51, "M4"}, {71, "M5"}, {81, "M6"},
          {91, "M7"}, {101, "M8"},
      }),

      Unit("0C00", smart_m::kIndexing).TitledBy(HeaderSlot{11}).Add({
          {17, "X-DREHPOS.", "0."},
          {29, "Y-DREHPOS.", "0."},
          {41, "Z-DREHPOS.", "0."},
          {77, "TISCH"},
          {89, "RICHTLOG"},
      }),
  };
}

// Those that differ from the Smart M's by more than their tooling.
std::vector<BlockTemplate> OwnPointUnits() {
  // The defaults of unit 2100 and its tools describe one hole and should be changed together. D
  // 6.5 and TIEFE 60. are the drill's BOH.D and BOHRTIE, FS-DIA 11. and FS-DEP 6.5 are those of
  // the end mill, and FASE 0.3 is the cutter's TIEFE. No centre drill comes first, unlike in the
  // Smart M's unit.
  return {
      Unit("2100", kCounterboring).TitledBy(HeaderSlot{13}).Add({
          {17, "FS-DIA", "11."},
          {27, "FS-DEP", "6.5"},
          {37, "FASE",   "0.3"},
          {47, "GRT",    "3"},
          {57, "D",      "6.5"},
          {67, "TIEFE",  "60."},
      }).Then(smart_m::ToolsAndHole(m32::PointToolTitles(), {
          // SNr. WKZ             NOM-D  Nr.  BOH.D   BOHRTIE VORGE D VORGTIE RT              TIEFE   SCH.   VOR.     M
          {" 1",  kDrill,         "6.5", "",  "6.5",  "60.",  "0.",   "100",  kCycleDrilling, "1.95", "50",  "0.136", "8"},
          {" 2",  kEndMill,       "5.",  "H", "11.",  "6.5",  "6.5",  "",     "3",            "3.",   "157", "0.063", "8"},
          {" 3",  kChamferCutter, "15.", "J", "999.", "0.",   "11.",  "6.5",  "*",            "0.3",  "234", "0.2",   "8"},
      })),

      Unit("2600", kCircularMilling).TitledBy(HeaderSlot{18}).Add({
          {27, "D",     "11."},
          {37, "TIEFE", "12."},
          {47, "FASE",  "1."},
          {57, "GRT",   "1"},
          {67, "VORGE-D"},
          {77, "FASE"},
      }).Then(smart_m::CircularMillingToolsAndHole(m32::PointToolTitles())),
  };
}

// The Smart M's tool values are reused under the shorter title row. The lambdas hold that row by
// reference, so they must not outlive this function.
std::vector<BlockTemplate> ContourUnits() {
  const Row tool_titles = WithTwoMCodes(smart_m::ContourToolTitles());
  // The five line units have the same columns here, whether the contour is open or closed, with no
  // START or ENDE. Just the default of FIN-RAD varies: "*" on the centre line, "0." beside the
  // contour.
  const auto line = [&](std::string_view code, Caption name, HeaderSlot slot,
                        std::string_view wall_allowance) {
    return Unit(code, name).TitledBy(slot).Add({
        {17, "TIEFE",   "5."},
        {27, "AUF-Z",   "5."},
        {37, "AUF-R",   "5."},
        {47, "RT",      "3"},
        {57, "FASE",    "*"},
        {67, "FIN-Z",   "1."},
        {77, "FIN-RAD", wall_allowance},
    }).Then(smart_m::LineTools(tool_titles)).Then(ArbitraryShape());
  };
  // RT takes column 47, so FASE stands at 57 and not at 47 as in the Smart M's chamfer units.
  const auto chamfer = [&](std::string_view code, Caption name, HeaderSlot slot) {
    return Unit(code, name).TitledBy(slot).Add({
        {17, "TIEFE",    "5."},
        {27, "EINMIS-Z", "5."},
        {37, "EINMIS-R", "5."},
        {47, "RT",       "*"},
        {57, "FASE",     "2."},
    }).Then(smart_m::ChamferTools(tool_titles)).Then(ArbitraryShape());
  };

  return {
      line("4000", kLineCentre,  HeaderSlot{24}, "*"),
      line("4100", kLineRight,   HeaderSlot{25}, "0."),
      line("4200", kLineLeft,    HeaderSlot{26}, "0."),
      line("4300", kLineOutside, HeaderSlot{27}, "0."),
      line("4400", kLineInside,  HeaderSlot{28}, "0."),

      chamfer("5000", kChamferRight,   HeaderSlot{29}),
      chamfer("5100", kChamferLeft,    HeaderSlot{30}),
      chamfer("5200", kChamferOutside, HeaderSlot{31}),
      chamfer("5300", kChamferInside,  HeaderSlot{32}),
  };
}

//                                   SNr.  WKZ             NOM-D  Nr.  ANF-X ANF-Y BA.AR ZVS ST-Z SB-R SCH.  VOR.     M
constexpr ToolLine kChamferPocket = {" 3", kChamferCutter, "20.", "C", "",   "",   "",   "", "*", "*", "76", "0.313", "8"};
// The slot tools are written out again because the Smart M's have the two extra pocket values.
// Here SCH. is the eleventh value, at column 107, where a pocket line has its ST-Z as the
// eleventh.
constexpr ToolLine kRoughSlot     = {"R1", kEndMill,       "1.",  "A", "?",  "?",  "",   "", "",  "",  "76", "0.123"};
constexpr ToolLine kFinishSlot    = {"F2", kEndMill,       "1.",  "B", "?",  "?",  "",   "", "*", "",  "76", "0.313"};

std::vector<BlockTemplate> FaceUnits() {
  // The fixed fields end at column 47, and `finish` has to carry on from 57.
  const auto face = [](std::string_view code, Caption name, HeaderSlot slot, const Fields& finish,
                       const Rows& tools) {
    return Unit(code, name).TitledBy(slot).Add({
        {17, "TIEFE", "5."},
        {27, "AUF-Z", "5."},
        {37, "AUF-R", "*"},
        {47, "GRT",   "1"},
    }).Add(finish).Then(tools).Then(ArbitraryShape());
  };
  // Both sets fill columns 57, 67 and 77, so units with and without a wall differ in their
  // defaults but not in their layout.
  const Fields without_wall = {{57, "WA", "*"}, {67, "FIN-Z", "0."}, {77, "FIN-R", "*"}};
  const Fields with_wall    = {{57, "WA", "1"}, {67, "FIN-Z", "1."}, {77, "FIN-R", "1."}};

  using smart_m::kFinishEndMill;
  using smart_m::kRoughEndMill;
  const Rows face_mills   = FaceTools({smart_m::kRoughFaceMill, smart_m::kFinishFaceMill});
  const Rows end_mills    = FaceTools({kRoughEndMill, kFinishEndMill});
  const Rows with_chamfer = FaceTools({kRoughEndMill, kFinishEndMill, kChamferPocket});

  // The pocket's two extra fields are added after the tools and shape, yet their columns 87 and 97
  // continue the unit's own row, which ends at 77. The slot takes its fields and header slot from
  // the Smart M and only its tools and shape from here.
  return {
      face("6000", kFaceMilling,    HeaderSlot{33}, without_wall, face_mills),
      face("6100", kTopMilling,     HeaderSlot{34}, without_wall, end_mills),
      face("6200", kStep,           HeaderSlot{35}, with_wall,    end_mills),
      face("6300", kPocket,         HeaderSlot{36}, with_wall,    with_chamfer).Add({
          {87, "EINMIS-R", "1."},
          {97, "FASE",     "1."},
      }),
      face("6400", kPocketMountain, HeaderSlot{37}, with_wall,    end_mills),
      face("6500", kPocketValley,   HeaderSlot{38}, with_wall,    end_mills),

      smart_m::SlotUnit().Then(FaceTools({kRoughSlot, kFinishSlot})).Then(ArbitraryShape()),
  };
}
// clang-format on

}  // namespace

// Keeps header slot 45 and the titles up to the M at 123. The call has to name smart_m, or it
// would find this function again.
Row m32::PointToolTitles() { return WithTwoMCodes(smart_m::PointToolTitles()); }

// What is not set here, such as the file name, the language slots, the types and the buttons, is
// taken over from the Smart M.
BlockLibrary M32Library() {
  BlockLibrary library = SmartMLibrary();
  library.keyword_id_base = 12000;
  library.chooser.dialog_id = 21000;
  library.chooser.NumberGroupsFrom(7000);
  library.Put(GeneralUnits());
  // This also yields the units 2100 and 2600, which OwnPointUnits() defines anew, so it has to
  // come before that call. The star stands in the centre drill's line where the Smart M has its
  // centring cycle.
  library.Put(smart_m::PointUnits({m32::PointToolTitles(), kStar}));
  library.Put(OwnPointUnits());
  library.Put(ContourUnits());
  library.Put(FaceUnits());
  return library;
}

}  // namespace qvr::blocks
