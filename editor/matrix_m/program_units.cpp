// The units that shape the program rather than the part: head, work origin, end, sub-program, G and
// M codes, measuring, pallet change and indexing.

#include "editor/common/rebuilds.h"
#include "editor/matrix_m/tables.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_m {
namespace {

using namespace keyword;

constexpr Column kWorkpieceMode = {44, 16};
constexpr Column kReturnPoint = {47, 10};

// clang-format off
// The common unit: the material, and how several workpieces lie on the table.
LineDialog DLG_01Ein() {
  constexpr Text kModes[] = {kModeOff, kMode5By2, kModeOffset};
  return LineDialog(11010, Text(1401), {405, 70})
      //     key    column          id     caption
      .Edit( Wert1, {6, 11},        21107, Caption(21100), Opens(Opens::kMaterialList))  // MAT.
      .Edit( Wert2, {17, 14},       21108, Caption(21101))                               // AUSG PK Z
      .Combo(Wert3, {31, 13},       21109, Caption(21102), kSwitch)                      // ATC MODE
      .Combo(Wert4, kWorkpieceMode, 21110, Caption(21103), kModes, Width(60))            // MEHRERE MODE
      .Edit( Wert5, {60, 13},       21111, Caption(21104), Width(60))                    // MEHRERE ART
      .Edit( Wert6, {73, 10},       21112, Caption(21105))                               // ABST. X
      .Edit( Wert7, {83, 10},       21113, Caption(21106))                               // ABST. Y
      .WithoutTab()
      .OnChoice(Wert4,   {Wert5, Wert6, Wert7},
          {{{kMode5By2}, {"",    "",    ""}},
           {kOtherwise,  {"*",   "*",   "*"}}});
}

// AGP: the work origin, either one that the control has stored or by its coordinates.
LineDialog DLG_02Ein() {
  constexpr Text kStoredOrigins[] = {"", "G54", "G55", "G56", "G57", "G58", "G59"};
  return LineDialog(11012, Text(1403), {475, 70})
      .Fixed(       kNameColumn, kIdByKey, Caption())
      .Edit( Wert2, {17, 10},    kIdByKey, Caption())                  // Nr.
      .Combo(Wert3, {27, 10},    kIdByKey, Caption(), kStoredOrigins)  // ZUS WKZ
      .Edit( Wert4, {37, 10},    kIdByKey, Caption())                  // X
      .Edit( Wert5, {47, 10},    kIdByKey, Caption())                  // Y
      .Edit( Wert6, {57, 10},    kIdByKey, Caption())                  // th
      .Edit( Wert7, {67, 10},    kIdByKey, Caption())                  // Z
      .Edit( Wert8, {77, 10},    kIdByKey, Caption())                  // C
      .Edit( Wert9, {87, 10},    kIdByKey, Caption())                  // A
      .OnChoice(Wert3,  {Wert4, Wert5, Wert6, Wert7, Wert8, Wert9},
          {{{""},       {"",    "",    "",    "",    "",    ""}},
           {kOtherwise, {"*",   "*",   "*",   "*",   "*",   "*"}}});
}

// KORREKT: a shift of the work origin.
LineDialog DLG_03Ein() {
  return LineDialog(11013, Text(1404), {275, 70})
      .Fixed(      kNameColumn, kIdByKey, Caption())
      .Edit(Wert2, {17, 10},    kIdByKey, Caption())   // U(X)
      .Edit(Wert3, {27, 10},    kIdByKey, Caption())   // V(Y)
      .Edit(Wert4, {37, 10},    kIdByKey, Caption())   // D(th)
      .Edit(Wert5, {47, 10},    kIdByKey, Caption());  // W(Z)
}

// ENDE
LineDialog DLG_04Ein() {
  constexpr Text kReturnPoints[] = {kToolChangePoint, kZeroPoint, kFixedPoint, kArbitraryPoint};
  return LineDialog(11014, Text(1405), {420, 70})
      .Fixed(       kNameColumn,  kIdByKey, Caption())
      .Combo(Wert2, {17, 10},     kIdByKey, Caption(), kSwitch)                      // KONT.
      .Combo(Wert3, {27, 10},     kIdByKey, Caption(), kSwitch)                      // NUMMER
      .Combo(Wert4, {37, 10},     kIdByKey, Caption(), {"0", "1", "2"})              // ATC
      .Combo(Wert5, kReturnPoint, kIdByKey, Caption(), kReturnPoints, Width(50))     // FESTE POS
      .Edit( Wert6, {57, 20},     kIdByKey, Caption(kIdByKey, {57, 10}), Width(85))  // TEIL Nr.
      .Combo(Wert7, {77, 10},     kIdByKey, Caption(), kSwitch)                      // AUSF.
      .OnChoice(Wert2,  {Wert4, Wert6, Wert7},
          {{{"1"},      {"*",   "*",   "*"}},
           {kOtherwise, {"",    "",    ""}}});
}

// UNTER PR
LineDialog DLG_05Ein() {
  return matrix_t::DLG_05Ein()
      .Named(11016, Text(1407))
      .CaptionIds({21500, 21501, 21502})
      .ValueIds(  {21503, 21504, 21505})
      .Amend(Wert3, Column{37, 10})  // ANZAHL
      .AllFieldsTake(kDecimal);
}

// A unit that names the tool of its sequences. The columns follow from that of the tool's name.
LineDialog UnitWithTool(int id, Text title, int width, Column tool, Text list_label) {
  const size_t size = tool.end();
  return LineDialog(id, title, {width, 85})
      .Fixed(              {6, 9},          kIdByKey, Caption())
      .ReadOnly(kToolName, tool,            5001,     Caption(5101))  // WKZ
      .Edit(Wert3,         {size, 9},       kIdByKey, Caption())      // NOM-D
      .Edit(Wert4,         {size + 9, 1},   kIdByKey, kNoCaption)     // suffix
      .Edit(Wert5,         {size + 10, 10}, kIdByKey, Caption())      // Nr.
      .ToolList(kToolList, 22232, list_label, {kToolName, Wert3, Wert4}, kKeepsEnabling, Width(170))
      .OnChoice(kToolList, [](Form& form) { form.ClearAfter(Wert4); });
}

// KONVENT: a tool for the G codes that follow.
LineDialog DLG_06Ein() {
  return UnitWithTool(11018, Text(1409), 250, {15, 11}, Text(1482))
      .Amend(Wert3, Opens(Opens::kThreadDialog, Is(kToolName, {kTap})));
}

// M CODE
LineDialog DLG_07Ein() {
  return matrix_t::DLG_07Ein()
      .Named(11020, Text(1411))
      .CaptionIds({21700, 21701, 21702, 21703, 21704, 21705, 21706, 21707, 21708, 21709, 21710, 21711, 21712, 21713})
      .ValueIds(  {21714, 21715, 21716, 21717, 21718, 21719, 21720, 21721, 21722, 21723, 21724, 21725, 21726, 21727})
      .Amend(kUnitName, kNameColumn)
      .Amend(Wert2, Column{17, 4});  // NR.
}

// MMS: a touch sensor for the measurements that follow.
LineDialog DLG_08Ein() {
  return UnitWithTool(11021, Text(1412), 300, {15, 16}, "WKZ-Liste")
      .Combo(Wert6, {51, 10}, kIdByKey, Caption(), kSwitch);  // IGNOR.EINH
}

// PAL-WECH
LineDialog DLG_0AEin() {
  return LineDialog(11023, Text(1414), {125, 70})
      .Fixed(      kNameColumn, kIdByKey, Caption())
      .Edit(Wert2, {17, 8},     kIdByKey, Caption(kIdByKey, {17, 10}))  // PALETTEN NR.
      .AllFieldsTake(kInteger);
}

// INDEXIER. An HCN machine turns its table and a VRX its C and A axes; only the "*" in the fields
// of the other kind tell which one the line is for.
LineDialog DLG_0CEin() {
  constexpr Text kDirections[] = {kIndexRight, kIndexLeft, kIndexShortest};
  return LineDialog(11024, Text(1415), {425, 70})
      .Fixed(       kNameColumn, kIdByKey, Caption())
      .Edit( Wert2, {17, 12},    kIdByKey, Caption())               // X-DREHPOS.
      .Edit( Wert3, {29, 12},    kIdByKey, Caption())               // Y-DREHPOS.
      .Edit( Wert4, {41, 12},    kIdByKey, Caption())               // Z-DREHPOS.
      .Edit( Wert5, {53, 12},    kIdByKey, Caption())               // C
      .Edit( Wert6, {65, 12},    kIdByKey, Caption())               // A
      .Edit( Wert7, {77, 12},    kIdByKey, Caption())               // TISCH
      .Combo(Wert8, {89, 12},    kIdByKey, Caption(), kDirections)  // RICHTLOG
      .Radios(kMarker, {}, {{kFirstRadio, "HCN", "HCN"}, {kSecondRadio, "VRX", "VRX"}})
      .OnOpen([](Form& form) {
        form.Set(kMarker, form[Wert7] == kStar || form[Wert8] == kStar ? "VRX" : "HCN");
      })
      .OnChoice(kMarker, {Wert5, Wert6, Wert7, Wert8},
          {{{"HCN"},     {"*",   "*",   "",    kIndexRight}},
           {{"VRX"},     {"",    "",    "*",   "*"}}});
}

}  // namespace

LineTypes ProgramUnits() {
  return {
      {"0100", DLG_01Ein, SequencesIf(kWorkpieceMode, kModeOffset)},
      {"0200", DLG_02Ein},
      {"0300", DLG_03Ein},
      {"0400", DLG_04Ein, SequencesIf(kReturnPoint, kArbitraryPoint)},
      {"0500", DLG_05Ein},
      {"0600", DLG_06Ein},
      {"0700", DLG_07Ein},
      {"0800", DLG_08Ein},
      {"0A00", DLG_0AEin},
      {"0C00", DLG_0CEin},
  };
}
// clang-format on

}  // namespace qvr::editor::matrix_m
