// The sequences of the control units.

#include "encoder/smart_m/tables.h"
#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_m {
namespace {

// clang-format off
// OFS: where one of several workpieces lies.
Layout EncodeLineA000() {
  return RunningNumber() + Layout{
      // title   column    conversion  bytes         presence
      {"X",      {17, 10}, Length(),   Bytes(36, 4), Bit(4, 0x01)},
      {"Y",      {27, 10}, Length(),   Bytes(40, 4), Bit(4, 0x02)},
      {"WINKEL", {37, 10}, Angle(),    Bytes(44, 4), Bit(4, 0x04)},
      {"Z",      {47, 10}, Length(),   Bytes(48, 4), Bit(4, 0x08)},
  };
}

// MMS
Layout EncodeLineA200() {
  return RunningNumber() + Layout{
      {"PTN", {6, 21},  MeasuringPattern(), Byte(8)},
      {"X",   {27, 10}, Length(),           Bytes(36, 4), Bit(4, 0x01)},
      {"Y",   {37, 10}, Length(),           Bytes(40, 4), Bit(4, 0x02)},
      {"Z",   {47, 10}, Length(),           Bytes(44, 4), Bit(4, 0x04)},
      {"A",   {57, 10}, Angle(),            Bytes(64, 4), Bit(4, 0x80)},
      {"C",   {67, 10}, Angle(),            Bytes(72, 4), Bit(5, 0x02)},
      {"R",   {77, 10}, Length(),           Bytes(52, 4), Bit(4, 0x10)},
      {"D/L", {87, 10}, Length(),           Bytes(56, 4), Bit(4, 0x20)},
      {"K",   {97, 10}, Length(),           Bytes(60, 4), Bit(4, 0x40)},
  };
}
// clang-format on

}  // namespace

LineEncoders Sequences() {
  return {
      {"A000", EncodeLineA000()},
      {"A100", smart_t::EncodeLineA100(Length())},
      {"A200", EncodeLineA200()},
      // As on the lathe, so their values do not follow the unit of length.
      {"A500", smart_t::EncodeLineA500()},
      {"A600", smart_t::EncodeLineA600()},
  };
}

}  // namespace qvr::encoder::smart_m
