// The contours of the blank and of the turning units: those of the Matrix T, where only
// coordinates take a sign.

#include "editor/matrix_t/turning_shapes.h"

#include "editor/640mt/tables.h"

namespace qvr::editor::mt640 {
namespace {

// The dialog comes in by value, so Amend changes this copy in place and its result can be dropped.
// Fields whose keys are not named keep the sign rule they had.
LineDialog Unsigned(LineDialog dialog, List<FieldKey> keys) {
  for (const FieldKey key : keys) dialog.Amend(key, kUnsigned);
  return dialog;
}

LineDialog DLG_02Ein() { return matrix_t::DLG_10Ein(); }
LineDialog DLG_02Seq() { return matrix_t::DLG_10Seq(); }

// WEL and KOP
LineDialog DLG_50Seq() {
  return Unsigned(matrix_t::DLG_30Frm(), {Wert3, Wert9, Wert10}).Amend(Wert1, Column{8, 3});
}

// FAS
LineDialog DLG_51Seq() {
  // Ids are dealt out in field order, so this list depends on the order of the fields in the
  // Matrix T's dialog. There are eight for values but six for captions, since a field may go
  // without a caption.
  return Unsigned(matrix_t::DLG_32Frm(), {Wert9})
      .Named(11013, Text(1579))
      .ValueIds({6156, 6158, 6160, 6162, 6163, 6165, 6166, 6168})
      .CaptionIds({6155, 6157, 6159, 6161, 6164, 6167})
      .HintBox(6169, 175);
}

// SCH
LineDialog DLG_52Seq() {
  return matrix_t::DLG_33Frm()
      .Named(11015, Text(1581))
      .ValueIds({6188, 6191, 6193, 6195, 6196, 6198})
      .CaptionIds({6187, 6190, 6192, 6194, 6197})
      .HintBox(6189, 165);
}

// GEW
LineDialog DLG_53Seq() {
  return matrix_t::DLG_34Frm()
      .Named(11017, Text(1583))
      .Sized({225, 85})
      .ValueIds({6224, 6227, 6229, 6231})
      .CaptionIds({6223, 6226, 6228, 6230})
      .HintBox(6225, 90, 45);
}

// EST
LineDialog DLG_54Seq() {
  // The spacing and size values lose their sign first; the new ids then replace the Matrix T's one
  // by one, eleven for values and eight for captions.
  return Unsigned(matrix_t::DLG_35Frm(), {Wert3, Wert9, Wert10, Wert12})
      .Named(11019, Text(1585))
      .ValueIds({6256, 6258, 6261, 6263, 6265, 6267, 6268, 6270, 6272, 6273, 6275})
      .CaptionIds({6257, 6260, 6262, 6264, 6266, 6269, 6271, 6274})
      .HintBox(6259, 175);
}

// T-BOH and T-GBO
LineDialog DLG_55Seq() {
  return matrix_t::DLG_36Frm()
      .Named(11021, Text(1587))
      .Sized({125, 85})
      .ValueIds({6297, 6299})
      .CaptionIds({6296, 6298})
      .HintBox(6300, 90, 45)
      .ButtonsAt(10);
}

}  // namespace

LineTypes TurningShapes() {
  // The blank has a unit line, 0200, and a sequence, 4000. The others are sequences, and 5000 and
  // 5500 each serve two kinds of unit.
  return {
      {"0200", DLG_02Ein}, {"4000", DLG_02Seq}, {"5000", DLG_50Seq}, {"5100", DLG_51Seq},
      {"5200", DLG_52Seq}, {"5300", DLG_53Seq}, {"5400", DLG_54Seq}, {"5500", DLG_55Seq},
  };
}

}  // namespace qvr::editor::mt640
