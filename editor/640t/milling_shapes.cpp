// The shape lines of the milling units. The unit's position decides which of their fields apply,
// also over what a line holds.

#include <algorithm>

#include "editor/640t/tables.h"

namespace qvr::editor::t640 {
namespace {

// The position of the block's milling unit.
class Position {
 public:
  explicit Position(const Block& block) {
    for (const Row& row : block.rows()) {
      const bool is_milling_unit = TypeRange{0x20, 0x26}.Has(row.type) || row.type == 0x28;
      if (is_milling_unit) text_ = ReadField(row.line, kPosition);
    }
  }

  std::string Surface() const { return SurfaceOf(text_); }

  // Case counts, for it is all that tells the positions with the Y axis from those without.
  bool IsOnCircumference() const { return IsOneOf({"AUS", "AUSi", "aus", "ausi"}); }
  bool UsesYAxis() const { return IsOneOf({"aus", "ausi", "pla", "plai"}); }

 private:
  bool IsOneOf(std::initializer_list<std::string_view> positions) const {
    return std::ranges::count(positions, text_) != 0;
  }

  std::string_view text_;
};

// The markers "x" and "y" make a point Cartesian, which it can only be on a face.
Rule MarkersAt(const Position& position) {
  return [on_circumference = position.IsOnCircumference()](Form& form) {
    form.IgnoreStar({Wert2, Wert4});
    form.Disable({Wert2, Wert4}, on_circumference);
    if (on_circumference) form.Clear({Wert2, Wert4});
  };
}

Rule ApplyOnlyIf(bool applies, List<FieldKey> fields) {
  return [applies, keys = fields.Copy()](Form& form) {
    applies ? form.Unstar(keys) : form.Star(keys);
  };
}

constexpr FieldKey kPatternFields[] = {Wert8, Wert9, Wert10, Wert11, Wert12};

void OfferFieldsOfPattern(Form& form) {
  form.Unstar(kPatternFields);
  if (form.Is(Wert1, {"KRE"})) return;
  form.Star({Wert9, Wert10, Wert11, Wert12});
  if (!form.Is(Wert1, {"LIN"})) form.Star({Wert8});
}

// clang-format off
// The holes of FBR, FGH, BRS and KRS. A pattern of them needs the Y axis.
LineDialog DLG_60Seq(const Block& block) {
  const Position position(block);
  return LineDialog(11030, Text(1606), {550, 70})
      //     key     column    id    caption
      .Combo(Wert1,  {8, 3},   6441, Caption(6440, {8, 8}), {"PKT", "KRE", "LIN"}, Hint(1535))  // FIG
      .Combo(Wert2,  {16, 1},  6442, kNoCaption, {" ", "x"}, Hint(1685))
      .Edit( Wert3,  {17, 9},  6444, Caption(6443, {17, 10}), Hint(1614, " R/x"))               // SPT-R/x
      .Combo(Wert4,  {26, 1},  6445, kNoCaption, {" ", "y"}, Hint(1685))
      .Edit( Wert5,  {27, 10}, 6447, Caption(6446), Hint(1614, " W/y"))                         // SPT-W/y
      .Edit( Wert6,  {37, 10}, 6449, Caption(6448), Hint(1614, " Z"))                           // SPT-Z
      .Edit( Wert7,  {47, 10}, 6451, Caption(6450), Hint(1614, " Y/C"))                         // SPT-Y/C
      .Edit( Wert8,  {57, 10}, 6453, Caption(6452), Hint(1686))                                 // CTR1/ABS
      .Edit( Wert9,  {67, 10}, 6454, Caption(6455), Hint(1687))                                 // CTR2
      .Edit( Wert10, {77, 10}, 6458, Caption(6456), kInteger, Hint(1688))                       // Nr
      .Edit( Wert11, {87, 10}, 6459, Caption(6457), Hint(1539, " "))                            // WINKL
      .Combo(Wert12, {97, 10}, 6461, Caption(6460), {"0", "1"}, kNarrow, Hint(1544))            // TYP
      .HintBox(6462, 175)
      .OnChoice(Wert1, [](Form& form) { form.Clear(kPatternFields); })
      .OnOpen(MarkersAt(position))
      .OnOpen(ApplyOnlyIf(position.UsesYAxis(), {Wert7}))
      .Always(position.UsesYAxis() ? OfferFieldsOfPattern : ApplyOnlyIf(false, kPatternFields));
}

// The groove of FET runs along Z on the circumference, and along R on a face.
LineDialog DLG_61Seq(const Block& block) {
  const Position position(block);
  const bool along_z = position.IsOnCircumference() && !position.UsesYAxis();
  return LineDialog(11036, Text(1608), {400, 70})
      .Edit( Wert1, {17, 10}, 6585, Caption(6584), Hint(1614, " R"))            // SPT-R
      .Edit( Wert2, {27, 10}, 6587, Caption(6586), Hint(1614, " W"))            // SPT-W
      .Edit( Wert3, {37, 10}, 6589, Caption(6588), Hint(1614, " Z"))            // SPT-Z
      .Edit( Wert4, {47, 10}, 6591, Caption(6590), Hint(1614, " Y"))            // SPT-Y
      .Edit( Wert5, {57, 10}, 6593, Caption(6592), Hint(1615, " R"))            // EPT-R
      .Edit( Wert6, {67, 9},  6595, Caption(6594, {67, 10}), Hint(1615, " Z"))  // EPT-Z
      .Combo(Wert7, {76, 1},  6596, kNoCaption, {" ", "v"}, Hint(1626))
      .Edit( Wert8, {77, 10}, 6598, Caption(6597), kUnsigned, Hint(1627))       // SRC
      .HintBox(6599, 175)
      .OnOpen(ApplyOnlyIf(along_z, {Wert4, Wert6}))
      .OnOpen(ApplyOnlyIf(!along_z, {Wert5}));
}

// The contour of LMT, RCT and LNK. It stays at the radius or the Z of its start point.
LineDialog DLG_62Seq(const Block& block) {
  const Position position(block);
  const bool keeps_radius = position.Surface() == "AUS";
  const Text r = keeps_radius ? "*" : "";
  const Text z = keeps_radius ? "" : "*";
  return LineDialog(11034, Text(1611), {525, 70})
      .Combo(Wert1,  {8, 3},   6539, Caption(6538), {"STP", "LIN", "REC", "LNK"}, Hint(1535))  // FIG
      .Combo(Wert2,  {16, 1},  6540, kNoCaption, {" ", "x"}, Hint(1685))
      .Edit( Wert3,  {17, 9},  6542, Caption(6541, {17, 10}), Hint(1615, " R/x"))              // EPT-R/x
      .Combo(Wert4,  {26, 1},  6543, kNoCaption, {" ", "y"}, Hint(1685))
      .Edit( Wert5,  {27, 10}, 6545, Caption(6544), Hint(1615, " W/y"))                        // EPT-W/y
      .Edit( Wert6,  {37, 10}, 6546, Caption(6549), Hint(1615, " Z"))                          // EPT-Z
      .Edit( Wert7,  {47, 9},  6547, Caption(6548, {47, 10}), Hint(1615, " Y/C"))              // EPT-Y/C
      .Combo(Wert8,  {56, 1},  6550, kNoCaption, {" ", "C", "R"}, Hint(1623))
      .Edit( Wert9,  {57, 10}, 6552, Caption(6551), kUnsigned, Hint(1624))                     // E-CNR
      .Edit( Wert10, {67, 9},  6554, Caption(6553, {67, 10}), kUnsigned, Hint(1550))           // RADIUS
      .Combo(Wert11, {76, 1},  6555, kNoCaption, {" ", "v"}, Hint(1626))
      .Edit( Wert12, {77, 10}, 6557, Caption(6556), kUnsigned, Hint(1627))                     // RT
      .HintBox(6558, 175)
      .OnChoice(Wert1, [](Form& form) { form.Unstar({Wert9}); })
      .OnChoice(Wert1,      {Wert3, Wert6, Wert8, Wert9, Wert10, Wert11, Wert12},
          {{{"STP"},        {"",    "",    "",    "*",   "*",    "*",    "*"}},
           {{"LIN"},        {r,     z,     kKeep, kKeep, "*",    " ",    ""}},
           {{"REC", "LNK"}, {r,     z,     kKeep, kKeep, "",     " ",    ""}}})
      .OnOpen(MarkersAt(position))
      .OnOpen(ApplyOnlyIf(position.UsesYAxis(), {Wert7}));
}
// clang-format on

}  // namespace

LineTypes MillingShapes() {
  return {{"6000", DLG_60Seq}, {"6100", DLG_61Seq}, {"6200", DLG_62Seq}};
}

}  // namespace qvr::editor::t640
