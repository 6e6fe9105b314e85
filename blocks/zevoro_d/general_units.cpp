// The units that cut nothing themselves, and the conventional unit.

#include "blocks/zevoro_d/units.h"

namespace qvr::blocks::zevoro_d {

// clang-format off
std::vector<BlockTemplate> GeneralUnits() {
  // The conventional and the measuring unit both start with these fields. They reach to column 31,
  // and each unit goes on at 40 with its own. The untitled entries set values beside the title
  // WERKZEUG: TASTER at 15, before it, and AUS at 27, after it.
  const Fields probe = {
      {15, "",      "TASTER"},
      {17, "WERKZEUG"},
      {27, "",      "AUS"},
      {31, "NOM-D", "45."},
  };
  // Shared by the units 1100 and 1400, which set KOR at 17 before it. It takes the columns 25 to
  // 48, so the fields after it must start at 49 or later, as KOMP.DAT does in unit 1100.
  const Fields tool_to_correct = {
      {25, "KOR-WKZ", "TASTER"},
      {35, "",        "AUS 45."},
      {48, "",        "A"},
  };

  // Names and values are fixed strings here, not captions or keywords, and no block names a header
  // slot, so these templates do not draw on the language texts as the Smart M's do. A change of
  // wording has to be made in this list. The conventional unit's A100 sequence has the same titles
  // and columns as the Smart M's, but A200 has its own. The units 1000, 1100 and 1400 are each
  // followed by a sequence with a block code of its own, B800, B900 and BA00, while 1200 and 1300
  // consist of their one row.
  return {
      ProgramHead("0100").Add({
          {0,  "Enr.",    "0"},
          {6,  "",        "C45"},
          {8,  "MAT."},
          {18, "MAX-AD",  "20."},
          {28, "MIN-ID",  "0."},
          {38, "LAENGE",  "100."},
          {48, "PLANAUF", "0.2"},
          {58, "ATC-MODE"},
          {68, "DRBE",    "1000"},
          {78, "LTUR DIA"},
      }),

      EndBlock("0400", "ENDE").Add({
          {17,  "KONTI."},
          {27,  "ANZAHL"},
          {37,  "KORR."},
          {47,  "NUMMER"},
          {57,  "FESTE POS TNr."},
          {107, "AUSF.", "1"},
      }),

      Unit("0500", "UNTER PR").Add({{17, "TEIL Nr."}, {47, "ANZAHL"}}),

      Unit("0600", "KONVENT").Add(probe).Add({
          {40, "",            "A1"},
          {41, "NR #"},
          {51, "POS-B"},
          {61, "WECHSEL-PKT", "1"},
      }).Then(Sequence("A100", {
          {0, "SNr.", " 1"}, {8, "G1"}, {13, "G2"}, {20, "DATEN1"}, {32, "DATEN2"}, {44, "DATEN3"},
          {56, "DATEN4"}, {68, "DATEN5"}, {80, "DATEN6"}, {90, "S"}, {97, "M/B"},
      })),

      Unit("0700", "M CODE").Add({
          {16, "Nr #"}, {21, "M1"}, {29, "M2"}, {37, "M3"}, {45, "M4"}, {59, "M5"}, {67, "M6"},
          {75, "M7"}, {83, "M8"}, {97, "M9"}, {105, "M10"}, {113, "M11"}, {121, "M12"},
      }),

      Unit("0800", "MMS").Add(probe).Add({
          {40, "", "A"},
          {41, "Nr #"},
          {51, "IGNOR.EINH"},
      }).Then(Sequence("A200", {
          {0, "SEQ", " 1"}, {6, "", "FLA-Z"}, {8, "PTN"}, {17, "X"}, {27, "Y"}, {37, "Z"},
          {47, "C"}, {57, "RICHT."}, {67, "R"}, {77, "D/L"}, {87, "K"}, {97, "RICHT."},
      })),

      Unit("0B00", "EINH-ENDE"),

      Unit("1000", "ROU AUS").Then(Sequence("B800", {
          {0, "SEQ", " 1"}, {8, "FIG"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"},
          {77, "RADIUS"},
      })),

      Unit("1100", "WERKST.M").Add({{17, "KOR"}}).Add(tool_to_correct).Add({
          {49,  "KOMP.DAT"},
          {61,  "SNS-WKZ", "TASTER"},
          {71,  "",        "AUS 45."},
          {84,  "",        "A"},
          {85,  "Nr # INTERVAL"},
          {100, "AUSGAB"},
      }).Then(Sequence("B900", {
          {0, "SEQ", " 1"}, {6, "", "AUSSEN X"}, {8, "PTN"}, {17, "SPT-X"}, {27, "SPT-Y"},
          {37, "SPT-Z"}, {47, "SPT-C"}, {57, "EPT-X"}, {67, "EPT-Y"}, {77, "EPT-Z"}, {87, "TOL-1"},
          {97, "TOL-2"}, {107, "B"}, {117, "RICH"},
      })),

      Unit("1200", "TRS").Add({
          {17, "KOPF"}, {27, "SPDL"}, {37, "DRUCK"}, {47, "FUTTER"}, {57, "W1"}, {67, "W2"},
          {77, "Z-KOR"}, {87, "C1"}, {97, "C2"}, {107, "C-KOR"},
      }),

      Unit("1300", "SEP").Add({{17, "TYP"}, {27, "KOPF"}, {37, "SPDL"}}),

      Unit("1400", "WERKZ.M").Add({{17, "KOR", "JA"}}).Add(tool_to_correct).Add({
          {85,  "Nr # INTERVAL"},
          {100, "AUSGABE"},
      }).Then(Sequence("BA00", {
          {0, "SEQ", " 1"}, {6, "", "TOOL EYE #1"}, {8, "PTN"}, {54, "LAENGE/X"}, {74, "EXAKT/Z"},
          {94, "MESS.", "0"},
      })),
  };
}
// clang-format on

}  // namespace qvr::blocks::zevoro_d
