// The shape lines of the point units: where the holes lie, in each of the four planes.

#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {
namespace {

// Builds the dialogs for the lines that place holes, and PointPatterns registers them under their
// line codes. Pattern lays down the title, the type choice in Wert1 and the hint box; the Add
// functions then append fields to that same dialog and return it, so calls can be chained. ZC and
// XC go through RoundPattern, ZY and XY through FlatPattern. The order inside a builder matters:
// fields first, then control ids handed out by position, then the tab order, which reads those
// ids. Later fields depend on Wert1 through the OnChoice tables.
constexpr Text kSwitch[] = {"0", "1"};

LineDialog Pattern(int id, std::string_view plane, ui::Size size, ui::ControlId hint_box,
                   List<Text> types) {
  // No id is fixed here: the plane builders supply the numbers through CaptionIds and ValueIds
  // once their fields are in.
  return LineDialog(id, Text(1590, plane), size)
      .Combo(Wert1, {8, 8}, kIdByKey, Caption(), types, Hint(1535))  // PTN
      .HintBox(hint_box, 175);
}

void SetTabOrder(LineDialog& dialog, List<FieldKey> before_ok, List<FieldKey> after_cancel) {
  const auto ids = [&](List<FieldKey> keys) {
    std::vector<ui::ControlId> result;
    // Takes the id the field has at this moment, so this must run after ValueIds. Pass just keys
    // the dialog has: the ZY builder leaves out Wert2 and Wert4 for that reason.
    for (const FieldKey key : keys) result.push_back(dialog.FieldOf(key).id);
    return result;
  };
  dialog.FirstInTabOrder(ids(before_ok)).AfterCancel(ids(after_cancel));
}

// clang-format off
// The start point is given by radius and angle, unless an "x" or "y" stands before a value.
LineDialog& AddPolarStartPoint(LineDialog& dialog) {
  // The two prefix fields have no caption, so these five fields use up five numbers of a ValueIds
  // list but three of a CaptionIds list.
  return dialog
      .Combo(Wert2, {16, 1},  kIdByKey, kNoCaption, {" ", "x"}, Hint(1633))
      .Edit( Wert3, {17, 9},  kIdByKey, Caption(),              Hint(1643))   // SPT-R/x
      .Combo(Wert4, {26, 1},  kIdByKey, kNoCaption, {" ", "y"}, Hint(1634))
      .Edit( Wert5, {27, 10}, kIdByKey, Caption(),              Hint(1644))   // SPT-C/y
      .Edit( Wert6, {37, 10}, kIdByKey, Caption(),              Hint(1536));  // SPT-Z
}

// Where the C axis turns, the holes lie on an arc around it, or there is just one.
LineDialog RoundPattern(int id, std::string_view plane, ui::Size size, ui::ControlId hint_box) {
  // ButtonsAt turns the temporary dialog into something a LineDialog& can bind to. The result is
  // copied into the return value before the temporary dies, so this function has to return by
  // value.
  return AddPolarStartPoint(Pattern(id, plane, size, hint_box, {"PKT", "BOG"}).ButtonsAt(197));
}

LineDialog& AddArcFields(LineDialog& dialog, FieldKey count, size_t column) {
  // Only the count's key is passed in; the other three follow it. From Wert8 and column 57 this
  // gives Wert9 at 67, Wert10 at 77 and Wert11 at 82.
  const FieldKey angle = KeyAfter(count), q = KeyAfter(angle), r = KeyAfter(q);
  return dialog
      .Edit( count, {column, 10},      kIdByKey, Caption(),                   Hint(1649))  // Nr.
      .Edit( angle, {column + 10, 10}, kIdByKey, Caption(),                   Hint(1650))  // WINKL
      .Combo(q,     {column + 20, 5},  kIdByKey, Caption(), kSwitch, kNarrow, Hint(1544))  // Q
      .Combo(r,     {column + 25, 5},  kIdByKey, Caption(), kSwitch, kNarrow, Hint(1545))  // R
      .OnChoice(Wert1,  {count, angle, q,   r},
          {{{"PKT"},    {"*",   "*",   "*", "1"}},
           {kOtherwise, {"",    "",    "1", "1"}}});
}

}  // namespace

LineDialog FlatPattern(int id, std::string_view plane, ui::Size size, ui::ControlId hint_box) {
  return Pattern(id, plane, size, hint_box, {"PKT", "LNE", "RTW", "GIT", "BOG"});
}

LineDialog& AddPatternFields(LineDialog& dialog, size_t column, std::string_view axis) {
  static constexpr Text kSingle[] = {"PKT"}, kLine[] = {"LNE"}, kGrids[] = {"RTW", "GIT"}, kArc[] = {"BOG"};
  // These conditions choose the hints and mirror the table below: a type has a hint of its own in
  // just those fields where its row holds something other than "*". WINKL, for example, has hints
  // for LNE and BOG.
  const Is point(Wert1, kSingle), line(Wert1, kLine), grid(Wert1, kGrids), arc(Wert1, kArc);
  // With column 47 the fields start at 47, 57, 67, 72, 77, 82, 92, 97 and 102, where the ZY and XY
  // headers of shape_groups.cpp put their names. Move both together.
  return dialog
      .Edit( Wert7,  {column, 10},      kIdByKey, Caption(),                                // CX/PX or CZ/PZ
             Hint(1540, " ").If(line), Hint(1540, axis).If(grid), Hint(1651, axis).If(arc))
      .Edit( Wert8,  {column + 10, 10}, kIdByKey, Caption(),                                // CY/PY
             Hint(1540, " Y").If(grid), Hint(1651, " Y").If(arc))
      .Combo(Wert9,  {column + 20, 5},  kIdByKey, Caption(), kSwitch, kNarrow, Hint(1652))  // F
      .Edit( Wert10, {column + 25, 5},  kIdByKey, Caption(), kNarrow,                       // M
             Hint(1649).If(line), Hint(1542, axis).If(grid), Hint(1649).If(arc))
      .Edit( Wert11, {column + 30, 5},  kIdByKey, Caption(), kNarrow, Hint(1542, " Y"))     // N
      .Edit( Wert12, {column + 35, 10}, kIdByKey, Caption(),                                // WINKL
             Hint(1636).If(line), Hint(1650).If(arc))
      .Combo(Wert13, {column + 45, 5},  kIdByKey, Caption(), kSwitch, kNarrow,              // P
             Hint(1653).If(point), Hint(1543).If(grid))
      .Combo(Wert14, {column + 50, 5},  kIdByKey, Caption(), kSwitch, kNarrow, Hint(1544))  // Q
      .Combo(Wert15, {column + 55, 5},  kIdByKey, Caption(), kSwitch, kNarrow, Hint(1545))  // R
      .OnChoice(Wert1, {Wert7, Wert8, Wert9, Wert10, Wert11, Wert12, Wert13, Wert14, Wert15},
          {{kSingle,   {"*",   "*",   "*",   "*",    "*",    "*",    "0",    "*",    "1"}},
           {kLine,     {"",    "*",   "*",   "",     "*",    "",     "*",    "0",    "1"}},
           {kGrids,    {"",    "",    "0",   "",     "",     "*",    "0",    "0",    "1"}},
           {kArc,      {"",    "",    "*",   "",     "*",    "",     "*",    "0",    "1"}}});
}

LineDialog DLG_PktZCFrm() {
  LineDialog dialog = RoundPattern(11308, "ZC", {475, 70}, 3955);
  dialog.Edit(Wert7, {47, 10}, kIdByKey, Caption(), Hint(1538));  // SPT-Y
  // SPT-Y has taken Wert7 and column 47, so the arc starts one key and ten columns later than in
  // the XC plane.
  AddArcFields(dialog, Wert8, 57)
      .CaptionIds({3935,       3938,       3941, 3943, 3945, 3947, 3949, 3951, 3953})
      .ValueIds(  {3936, 3937, 3939, 3940, 3942, 3944, 3946, 3948, 3950, 3952, 3954});
  // The two lists together name all eleven fields once. A field added above needs a place here
  // too.
  SetTabOrder(dialog, {Wert1, Wert2, Wert3, Wert5, Wert6, Wert7, Wert8, Wert4, Wert9}, {Wert10, Wert11});
  return dialog;
}

LineDialog DLG_PktXCFrm() {
  LineDialog dialog = RoundPattern(11309, "XC", {425, 70}, 3974);
  AddArcFields(dialog, Wert7, 47)
      .CaptionIds({3956,       3959,       3962, 3964, 3966, 3968, 3970, 3972})
      .ValueIds(  {3957, 3958, 3960, 3961, 3963, 3965, 3967, 3969, 3971, 3973});
  SetTabOrder(dialog, {Wert1, Wert2, Wert3, Wert5, Wert6, Wert7, Wert8, Wert4}, {Wert9, Wert10});
  return dialog;
}

LineDialog DLG_PktZYFrm() {
  // Wert2 and Wert4 stay unused, as this start point has no prefixes. The remaining keys and
  // columns match the polar layout, so AddPatternFields can begin at Wert7 and 47 in both flat
  // planes.
  LineDialog dialog = FlatPattern(11311, "ZY", {525, 70}, 3998)
      .Edit(Wert3, {17, 9},  kIdByKey, Caption(), Hint(1536))   // SPT-Z
      .Edit(Wert5, {27, 10}, kIdByKey, Caption(), Hint(1538))   // SPT-Y
      .Edit(Wert6, {37, 10}, kIdByKey, Caption(), Hint(1654));  // SPT-R
  AddPatternFields(dialog, 47, " Z")
      .CaptionIds({3996, 3999, 4001, 4003, 4005, 4007, 4009, 4011, 4013, 4015, 4017, 4019, 4021})
      .ValueIds(  {3997, 4000, 4002, 4004, 4006, 4008, 4010, 4012, 4014, 4016, 4018, 4020, 4022})
      .ButtonsAt(235);
  SetTabOrder(dialog, {Wert1, Wert3, Wert5, Wert6, Wert7, Wert8, Wert12},
              {Wert13, Wert14, Wert10, Wert9, Wert11, Wert15});
  return dialog;
}

LineDialog DLG_PktXYFrm() {
  LineDialog dialog = FlatPattern(11310, "XY", {575, 70}, 3995);
  // Fifteen fields, two of them without a caption, hence fifteen value ids and thirteen caption
  // ids.
  AddPatternFields(AddPolarStartPoint(dialog), 47, " X")
      .CaptionIds({3975,       3978,       3981, 3983, 3985, 3987, 3956, 3957, 3958, 3989, 3991, 3993, 3962})
      .ValueIds(  {3976, 3977, 3979, 3980, 3982, 3984, 3986, 3988, 3960, 3959, 3961, 3990, 3992, 3994, 3963})
      .ButtonsAt(235);
  SetTabOrder(dialog, {Wert1, Wert2, Wert3, Wert5, Wert6, Wert7, Wert8, Wert4, Wert12},
              {Wert13, Wert14, Wert10, Wert9, Wert11, Wert15});
  return dialog;
}
// clang-format on

LineTypes PointPatterns() {
  // RebuildPointShapeLines names the same four codes for new lines, so a code has to change in
  // both places.
  return {{"B802", DLG_PktZCFrm},
          {"B902", DLG_PktXCFrm},
          {"BA02", DLG_PktZYFrm},
          {"BB02", DLG_PktXYFrm}};
}

}  // namespace qvr::editor::matrix_t
