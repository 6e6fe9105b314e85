// The units that mill along a contour: lines and chamfers.

#include "blocks/common/captions.h"
#include "blocks/smart_m/units.h"

namespace qvr::blocks::smart_m {

using namespace caption;
using namespace keyword;

// clang-format off
Row ContourToolTitles() {
  // The three M titles must stay at the end, as a control with fewer M codes takes the last one
  // off. The values follow kToolColumns, which differs a little: a tool's name starts at 6, its
  // title at 8.
  return Titles({
      {0, "SNr."}, {8, "WKZ"}, {20, "NOM-D"}, {30, "Nr."}, {35, "ANF-X"}, {47, "ANF-Y"},
      {59, "BA.AR"}, {71, "ZVS"}, {83, "ST-Z"}, {95, "SB-R"}, {107, "SCH."}, {113, "VOR."},
      {119, "M"}, {123, "M"}, {127, "M"},
  }, HeaderSlot{46});
}

Rows LineTools(const Row& titles) {
  // The titles come from the caller, so another control can keep these values under its own
  // header. The lines stop at VOR. and leave the M codes without a default.
  return ToolSequence(titles, "B100", kToolColumns, {
      // SNr. WKZ       NOM-D  Nr.  ANF-X ANF-Y BA.AR ZVS ST-Z SB-R SCH.  VOR.
      {"R1",  kEndMill, "10.", "A", "?",  "?",  "*",  "", "",  "*", "76", "0.123"},
      {"F2",  kEndMill, "12.", "B", "?",  "?",  "*",  "", "*", "*", "76", "0.313"},
  });
}

Rows ChamferTools(const Row& titles) {
  return ToolSequence(titles, "B100", kToolColumns, {
      // SNr. WKZ             NOM-D  Nr.  ANF-X ANF-Y BA.AR ZVS ST-Z SB-R SCH.  VOR.
      {" 1",  kChamferCutter, "10.", "A", "?",  "?",  "*",  "", "*", "*", "76", "0.123"},
  });
}

Rows ArbitraryShape() {
  // The untitled entry at 7 puts the element's kind just before PTN. The M32 cuts off what lies
  // beyond CNR at 77, so a field that it needs has to stand at or before that column.
  return Sequence("C200", {
      {0, "FRM", " 1"}, {7, "", kElementLine}, {8, "PTN"}, {17, "X"}, {27, "Y"}, {37, "R/th"},
      {47, "I"}, {57, "J"}, {67, "P"}, {77, "CNR"}, {87, "R-VORS"}, {97, "RT"},
  }, HeaderSlot{50});
}

std::vector<BlockTemplate> ContourUnits() {
  // The shared fields end at column 57, so `rest` must start at 67.
  const auto line = [](std::string_view code, Caption name, HeaderSlot slot, const Fields& rest) {
    return Unit(code, name).TitledBy(slot).Add({
        {17, "TIEFE", "5."},
        {27, "AUF-Z", "5."},
        {37, "AUF-R", "5."},
        {47, "RT",    "3"},
        {57, "FIN-Z", "0."},
    }).Add(rest).Then(LineTools(ContourToolTitles())).Then(ArbitraryShape());
  };
  // There is no FIN-RAD, since the tool runs on the contour and not beside it.
  const Fields on_the_contour = {
      {67, "START", kOpen},
      {77, "ENDE",  kOpen},
  };
  // The two ends take columns 77 and 87 and push EINMIS-R and FASE to 97 and 107.
  const Fields beside_an_open_contour = {
      {67,  "FIN-RAD",  "1."},
      {77,  "START",    kOpen},
      {87,  "ENDE",     kOpen},
      {97,  "EINMIS-R", "99.9"},
      {107, "FASE",     "0."},
  };
  // A closed contour has no START or ENDE, so EINMIS-R and FASE move up to 77 and 87.
  const Fields beside_a_closed_contour = {
      {67, "FIN-RAD",  "1."},
      {77, "EINMIS-R", "99.9"},
      {87, "FASE",     "0."},
  };

  const auto chamfer = [](std::string_view code, Caption name, HeaderSlot slot) {
    return Unit(code, name).TitledBy(slot).Add({
        {17, "TIEFE",    "5."},
        {27, "EINMIS-Z", "5."},
        {37, "EINMIS-R", "5."},
        {47, "FASE",     "0."},
    }).Then(ChamferTools(ContourToolTitles())).Then(ArbitraryShape());
  };
  // Added to the finished chamfer unit, these go on from its FASE at 47. The two chamfers on
  // closed contours do without them.
  const Fields open_ends = {
      {57, "START", kOpen},
      {67, "ENDE",  kOpen},
  };

  return {
      line("4000", kLineCentre,  HeaderSlot{24}, on_the_contour),
      line("4100", kLineRight,   HeaderSlot{25}, beside_an_open_contour),
      line("4200", kLineLeft,    HeaderSlot{26}, beside_an_open_contour),
      line("4300", kLineOutside, HeaderSlot{27}, beside_a_closed_contour),
      line("4400", kLineInside,  HeaderSlot{28}, beside_a_closed_contour),

      chamfer("5000", kChamferRight,   HeaderSlot{29}).Add(open_ends),
      chamfer("5100", kChamferLeft,    HeaderSlot{30}).Add(open_ends),
      chamfer("5200", kChamferOutside, HeaderSlot{31}),
      chamfer("5300", kChamferInside,  HeaderSlot{32}),
  };
}
// clang-format on

}  // namespace qvr::blocks::smart_m
