// The T2's turning units are close to the 640T's, but name their tools ten columns further right.

#include "blocks/640t/library.h"
#include "blocks/common/captions.h"
#include "plugins/blocks/exports.h"
#include "standins/blocks/borrowed.h"

namespace qvr::blocks {
namespace {

using namespace caption;

// clang-format off
std::vector<BlockTemplate> Templates() {
  const BlockLibrary t640 = T640Library();
  // Takes the last two lines of the 640T unit `of_unit` and puts `code` on the lower one. So
  // shape("1200", "1300") closes unit 8600 with the shape lines of the 640T's 1200, the lower one
  // coded 1300.
  const auto shape = [&](std::string_view of_unit, std::string_view code) {
    return BorrowedShape(t640.Template(of_unit), code);
  };
  const Fields cutting_point = {{19, "CPT-X", "10."}, {29, "CPT-Z", "10."}};
  // These fields start at column 59, so a unit that adds them must keep its own fields to the left
  // of that, as 8900 does with columns 16 to 49.
  const Fields two_tools = {{59, "RV", "10"}, {69, "FV", "10"}, {79, "R-VORS.", "12."}, {89, "R-TFE.", "3."},
                            {109, "R-WKZ.", "1"}, {119, "F-WKZ.", "2"}};
  // Column 109 is also that of R-WKZ. above. Columns 59 to 99 stay free here, and 8800 uses 59 to
  // 79 for values of its own.
  const Fields one_tool = {{109, "WERKZEUG", "1"}};

  return {
      ProgramHead("8000").Add({
          {0, "Enr.", "0"}, {8, "MAT.", "C45"}, {18, "MAX-AD", "100."}, {28, "MIN-ID", "0."}, {38, "LAENGE", "100."},
          {48, "DBRE", "200"}, {58, "SA-X", "3."}, {68, "SA-Z", "4."}, {78, "PLANAUF", "2."},
      }),
      Unit("8400", "WEL AUS").Add(cutting_point).Add(two_tools).Then(shape("1000", "1000")),
      Unit("8500", "KOP AUS").Add(cutting_point).Add({{39, "AUF-X", "0."}, {49, "AUF-Z", "0."}})
          .Add(two_tools).Then(shape("1100", "1000")),
      Unit("8600", "FAS AUS").Add(two_tools).Then(shape("1200", "1300")),
      Unit("8700", "SCH PLA").Add(two_tools).Then(shape("1300", "1400")),
      Unit("8800", "GEW AUS").Add({
          {19, "AUSLF", "0"}, {29, "STEIG.", "2."}, {39, "WINKL", "60"}, {49, "GANGE", "1"}, {59, "TIEFE", "1.299"},
          {69, "A.S.", "6"}, {79, "SCH.", "7"},
      }).Add(one_tool).Then(shape("1400", "1500")),
      Unit("8900", "EST AUS").Add({{16, "#", "0"}, {19, "Nr.", "1"}, {29, "ABSTAND", "0."}, {39, "BRT", "5."}, {49, "SA-AUF", "*"}})
          .Add(two_tools).Then(shape("1500", "1700")),
      Unit("8A00", "BOH PLA").Add({{16, "#", "0"}, {19, "DURCH"}, {29, "TIEFE-1"}, {39, "TIEFE-2"}, {49, "TIEFE-3"}, {79, "SCH."}, {89, "VORSCHUB"}})
          .Add(one_tool).Then(shape("1600", "1800")),
      Unit("8B00", "GBO PLA").Add({{19, "NOM-D"}, {29, "ABSTAND"}, {79, "SCH."}}).Add(one_tool).Then(shape("1700", "1800")),
      EndBlock("8F00", "ENDE").Add({
          {19, "ZAEHLEN", "0"}, {29, "FESTE POS", "0"}, {39, "TNr.", "0"}, {49, "KONTI.", "0"}, {59, "A.S.", "0"}, {69, "KORR.", "0"},
      }),
  };
}

// Ids and codes rise together: 30014 is three after 30011 and gives 8700, three after 8400. A code
// that changes here must change in Templates() too.
ButtonGroup TurningButtons() {
  return {30048, kBarGroup, {
      {30011, kBar,    "8400"}, {30012, kCopy,   "8500"}, {30013, kCorner,       "8600"}, {30014, kFacing,     "8700"},
      {30015, kThread, "8800"}, {30016, kGroove, "8900"}, {30017, kTurningDrill, "8A00"}, {30018, kTurningTap, "8B00"},
  }};
}
// clang-format on

}  // namespace

// The program head and the end unit have no button in the chooser, so they are listed by their
// type numbers, 0x80 and 0x8F.
BlockLibrary LibraryOfThisDll() {
  return {.file_name = "BAU.TBA",
          .language_slots = 57,
          .types = {{0x80, "8000"}, {0x8F, "8F00"}},
          .chooser = {30000, {TurningButtons()}},
          .templates = Templates()};
}

}  // namespace qvr::blocks
