// How the M Plus differs from the 640M. Its rows give their bits as the 640M's do: the record
// itself turns the presence word round.

#include <algorithm>

#include "encoder/640m/encoder.h"
#include "encoder/640m/tables.h"

namespace qvr::encoder::m640 {
namespace {

// A digit is an address too, and stands for itself.
Conversion LetterOrDigit() {
  return [letter = AddressCode()](Cell& cell) {
    const int code = static_cast<unsigned char>(cell.text[0]);
    if (code > '9') return letter(cell);
    cell.Store(code - '0');
  };
}

// G94 makes feeds count per minute. That holds until G95 or the next KONVENT unit, and every block
// in between says so.
void FollowFeedMode(Cell& cell) {
  Line& line = cell.line;
  for (const Column g_code : {Column{8, 5}, Column{13, 5}}) {
    if (line.Text(g_code) == "94") line.unit.g94_mode = 1;
    if (line.Text(g_code) == "95") line.unit.g94_mode = 0;
  }
  if (line.unit.g94_mode != 0) line.record.Set(Bit(14, 0x40));
}

void ResetFeedMode(Cell& cell) { cell.line.unit.g94_mode = 0; }

void ChangeLayouts(LineEncoders& lines) {
  const auto of = [&](std::string_view line_code) -> Layout& {
    return std::ranges::find(lines, line_code, &LineEncoder::line_code)->layout;
  };
  // clang-format off
  of("0100") = of("0100").Replacing({{"MAT.",   {8, 8},   Characters(), Bytes(6, 8),  Bit(4, 0x01)}});
  of("0400") +=                     {{"4",      {77, 10}, Angle(),      Bytes(34, 4), Bit(5, 0x01), kStarIsAbsent}};
  of("0500") = of("0500").Replacing({{"ANZAHL", {37, 10}, Whole(),      Bytes(18, 2), Bit(4, 0x02)}});
  of("0600") += Then("feed mode", ResetFeedMode);
  of("0C00") = of("0C00").Without({"C", "A"});
  of("2600") = of("2600").Without({"TORNA.", "ABST.1", "ABST.2"});
  of("A100") = EncodeLineA100(LetterOrDigit())
                   .Replacing({{"M/B", {97, 5}, MOrBNumber(Bit(14, 0x80)), Byte(17), Bit(4, 0x08)}}) +
               Then("feed mode", FollowFeedMode);
  // clang-format on
}

}  // namespace

Encoder DescribeMPlus() {
  Encoder encoder = Describe();
  encoder.format.extension = "MPM";
  encoder.format.id = 0x22;
  encoder.format.byte_order = ByteOrder::kBigEndian;
  encoder.keyword_id_base = 13000;
  ChangeLayouts(encoder.lines);
  return encoder;
}

}  // namespace qvr::encoder::m640
