// The units that cut nothing themselves, and the conventional unit.

#include "blocks/smart_m/units.h"

namespace qvr::blocks::smart_m {

using namespace keyword;

// clang-format off
std::vector<BlockTemplate> GeneralUnits() {
  // An entry gives a column, a title and, where there is one, a default value. An empty title
  // places a value on its own, usually next to a titled field: in unit 0600 the "A" at 35 stands
  // just before Nr. at 36. Only the conventional and the measuring unit are followed by a
  // sequence, A100 and A200, with header slots 44 and 43. The codes have to match those of the
  // chooser's buttons, which cover these units except the program head 0100. The M32 puts its own
  // 0400, 0500, 0700 and 0C00 in place of these, under the same header slots.
  return {
      ProgramHead("0100").TitledBy(HeaderSlot{1}).Add({
          {0,  "ENr.",         "0"},
          {8,  "MAT.",         "C45"},
          {17, "AUSG PK Z",    "20."},
          {31, "ATC MODE",     "0"},
          {44, "MEHRERE MODE", kModeOff},
          {60, "MEHRERE ART",  "*"},
          {73, "ABST. X",      "*"},
          {83, "ABST. Y",      "*"},
      }),

      Unit("0200", kWorkOrigin, {.name_column = 8}).TitledBy(HeaderSlot{2}).Add({
          {17, "Nr.", "1"},
          {27, "ZUS WKZ"},
          {37, "X",   "0."},
          {47, "Y",   "0."},
          {57, "th",  "0"},
          {67, "Z",   "0."},
          {77, "C"},
          {87, "A"},
      }),

      Unit("0300", kOffset).TitledBy(HeaderSlot{3}).Add({
          {17, "U(X)",  "0."},
          {27, "V(Y)",  "0."},
          {37, "D(th)", "0."},
          {47, "W(Z)",  "0."},
      }),

      EndBlock("0400", kEnd).TitledBy(HeaderSlot{4}).Add({
          {17, "KONT.",  "0"},
          {27, "NUMMER", "0"},
          {37, "ATC",    "0"},
          {47, "FESTE POS TEIL Nr."},
          {77, "AUSF.",  "*"},
      }),

      Unit("0500", kSubProgram).TitledBy(HeaderSlot{5}).Add({
          {17, "TEIL NR.", "0"},
          {27, "$",        "*"},
          {37, "ANZAHL",   "0"},
      }),

      Unit("0600", kConventional).TitledBy(HeaderSlot{6}).Add({
          {15, "",      kEndMill},
          {17, "WKZ"},
          {26, "NOM-D", "10."},
          {35, "",      "A"},
          {36, "Nr."},
      }).Then(Sequence("A100", {
          {0, "SNr.", " 1"}, {8, "G1"}, {13, "G2"}, {20, "DATEN1"}, {32, "DATEN2"}, {44, "DATEN3"},
          {56, "DATEN4"}, {68, "DATEN5"}, {80, "DATEN6"}, {90, "S"}, {97, "M/B"},
      }, HeaderSlot{44})),

      Unit("0700", kMCode).TitledBy(HeaderSlot{7}).Add({
          {17, "NR."}, {21, "M1"}, {29, "M2"}, {37, "M3"}, {45, "M4"}, {59, "M5"}, {67, "M6"},
          {75, "M7"}, {83, "M8"}, {97, "M9"}, {105, "M10"}, {113, "M11"}, {121, "M12"},
      }),

      Unit("0800", kMeasuring).TitledBy(HeaderSlot{8}).Add({
          {15, "",           kTouchSensor},
          {17, "WKZ"},
          {31, "NOM-D",      "5."},
          {41, "Nr."},
          {51, "IGNOR.EINH", "0"},
          {71, "$",          "*"},
      }).Then(Sequence("A200", {
          {0, "SNr.", " 1"}, {6, "", kFaceX}, {8, "PTN"}, {27, "X"}, {37, "Y"}, {47, "Z"},
          {57, "A"}, {67, "C"}, {77, "R"}, {87, "D/L"}, {97, "K"},
      }, HeaderSlot{43})),

      Unit("0A00", kPalletChange).TitledBy(HeaderSlot{9}).Add({{17, "PALETTEN NR."}}),

      Unit("0B00", kProcessEnd).TitledBy(HeaderSlot{10}),

      Unit("0C00", kIndexing).TitledBy(HeaderSlot{11}).Add({
          {17, "X-DREHPOS.", "0."},
          {29, "Y-DREHPOS.", "0."},
          {41, "Z-DREHPOS.", "0."},
          {53, "C",          "0."},
          {65, "A",          "0."},
          {77, "TISCH",      "*"},
          {89, "RICHTLOG",   "*"},
      }),
  };
}
// clang-format on

}  // namespace qvr::blocks::smart_m
