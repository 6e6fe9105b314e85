// The shape lines of the line and face units: a fixed shape, which is a circle or a rectangle, or
// one element of an arbitrary shape.

#include "editor/common/machining_rules.h"
#include "editor/matrix_t/tables.h"

namespace qvr::editor::matrix_t {
namespace {

// clang-format off
// What both kinds begin with. The values of one type mean nothing to another, so a choice of the
// type starts the line afresh.
LineDialog Contour(int id, Text title, ui::Size size, const ContourPlane& plane, Column type, List<Text> types) {
  // Taken out of the plane first because the choice handler below keeps its own copy and runs
  // after this call has returned. kNoField means that the plane uses both corrections.
  const FieldKey unused = plane.unused_correction;
  LineDialog dialog(id, title, size);
  // Both kinds share these three keys, which end at column 35, so the builders go on from Wert4 at
  // column 36. The ids are left to kIdByKey here; each DLG_ function supplies the real ones
  // through ValueIds and CaptionIds.
  dialog
      .Combo(Wert1, type,     kIdByKey, Caption(), types, kIgnoresStar, Hint(1535))  // PTN
      .Edit( Wert2, {17, 10}, kIdByKey, Caption(),                      Hint(1631))  // Z-KOR
      .Edit( Wert3, {27, 9},  kIdByKey, Caption(),                      Hint(1632))  // R-KOR
      .OnChoice(Wert1, [unused](Form& form) {
        // The order matters: ClearAfter empties the fields behind Wert1, the unused correction
        // among them, so a star set before it would be lost.
        form.ClearAfter(Wert1);
        if (unused != kNoField) form.Star({unused});
      });
  // The field is locked but not removed, so it keeps its column and its place in the id lists.
  if (unused != kNoField) dialog.Amend(unused, kAlwaysDisabled);
  return dialog;
}

// Takes four keys, of which the first and third are those of the "x" and "y" in a polar plane.
void AddPoint(LineDialog& dialog, const ContourPlane& plane, FieldKey key, size_t column) {
  // The four keys are consecutive. From Wert4 they are Wert4 for "x", Wert5 for the first value,
  // Wert6 for "y" and Wert7 for the second value, and the callers count on this when they amend
  // Wert5 and Wert7.
  const FieldKey x = key, first = KeyAfter(x), y = KeyAfter(first), second = KeyAfter(y);
  // A point fills 1 + 9 + 1 + 9 = 20 columns: from 36 its fields begin at 36, 37, 46 and 47, and
  // the next point can begin at 56.
  dialog
      .Combo(x,      {column, 1},      kIdByKey, kNoCaption, {"", "x"}, kIgnoresStar, Hint(1633))
      .Edit( first,  {column + 1, 9},  kIdByKey, Caption())
      .Combo(y,      {column + 10, 1}, kIdByKey, kNoCaption, {"", "y"}, kIgnoresStar, Hint(1634))
      .Edit( second, {column + 11, 9}, kIdByKey, Caption());
  // Removing the letters afterwards leaves the values' keys and columns alone, so the first value
  // is Wert5 at column 37 in either sort of plane.
  if (!plane.is_polar) dialog.Without({x, y});
}

// A chamfer or a rounding, and its size.
void AddCorner(LineDialog& dialog, FieldKey letter, size_t column, std::string_view number) {
  // The size must be the key right after the letter; FixedShape steps over the same pair to find
  // its next corner.
  const FieldKey size = KeyAfter(letter);
  dialog
      .Combo(letter, {column, 1},     kIdByKey, kNoCaption, {"C", "R"}, Hint(1553))
      .Edit( size,   {column + 1, 9}, kIdByKey, Caption(),              Hint(1554, number))
      .BeforeWriting(RoundsByDefault(letter, size))
      .BeforeWriting([=](Form& form) {
        // A letter without a size describes no corner, so it is not written on its own.
        if (form[size].empty()) form.Clear({letter});
      });
}

LineDialog DLG_FesZCFrm() {
  // Ids go to the fields in order. Of Wert1 to Wert19 this plane lacks the four "x" and "y"
  // letters, which leaves fifteen value ids; the four corner letters have no caption, which leaves
  // eleven caption ids.
  return FixedShape(11312, kPlaneZC, 4, 24526)
      .CaptionIds({24500, 24501, 24502, 24503, 24504, 24528, 24530,        24506,        24508,        24510,        24512})
      .ValueIds(  {24513, 24514, 24515, 24516, 24517, 24527, 24529, 24518, 24519, 24520, 24521, 24522, 24523, 24524, 24525});
}

LineDialog DLG_FesXCFrm() {
  // Nineteen value ids, because this plane keeps the letters of both points: 24531 to 24534 go to
  // Wert4, Wert6, Wert8 and Wert10. The captions stay at eleven, as those letters have none.
  return FixedShape(11314, kPlaneXC, 4, 4052)
      .CaptionIds({4050, 4053, 4055,        4057,        4059,        4061,        4063,
                         4066,       4069,       4072,       4075})
      .ValueIds(  {4051, 4054, 4056, 24531, 4058, 24532, 4060, 24533, 4062, 24534, 4064,
                   4065, 4067, 4068, 4070, 4071, 4073, 4074, 4076});
}

LineDialog DLG_FesZYFrm() {
  return FixedShape(11313, kPlaneZY, 4, 4025)
      .CaptionIds({4023, 4026, 4028, 4030, 4032, 4034, 4036,       4039,       4042,       4045,       4048})
      .ValueIds(  {4024, 4027, 4029, 4031, 4033, 4035, 4037, 4038, 4040, 4041, 4043, 4044, 4046, 4047, 4049});
}

LineDialog DLG_FesXYFrm() {
  return FixedShape(11315, kPlaneXY, 4, 4079)
      .CaptionIds({4077, 4080, 4082,       4085,       4088,       4091,       4094,
                         4097,       4100,       4103,       4106})
      .ValueIds(  {4078, 4081, 4083, 4084, 4086, 4087, 4089, 4090, 4092, 4093, 4095,
                   4096, 4098, 4099, 4101, 4102, 4104, 4105, 4107});
}

LineDialog DLG_BelZCFrm() {
  // With one point and one corner the keys end at Wert16. Less "x" and "y" that makes fourteen
  // value ids, and twelve caption ids, since Wert12 and Wert15 have no caption.
  return ArbitraryShape(11316, kPlaneZC, 4110, 25423)
      .CaptionIds({4108, 4111, 4113, 4115, 4117, 4119, 4121, 4122, 4125,       4128, 4130,       4133})
      .ValueIds(  {4109, 4112, 4114, 4116, 4118, 4120, 4123, 4124, 4126, 4127, 4129, 4131, 4132, 4134});
}

LineDialog DLG_BelXCFrm() {
  // Two value ids more than in DLG_BelZCFrm, for the letters Wert4 and Wert6, but the same twelve
  // captions.
  return ArbitraryShape(11318, kPlaneXC, 4165, 4192)
      .CaptionIds({4163, 4166, 4168,       4171,       4174, 4176, 4178, 4180, 4182,       4185, 4187,       4190})
      .ValueIds(  {4164, 4167, 4169, 4170, 4172, 4173, 4175, 4177, 4179, 4181, 4183, 4184, 4186, 4188, 4189, 4191});
}

LineDialog DLG_BelZYFrm() {
  return ArbitraryShape(11317, kPlaneZY, 4137, 4162)
      .CaptionIds({4135, 4138, 4140, 4142, 4144, 4146, 4148, 4150, 4152,       4155, 4157,       4160})
      .ValueIds(  {4136, 4139, 4141, 4143, 4145, 4147, 4149, 4151, 4153, 4154, 4156, 4158, 4159, 4161});
}

LineDialog DLG_BelXYFrm() {
  return ArbitraryShape(11319, kPlaneXY, 4195, 4222)
      .CaptionIds({4193, 4196, 4198,       4201,       4204, 4206, 4208, 4210, 4212,       4215, 4217,       4220})
      .ValueIds(  {4194, 4197, 4199, 4200, 4202, 4203, 4205, 4207, 4209, 4211, 4213, 4214, 4216, 4218, 4219, 4221});
}

}  // namespace

// A circle has a centre and a radius, a rectangle two opposite corners.
LineDialog FixedShape(int id, const ContourPlane& plane, size_t corners, ui::ControlId hint_box) {
  // Static, so that nothing the dialog keeps of these arrays can dangle once the function has
  // returned.
  static constexpr Text kCircle[] = {"KRS"}, kRectangle[] = {"VIE"};
  static constexpr std::string_view kCornerNumbers[] = {" 1", " 2", " 3", " 4"};
  const Is circle(Wert1, kCircle), rectangle(Wert1, kRectangle);
  // Each corner adds 75 to the width: four of them give 775 in a polar plane and 675 in any other.
  const int width = (plane.is_polar ? 475 : 375) + 75 * static_cast<int>(corners);

  LineDialog dialog = Contour(id, Text(1591, plane.name), {width, 70}, plane, {8, 8}, {"KRS", "VIE"});
  AddPoint(dialog, plane, Wert4, 36);
  AddPoint(dialog, plane, Wert8, 56);
  // A circle has no use for the second value of the second point, so the list starts with Wert11.
  // It also seeds the loop, which takes the key after the last entry as the next corner's letter.
  std::vector<FieldKey> rectangle_only = {Wert11};
  for (size_t corner = 0; corner < corners; ++corner) {
    // Four corners get the letters Wert12, Wert14, Wert16 and Wert18 at columns 76, 86, 96 and
    // 106, and the list grows to Wert11 to Wert19. kCornerNumbers has four entries, so corners
    // must not be more than four.
    const FieldKey letter = KeyAfter(rectangle_only.back());
    AddCorner(dialog, letter, 76 + 10 * corner, kCornerNumbers[corner]);
    rectangle_only.insert(rectangle_only.end(), {letter, KeyAfter(letter)});
  }
  // The shapes share their fields, so the hints depend on the type: Wert9 is the radius of a
  // circle but a coordinate of a rectangle's opposite corner. Wert11 needs no condition, since the
  // last rule locks it for a circle. That rule holds its own copy of the list, which is local to
  // this call.
  return dialog
      .Amend(Wert5,  Hint(plane.first.centre).If(circle),  Hint(plane.first.start).If(rectangle))
      .Amend(Wert7,  Hint(plane.second.centre).If(circle), Hint(plane.second.start).If(rectangle))
      .Amend(Wert9,  Hint(1550).If(circle),                Hint(plane.first.diagonal).If(rectangle))
      .Amend(Wert11, Hint(plane.second.diagonal))
      .HintBox(hint_box, 160)
      .Always([rectangle_only](Form& form) { form.Disable(rectangle_only, form.Is(Wert1, kCircle)); });
}

// A line has an angle and a direction, an arc a radius and a centre.
LineDialog ArbitraryShape(int id, const ContourPlane& plane, ui::ControlId hint_box, ui::ControlId start_point_box) {
  static constexpr Text kLine[] = {"LINIE"}, kArcs[] = {"RECHTS", "LINKS"};
  const Is line(Wert1, kLine), arc(Wert1, kArcs);
  const int width = plane.is_polar ? 725 : 675;

  LineDialog dialog = Contour(id, Text(1592, plane.name), {width, 70}, plane, {7, 9}, {"LINIE", "RECHTS", "LINKS"});
  AddPoint(dialog, plane, Wert4, 36);
  // Wert8 to Wert10 are shared in the same way: angle and direction for a line, radius and centre
  // for either arc. Column 56 stays free, as the point ends at 55.
  dialog
      .Amend(Wert5, Hint(plane.first.value))
      .Amend(Wert7, Hint(plane.second.value))
      .Edit( Wert8,  {57, 9},  kIdByKey, Caption(), Hint(1636).If(line), Hint(1550).If(arc))  // R/th
      .Edit( Wert9,  {67, 9},  kIdByKey, Caption(),                                           // I
             Hint(plane.first.vector).If(line), Hint(plane.first.centre).If(arc))
      .Edit( Wert10, {77, 9},  kIdByKey, Caption(),                                           // J
             Hint(plane.second.vector).If(line), Hint(plane.second.centre).If(arc))
      .Combo(Wert11, {87, 9},  kIdByKey, Caption(), {"", "LI", "RE", "UN", "OB"}, Hint(1641));  // P
  // Takes Wert12 and Wert13 at columns 96 and 97, so the fields below go on from Wert14. The
  // number is blank because there is just one corner.
  AddCorner(dialog, Wert12, 96, " ");                                                         // CNR
  dialog
      .Edit( Wert14, {107, 9}, kIdByKey, Caption(),             Hint(1560))                   // R-VORS
      .Combo(Wert15, {116, 1}, kIdByKey, kNoCaption, {"", "v"}, Hint(1642))
      .Edit( Wert16, {117, 9}, kIdByKey, Caption(),             Hint(1562))                   // RT
      .HintBox(hint_box, 160);
  // The marker is placed from the right edge: at 640 in a polar plane and at 590 in any other.
  return AddStartPointBox(dialog, start_point_box, "Startpunkt").Amend(kMarker, At(width - 85), Width(53));
}

LineTypes Contours() {
  // The codes are written low byte first: C002 is 0x02C0 and CB02 is 0x02CB, the last number that
  // Describe counts as a shape. A code beyond that needs a wider range there.
  return {{"C002", DLG_FesZCFrm}, {"C102", DLG_FesXCFrm}, {"C202", DLG_FesZYFrm}, {"C302", DLG_FesXYFrm},
          {"C802", DLG_BelZCFrm}, {"C902", DLG_BelXCFrm}, {"CA02", DLG_BelZYFrm}, {"CB02", DLG_BelXYFrm}};
}
// clang-format on

}  // namespace qvr::editor::matrix_t
