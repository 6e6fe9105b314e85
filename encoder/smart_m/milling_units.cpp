// The line, chamfer and face units. They alone leave their type to the tool lines after them.

#include "encoder/smart_m/tables.h"

namespace qvr::encoder::smart_m {
namespace {

Conversion IfClosed(Bit flag) {
  return [=](Cell& cell) {
    if (cell.Is(kClosed)) cell.line.record.Set(flag);
  };
}

// clang-format off
Layout MillingUnitHead(std::string_view second_title) {
  return UnitNumber() + Remember(&UnitContext::type, 0) + Layout{
      // title       column    conversion  bytes         presence
      {"TIEFE",      {17, 10}, Length(),   Bytes(36, 4), Bit(4, 0x01)},
      {second_title, {27, 10}, Length(),   Bytes(40, 4), Bit(4, 0x02)},
  };
}

// Whether a wall closes the start and the end of a contour that does not go all the way round.
Layout Ends(size_t start) {
  return {
      {"START", {start, 10},      IfClosed(Bit(18, 0x01)), kNoBytes},
      {"ENDE",  {start + 10, 10}, IfClosed(Bit(18, 0x02)), kNoBytes},
  };
}

// An "R" before FASE rounds the edge. It stands in the last column of the field before.
Layout Rounding(size_t column) {
  return {{"R", {column, 1}, Codes({{"R", 1}}), Byte(11), kNoBit, kOverlays}};
}

Layout LineUnit() {
  return MillingUnitHead("AUF-Z") + Layout{
      {"AUF-R", {37, 10}, Length(), Bytes(44, 4), Bit(4, 0x04)},
      {"RT",    {47, 10}, Whole(),  Byte(17),     Bit(4, 0x10)},
      {"FIN-Z", {57, 10}, Length(), Bytes(52, 4), Bit(4, 0x20)},
  };
}

// A line unit that cuts beside its contour, and so leaves a wall to finish and to chamfer.
Layout WallUnit(size_t chamfer_start) {
  return LineUnit() + Layout{
      {"FIN-RAD",  {67, 10},                 Length(), Bytes(56, 4), Bit(4, 0x40)},
      {"EINMIS-R", {chamfer_start, 10},      Length(), Bytes(64, 4), Bit(5, 0x01)},
      {"FASE",     {chamfer_start + 10, 10}, Length(), Bytes(48, 4), Bit(5, 0x02)},
  } + Rounding(chamfer_start + 9);
}

// LINIE MT
Layout EncodeLine4000() { return LineUnit() + Ends(67); }

// LINIE R and LINIE L
Layout EncodeLine4100() { return WallUnit(97) + Ends(77); }

// LINIE A and LINIE I
Layout EncodeLine4300() { return WallUnit(77); }

// FASEN A and FASEN I
Layout EncodeLine5200() {
  return MillingUnitHead("EINMIS-Z") + Layout{
      {"EINMIS-R", {37, 10}, Length(), Bytes(44, 4), Bit(4, 0x04)},
      {"FASE",     {47, 10}, Length(), Bytes(48, 4), Bit(4, 0x08)},
  } + Rounding(46);
}

// FASEN R and FASEN L
Layout EncodeLine5000() { return EncodeLine5200() + Ends(57); }

// FLACH and PLAN
Layout EncodeLine6000() {
  return MillingUnitHead("AUF-Z") + Layout{
      {"GRT",   {37, 10}, Whole(),  Byte(9),      Bit(4, 0x08)},
      {"FIN-Z", {47, 10}, Length(), Bytes(52, 4), Bit(4, 0x40)},
  };
}

Layout FloorAndWall() {
  return {
      {"GRT",     {37, 10}, Whole(),  Byte(9),      Bit(4, 0x08)},
      {"WA",      {47, 10}, Whole(),  Byte(10),     Bit(4, 0x10)},
      {"FIN-Z",   {57, 10}, Length(), Bytes(52, 4), Bit(4, 0x40)},
      {"FIN-RAD", {67, 10}, Length(), Bytes(56, 4), Bit(4, 0x80)},
  };
}

// ERHOHUNG, TAS.ERH and TAS.VERT
Layout EncodeLine6200() { return MillingUnitHead("AUF-Z") + FloorAndWall(); }

// TASCHEN
Layout EncodeLine6300() {
  return EncodeLine6200() + Layout{
      {"EINMIS-R", {77, 10}, Length(), Bytes(44, 4), Bit(5, 0x01)},
      {"FASE",     {87, 10}, Length(), Bytes(48, 4), Bit(5, 0x02)},
  };
}

// NUTEN
Layout EncodeLine6600() {
  return MillingUnitHead("AUF-Z") + Layout{
      {"NUTBREI", {37, 10}, Length(), Bytes(60, 4), Bit(4, 0x04)},
  } + FloorAndWall().Shifted(10);
}
// clang-format on

}  // namespace

LineEncoders MillingUnits() {
  return {
      {"4000", EncodeLine4000()}, {"4100", EncodeLine4100()}, {"4200", EncodeLine4100()},
      {"4300", EncodeLine4300()}, {"4400", EncodeLine4300()}, {"5000", EncodeLine5000()},
      {"5100", EncodeLine5000()}, {"5200", EncodeLine5200()}, {"5300", EncodeLine5200()},
      {"6000", EncodeLine6000()}, {"6100", EncodeLine6000()}, {"6200", EncodeLine6200()},
      {"6300", EncodeLine6300()}, {"6400", EncodeLine6200()}, {"6500", EncodeLine6200()},
      {"6600", EncodeLine6600()},
  };
}

}  // namespace qvr::encoder::smart_m
