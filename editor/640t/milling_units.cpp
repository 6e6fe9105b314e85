// The units that cut with a driven tool: holes, circles, grooves and contours.

#include "editor/640mt/unit_data.h"
#include "editor/640t/tables.h"

namespace qvr::editor::t640 {
namespace {

using mt640::kName;
using mt640::kNameTitle;

// Shared by the field in the KRS dialog and by ReplaceKrsHeaderLine, which reads the chosen cycle
// back from the line, so both must mean the same columns.
constexpr Column kTornado = {16, 3};

// clang-format off
constexpr Text kHolePositions[] =    {"AUS", "AUSi", "PLA", "PLAi", "HNT", "HNTi", "aus", "ausi", "pla", "plai"};
// With no small-letter positions on offer, whether a 6100 line runs along Z comes down to AUS or
// AUSi.
constexpr Text kGroovePositions[] =  {"AUS", "AUSi", "PLA", "PLAi", "HNT", "HNTi"};
// The only one of these three lists with the "IN" positions, which is why SurfaceOf has to deal
// with "INi" for the contour units.
constexpr Text kContourPositions[] = {"AUS", "AUSi", "IN", "INi", "PLA", "PLAi", "HNT", "HNTi",
                                      "aus", "ausi", "pla", "plai"};

// FBR: drilling.
LineDialog DLG_20Ein() {
  constexpr Text kCycles[] = {"0", "1", "2", "3", "4", "5", "0i", "1i", "2i", "3i", "4i", "5i"};
  // Choosing cycle 3 or 5, with or without "i", stars TIEFE1 to TIEFE3; another choice, such as
  // "4i", empties them for input. The tool takes two keys, Wert11 for its number at column 99 and
  // Wert12 for its suffix at 103, so a further field would have to start at Wert13.
  return WithTools(LineDialog(11026, Text(1602), {555, 70})
      //     key     column     id    caption
      .Fixed(        kName,     6359, Caption(6358, kNameTitle))
      .Combo(Wert2,  kPosition, 6360, kNoCaption, kHolePositions)
      .Combo(Wert3,  {16, 3},   6362, Caption(6361), kCycles, kNarrow)  // #
      .Edit( Wert4,  {19, 10},  6364, Caption(6363))                    // DURCH
      .Edit( Wert5,  {29, 10},  6366, Caption(6365))                    // TIEFE
      .Edit( Wert6,  {39, 10},  6368, Caption(6367))                    // TIEFE1
      .Edit( Wert7,  {49, 10},  6370, Caption(6369))                    // TIEFE2
      .Edit( Wert8,  {59, 10},  6372, Caption(6371))                    // TIEFE3
      .Edit( Wert9,  {79, 10},  6374, Caption(6373), kInteger)          // V
      .Edit( Wert10, {89, 10},  6297, Caption(6296))                    // VORSCHUB
      .OnChoice(Wert3,              {Wert6, Wert7, Wert8},
          {{{"3", "5", "3i", "5i"}, {"*",   "*",   "*"}},
           {kOtherwise,             {"",    "",    ""}}}),
      {{Wert11, 99, 6375, 6376, 6377}});
}

// FGH: tapping.
LineDialog DLG_21Ein() {
  // PECK applies to cycle 1 alone: choosing "1" empties it for input, and "0" puts a star there.
  // The tool begins at Wert10, one key earlier than in FBR, because there is one value less before
  // it, but it keeps column 99.
  return WithTools(LineDialog(11027, Text(1603), {500, 70})
      .Fixed(       kName,     6379, Caption(6378, kNameTitle))
      .Combo(Wert2, kPosition, 6380, kNoCaption, kHolePositions)
      .Combo(Wert3, {16, 3},   6382, Caption(6381), {"0", "1"}, kNarrow)  // #
      .Edit( Wert4, {19, 10},  6384, Caption(6383),                       // NOM-D
             Opens(Opens::kThreadDialog, Is(kUnitName, {"FGH"})))
      .Edit( Wert5, {29, 10},  6386, Caption(6385))                       // ABSTAND
      .Edit( Wert6, {39, 10},  6389, Caption(6387))                       // TIEFE
      .Edit( Wert7, {49, 10},  6388, Caption(6390))                       // VERWEIL
      .Edit( Wert8, {79, 10},  6392, Caption(6391), kInteger)             // V
      .Edit( Wert9, {89, 10},  6394, Caption(6393))                       // PECK
      .OnChoice(Wert3,  {Wert9},
          {{{"1"},      {""}},
           {kOtherwise, {"*"}}}),
      {{Wert10, 99, 6395, 6396, 6397}});
}

// BRS: boring.
LineDialog DLG_22Ein() {
  // No field depends on the cycle here, so there is no rule for a choice. Columns 39 to 78 stay
  // free, which keeps V at 79 and the tool at 99, as in FBR and FGH.
  return WithTools(LineDialog(11028, Text(1604), {400, 70})
      .Fixed(       kName,     6399, Caption(6398, kNameTitle))
      .Combo(Wert2, kPosition, 6400, kNoCaption, kHolePositions)
      .Combo(Wert3, {16, 3},   6402, Caption(6401), {"0", "1", "2"}, kNarrow)  // #
      .Edit( Wert4, {19, 10},  6404, Caption(6403))                            // DURCH
      .Edit( Wert5, {29, 10},  6406, Caption(6405))                            // TIEFE
      .Edit( Wert6, {79, 10},  6408, Caption(6407), kInteger)                  // V
      .Edit( Wert7, {89, 10},  6410, Caption(6409)),                           // VORSCHUB
      {{Wert8, 99, 6411, 6412, 6413}});
}

// FET: a groove.
LineDialog DLG_23Ein() {
  // Cycles 2 and 3 are offered only for AUS and AUSi. A new position therefore sets the cycle back
  // to "0", which would otherwise keep a value that may no longer be in its list, and empties
  // Wert6. That one-column field belongs to cycle 2: choosing "2" fills in "0", another cycle
  // empties it, and the Always rule keeps it locked outside cycle 2, also for a line that is
  // opened with its values already set. The two tools take Wert12 to Wert15, a number and a suffix
  // each.
  return WithTools(LineDialog(11035, Text(1607), {625, 70})
      .Fixed(        kName,     6560, Caption(6559, kNameTitle))
      .Combo(Wert2,  kPosition, 6561, kNoCaption, kGroovePositions)
      .Combo(Wert3,  {16, 3},   6563, Caption(6562), {"0", "1"}, kNarrow,       // #
             Entries({"0", "1", "2", "3"}, Is(Wert2, {"AUS", "AUSi"})))
      .Edit( Wert4,  {19, 10},  6565, Caption(6564))                            // EST-BRT
      .Edit( Wert5,  {29, 10},  6567, Caption(6566), kUnsigned | kMainMinus)    // TIEFE
      .Combo(Wert6,  {47, 1},   6569, kNoCaption, {"0", "1", "2"}, kIgnoresStar)
      .Edit( Wert7,  {49, 10},  6571, Caption(6570), kUnsigned | kKeypadMinus)  // SA-AUF
      .Edit( Wert8,  {59, 10},  6573, Caption(6572), kInteger)                  // RV
      .Edit( Wert9,  {69, 10},  6575, Caption(6574), kInteger)                  // FV
      .Edit( Wert10, {79, 10},  6577, Caption(6576))                            // VORS.1
      .Edit( Wert11, {89, 10},  6580, Caption(6578))                            // VORS.2
      .OnChoice(Wert2,  {Wert3, Wert6},
          {{kOtherwise, {"0",   ""}}})
      .OnChoice(Wert3,  {Wert6},
          {{{"2"},      {"0"}},
           {kOtherwise, {""}}})
      .Always([](Form& form) { form.Disable({Wert6}, !form.Is(Wert3, {"2"})); }),
      {{Wert12, 99,  6579, 6581, 6582},    // R-WKZ
       {Wert14, 109, 6584, 6583, 6585}});  // F-WKZ
}

// LMT: along the middle of a contour.
LineDialog DLG_24Ein() {
  // The second tool starts at Wert12, not Wert11, because WithTools gives Wert11 to the suffix of
  // the first. A change of position needs no rule in the dialog: RebuildLineShapeLines deals with
  // it once the unit has been edited.
  return WithTools(LineDialog(11031, Text(1428), {575, 70})
      .Fixed(       kName,     6464, Caption(6463, kNameTitle))
      .Combo(Wert2, kPosition, 6465, kNoCaption, kContourPositions)
      .Edit( Wert3, {19, 10},  6467, Caption(6466))            // EST-BRT
      .Edit( Wert4, {29, 10},  6469, Caption(6468))            // TIEFE
      .Edit( Wert5, {39, 10},  6471, Caption(6470))            // SA-AUF
      .Edit( Wert6, {49, 10},  6473, Caption(6472), kInteger)  // RV
      .Edit( Wert7, {59, 10},  6475, Caption(6474), kInteger)  // FV
      .Edit( Wert8, {69, 10},  6477, Caption(6476))            // VORS.1
      .Edit( Wert9, {79, 10},  6479, Caption(6478)),           // VORS.2
      {{Wert10, 89, 6480, 6481, 6483},
       {Wert12, 99, 6482, 6484, 6485}});
}

// RCT: to the right of a contour.
LineDialog DLG_25Ein() {
  // AUF-1 and AUF-2 stand where LMT has SA-AUF alone, so RV and the fields after it move on by one
  // key and ten columns. LNK is made from this dialog: a field that is added, removed or moved
  // here also changes which ids its two lists must hold.
  return WithTools(LineDialog(11032, Text(1429), {625, 70})
      .Fixed(        kName,     6487, Caption(6486, kNameTitle))
      .Combo(Wert2,  kPosition, 6488, kNoCaption, kContourPositions)
      .Edit( Wert3,  {19, 10},  6490, Caption(6489))            // EST-BRT
      .Edit( Wert4,  {29, 10},  6492, Caption(6491))            // TIEFE
      .Edit( Wert5,  {39, 10},  6494, Caption(6493))            // AUF-1
      .Edit( Wert6,  {49, 10},  6496, Caption(6495))            // AUF-2
      .Edit( Wert7,  {59, 10},  6498, Caption(6497), kInteger)  // RV
      .Edit( Wert8,  {69, 10},  6500, Caption(6499), kInteger)  // FV
      .Edit( Wert9,  {79, 10},  6502, Caption(6501))            // VORS.1
      .Edit( Wert10, {89, 10},  6504, Caption(6503)),           // VORS.2
      {{Wert11, 99,  6505, 6506, 6508},
       {Wert13, 109, 6507, 6509, 6510}});
}

// LNK: to the left of it.
LineDialog DLG_26Ein() {
  // The ids go by the order of the fields. There are 14 values: the name, Wert2 to Wert10, and a
  // number and a suffix for each of two tools. There are only 11 captions, as the position and the
  // two suffixes have none.
  return DLG_25Ein()
      .Named(11033, Text(1430))
      .ValueIds({6514, 6515, 6517, 6519, 6521, 6523, 6525, 6527, 6529, 6531, 6533, 6534, 6536, 6537})
      .CaptionIds({6513, 6516, 6518, 6520, 6522, 6524, 6526, 6528, 6530, 6532, 6535});
}

// KRS: a circle. The numbers stay in their columns when the cycle, and so their meaning, changes.
LineDialog DLG_28Ein() {
  // The positions are those of the 640MT, without small letters, so in the 6000 lines of this unit
  // SPT-Y/C and the pattern fields stay starred. Choosing the tornado cycle fills in "RCT" for
  // RICH and "1" for ENTS; leaving it empties both, and the Always rule locks them until it is
  // chosen again.
  return WithTools(LineDialog(11029, Text(1605), {620, 70})
      .Fixed(        kName,     6415, Caption(6414, kNameTitle))
      .Combo(Wert2,  kPosition, 6416, kNoCaption, mt640::kPositions)
      .Combo(Wert3,  kTornado,  6418, Caption(6417, {16, 7}), {"0", "1"}, Width(30))           // TORNAD
      .Combo(Wert4,  {23, 10},  6420, Caption(6419), {"RCT", "LNK"}, Width(30), kIgnoresStar)  // RICH
      .Edit( Wert5,  {33, 10},  6422, Caption(6421))                                           // DURCH
      .Edit( Wert6,  {43, 10},  6424, Caption(6423))                                           // FASE or VORGE.D
      .Edit( Wert7,  {53, 10},  6426, Caption(6425))                                           // TIEFE
      .Combo(Wert8,  {63, 10},  6428, Caption(6427), {"0", "1"}, kNarrow, kIgnoresStar)        // ENTS
      .Edit( Wert9,  {73, 10},  6430, Caption(6429))                                           // ABST.1 or SA-AUF
      .Edit( Wert10, {83, 10},  6432, Caption(6431), kInteger)                                 // ABST.2 or V
      .Edit( Wert11, {93, 10},  6434, Caption(6433))                                           // V or VORS.1
      .Edit( Wert12, {103, 10}, 6436, Caption(6435))                                           // VORS. or VORS.2
      .OnChoice(Wert3,  {Wert4, Wert8},
          {{{"1"},      {"RCT", "1"}},
           {kOtherwise, {"",    ""}}})
      .OnChoice(Wert3, [](Form& form) {
        // The captions come from the same function as the titles in the block, so the two can't
        // drift apart: Wert10, at column 83, reads "ABST.2" in the tornado cycle and "V"
        // otherwise. DURCH and TIEFE are not in the list because their titles are the same in both
        // cycles.
        form.ReadCaptions(KrsHeaderLine(form.Is(Wert3, {"1"})),
                          {Wert4, Wert6, Wert8, Wert9, Wert10, Wert11, Wert12});
      })
      .Always([](Form& form) { form.Disable({Wert4, Wert8}, !form.Is(Wert3, {"1"})); }),
      {{Wert13, 113, 6437, 6438, 6439}});
}
// clang-format on

// After Cancel too, so that the titles come to fit the line that stands under them.
void ReplaceKrsHeaderLine(UnitEdit& edit) {
  // A unit without a header row is left as it is, for there are no titles to replace.
  if (const std::optional<size_t> header = edit.block.HeaderRowOf(edit.row)) {
    edit.block.SetDisplay(*header, KrsHeaderLine(edit.After(kTornado) == "1"));
  }
}

// A line type has room for one follow-up function, and KRS needs two steps. The titles are set on
// every call, while the shape lines are rebuilt only if the surface has changed.
void FollowKrs(UnitEdit& edit) {
  ReplaceKrsHeaderLine(edit);
  RebuildPointShapeLines(edit);
}

}  // namespace

LineTypes MillingUnits() {
  // The follow-up must fit the shape lines of the unit: 6000 for holes and KRS, 6100 for FET, 6200
  // for contours. The first two digits are the row type in hex, which Position in the shape
  // dialogs tests for 0x20 to 0x26 and 0x28, so a new unit with shape lines has to be added there
  // too. "2700" stands with the turning units.
  return {
      {"2000", DLG_20Ein, RebuildPointShapeLines}, {"2100", DLG_21Ein, RebuildPointShapeLines},
      {"2200", DLG_22Ein, RebuildPointShapeLines}, {"2300", DLG_23Ein, RebuildFetShapeLines},
      {"2400", DLG_24Ein, RebuildLineShapeLines},  {"2500", DLG_25Ein, RebuildLineShapeLines},
      {"2600", DLG_26Ein, RebuildLineShapeLines},  {"2800", DLG_28Ein, FollowKrs},
  };
}

}  // namespace qvr::editor::t640
