// The units that cut nothing themselves, and the two that are programmed by hand.

#include "blocks/640t/units.h"

namespace qvr::blocks::t640 {
namespace {

// clang-format off
BlockTemplate Manual(std::string_view code, std::string_view name, std::string_view sequence_code,
                     std::string_view radius_title) {
  return Unit(code, name).Add({
      {17, "WECHSEL-PKT"}, {67, "GETRIEBE"}, {87, "WERKZEUG"},
  }).Then(Sequence(sequence_code, {
      {0, "SEQ", " 1"}, {8, "G"}, {20, "DATEN-1"}, {32, "DATEN-2"}, {44, "DATEN-3"},
      {56, radius_title}, {77, "UPM"}, {87, "VORSCHUB"}, {97, "M"}, {107, "KOR"},
  }));
}

}  // namespace

std::vector<BlockTemplate> GeneralUnits() {
  return {
      ProgramHead("0100").Add({
          {0,  "Enr.",       "0"},
          {6,  "",           "C45"},
          {8,  "MAT."},
          {18, "MAX-AD",     "20."},
          {28, "MIN-ID",     "1."},
          {38, "LAENGE",     "100."},
          {48, "DBRE",       "200"},
          {58, "SA-X",       "3."},
          {68, "SA-Z",       "4."},
          {78, "PLANAUF",    "2."},
          {88, "MBE",        "*"},
          {98, "FER-LAENGE", "*"},
      }),

      Unit("0200", "ROU AUS").Then(Sequence("4000", {
          {0, "SEQ", " 1"}, {8, "FIG"}, {27, "SPT-X"}, {37, "SPT-Z"}, {47, "EPT-X"}, {57, "EPT-Z"},
          {77, "RADIUS"},
      })),

      Unit("0300", "M CODE").Add({
          {21, "M1"}, {29, "M2"}, {37, "M3"}, {45, "M4"}, {59, "M5"}, {67, "M6"}, {75, "M7"},
          {83, "M8"}, {97, "M9"}, {105, "M10"}, {113, "M11"}, {121, "M12"},
      }),

      Unit("0400", "MES BEI").Add({
          {17, "ART",     "AUS"},
          {25, "KOR-WKZ", "12"},
          {29, "",        "A"},
          {61, "SNS-WKZ", "13"},
          {65, "",        "A"},
      }).Then(Sequence("4100", {
          {0, "SEQ", " 1"}, {17, "SPT-X"}, {37, "SPT-Z"}, {87, "TOL-1"}, {97, "TOL-2"}, {107, "B"},
      })),

      EndBlock("0500", "ENDE").Add({
          {17, "ZAEHLEN",   "0"},
          {27, "FESTE POS", "0"},
          {37, "TNr.",      "0"},
          {47, "KONTI.",    "0"},
          {57, "A.S.",      "0"},
          {67, "KORR.",     "0"},
      }),

      Unit("0800", "TRS").Add({
          {17, "EINST-Nr"}, {27, "KOPF"}, {37, "SPDL"}, {47, "DRUCK"}, {57, "FUTTER"},
      }),

      Unit("0900", "SEP").Add({{17, "TYP"}, {27, "KOPF"}, {37, "SPDL"}}),

      Unit("0B00", "UNTER PR").Add({{17, "TNr."}, {27, "A.S."}}),

      Manual("1800", "MNL", "5600", "RADIUS/VARIABLE"),
      Manual("2700", "FNL", "6300", "RADIUS"),
  };
}
// clang-format on

}  // namespace qvr::blocks::t640
