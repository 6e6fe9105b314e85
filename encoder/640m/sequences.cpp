// The sequences of the control units.

#include "encoder/640m/tables.h"
#include "encoder/common/addressed_values.h"

namespace qvr::encoder::m640 {
namespace {

// clang-format off
// OFS: where one of several workpieces lies.
Layout EncodeLineA000() {
  // WINKEL lies between Y and Z in columns, bytes and bits alike, and goes through Angle() where
  // the other three go through Length().
  return RunningNumber() + Layout{
      // title   column    conversion  bytes         presence
      {"X",      {17, 10}, Length(),   Bytes(18, 4), Bit(4, 0x01)},
      {"Y",      {27, 10}, Length(),   Bytes(22, 4), Bit(4, 0x02)},
      {"WINKEL", {37, 10}, Angle(),    Bytes(26, 4), Bit(4, 0x04)},
      {"Z",      {47, 10}, Length(),   Bytes(30, 4), Bit(4, 0x08)},
  };
}

// MMS
Layout EncodeLineA200() {
  // A breaks the order: it stands between Z and C in the columns, but is stored last, in bytes 46
  // to 49 with bit 0x80. PTN has no presence bit.
  return RunningNumber() + Layout{
      {"PTN", {6, 21},  MeasuringPattern(), Byte(6)},
      {"X",   {27, 10}, Length(),           Bytes(18, 4), Bit(4, 0x01)},
      {"Y",   {37, 10}, Length(),           Bytes(22, 4), Bit(4, 0x02)},
      {"Z",   {47, 10}, Length(),           Bytes(26, 4), Bit(4, 0x04)},
      {"A",   {57, 10}, Angle(),            Bytes(46, 4), Bit(4, 0x80)},
      {"C",   {67, 10}, Angle(),            Bytes(30, 4), Bit(4, 0x08)},
      {"R",   {77, 10}, Length(),           Bytes(34, 4), Bit(4, 0x10)},
      {"D/L", {87, 10}, Length(),           Bytes(38, 4), Bit(4, 0x20)},
      {"K",   {97, 10}, Length(),           Bytes(42, 4), Bit(4, 0x40)},
  };
}

// UNTER PR
Layout EncodeLineA500() { return RunningNumber() + Arguments(6, 18, 2); }
// clang-format on

}  // namespace

// clang-format off
Layout EncodeLineA100(const Conversion& address) {
  // FollowFeedMode() reads G1 and G2 from columns 8 and 13 by position, so moving them here means
  // moving them there. The M Plus replaces the M/B row by title and stores it in byte 17 alone.
  return RunningNumber() + Layout{
      {"G1",  {8, 5},  Whole(),                   Byte(12),     Bit(4, 0x01)},
      {"G2",  {13, 5}, Whole(),                   Byte(13),     Bit(4, 0x02)},
      {"S",   {90, 7}, Whole(),                   Bytes(42, 4), Bit(4, 0x04)},
      {"M/B", {97, 5}, MOrBNumber(Bit(14, 0x80)), Bytes(16, 2), Bit(4, 0x08)},
  } + GCodeWords(address, 6, Length(), 18);
}
// clang-format on

LineEncoders Sequences() {
  // DescribeMPlus() discards this A100 layout and calls EncodeLineA100() itself, so a change meant
  // for both machines belongs in that function, not in this entry.
  return {
      {"A000", EncodeLineA000()},
      {"A100", EncodeLineA100(AddressCode())},
      {"A200", EncodeLineA200()},
      {"A500", EncodeLineA500()},
  };
}

}  // namespace qvr::encoder::m640
