// The sequences of the MES unit, one dialog for each measuring type.

#include "editor/640mt/tables.h"

namespace qvr::editor::mt640 {
namespace {

// clang-format off
// BEI: a diameter.
LineDialog DLG_41Seq() {
  return LineDialog(11003, Text(1594), {275, 85})
      //     key    column     id    caption
      .Edit( Wert1, {17, 10},  3174, Caption(6000), Hint(1485))                       // SPT-X
      .Edit( Wert2, {37, 10},  6002, Caption(6001), Hint(1488))                       // SPT-Z
      .Edit( Wert3, {87, 10},  6004, Caption(6003), Hint(1663))                       // TOL-1
      .Edit( Wert4, {97, 10},  6006, Caption(6005), Hint(1664))                       // TOL-2
      .Combo(Wert5, {107, 10}, 6008, Caption(6007), {"0", "1"}, kSorted, Hint(1665))  // B
      .HintBox(6009, 163, 45);
}

// ABS, EST, BRT and VER: the distance between two points.
LineDialog DLG_42Seq() {
  return LineDialog(11004, Text(1595), {375, 70})
      .Edit( Wert1, {17, 10},  6012, Caption(6011), Hint(1666, "X", "1"))             // SPT-X
      .Edit( Wert2, {37, 10},  6014, Caption(6013), Hint(1666, "Z", "1"))             // SPT-Z
      .Edit( Wert3, {57, 10},  6016, Caption(6015), Hint(1666, "X", "2"))             // EPT-X
      .Edit( Wert4, {77, 10},  6018, Caption(6017), Hint(1666, "Z", "2"))             // EPT-Z
      .Edit( Wert5, {87, 10},  6023, Caption(6019), Hint(1663))                       // TOL-1
      .Edit( Wert6, {97, 10},  6024, Caption(6020), Hint(1664))                       // TOL-2
      .Combo(Wert7, {107, 10}, 6022, Caption(6021), {"0", "1"}, kSorted, Hint(1667))  // B
      .HintBox(6025, 163);
}

// WER: a tool, by the tool eye.
LineDialog DLG_43Seq() {
  return LineDialog(11005, Text(1596), {175, 85})
      .Edit( Wert1, {87, 10},  6027, Caption(6026), Hint(1668, " X"))                 // TOL-X
      .Edit( Wert2, {97, 10},  6030, Caption(6029), Hint(1668, " Z"))                 // TOL-Z
      .Combo(Wert3, {107, 10}, 6032, Caption(6031), {"0", "1"}, kSorted, Hint(1669))  // WKZ.EINS
      .HintBox(6028, 145, 45);
}

// EXT: a section that an external gauge measures.
LineDialog DLG_44Seq() {
  return LineDialog(11006, Text(1597), {225, 85})
      .Edit(Wert1, {17, 10}, 6034, Caption(6033), kInteger, Hint(1670))  // MES-PT.
      .Edit(Wert2, {37, 10}, 6037, Caption(6036), Hint(1671))            // SOLL DATEN
      .Edit(Wert3, {87, 10}, 6039, Caption(6038), Hint(1663))            // TOL-1
      .Edit(Wert4, {97, 10}, 6041, Caption(6040), Hint(1664))            // TOL-2
      .HintBox(6035, 163, 45);
}

// ZKO: the Z offset.
LineDialog DLG_45Seq() {
  return LineDialog(11007, Text(1598), {325, 70})
      .Edit(Wert1, {17, 10}, 6043, Caption(6042), Hint(1485))       // SPT-X
      .Edit(Wert2, {37, 10}, 6045, Caption(6044), Hint(1488))       // SPT-Z
      .Edit(Wert3, {57, 10}, 6047, Caption(6046), Hint(1672))       // SOLL-Z
      .Edit(Wert4, {77, 10}, 6049, Caption(6048), Hint(1673, "Z"))  // Z-KOR.
      .Edit(Wert5, {87, 10}, 6051, Caption(6050), Hint(1674))       // FESTE.
      .Edit(Wert6, {97, 10}, 6053, Caption(6052), Hint(1675))       // BEWG
      .HintBox(6054, 163);
}

// CKO: the C offset.
LineDialog DLG_46Seq() {
  return LineDialog(11008, Text(1599), {425, 70})
      .Edit( Wert1, {17, 10}, 6056, Caption(6055), Hint(1485))                           // SPT-X
      .Edit( Wert2, {37, 10}, 6059, Caption(6058), Hint(1488))                           // SPT-Z
      .Edit( Wert3, {47, 10}, 6061, Caption(6060), Hint(1496))                           // SPT-C
      .Edit( Wert4, {57, 10}, 6063, Caption(6062), Hint(1676))                           // MES-BRT
      .Edit( Wert5, {67, 10}, 6065, Caption(6064), Hint(1673, "C"))                      // C-KOR
      .Combo(Wert6, {77, 10}, 6071, Caption(6066), {"REC", "LNK"}, kSorted, Hint(1677))  // RICHT
      .Edit( Wert7, {87, 10}, 6067, Caption(6069), Hint(1674))                           // FESTE.
      .Edit( Wert8, {97, 10}, 6068, Caption(6070), Hint(1678))                           // BEWG
      .HintBox(6057, 163);
}
// clang-format on

}  // namespace

LineTypes MeasuringSequences() {
  return {
      {"4100", DLG_41Seq}, {"4200", DLG_42Seq}, {"4300", DLG_43Seq},
      {"4400", DLG_44Seq}, {"4500", DLG_45Seq}, {"4600", DLG_46Seq},
  };
}

}  // namespace qvr::editor::mt640
