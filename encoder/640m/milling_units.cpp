// The line, chamfer and face units. They alone leave their type to the tool lines after them.
// The units of a kind share their column titles; a column that does not apply is not read.

#include "encoder/640m/tables.h"

namespace qvr::encoder::m640 {
namespace {

// clang-format off
Layout MillingUnitHead(std::string_view second_title) {
  return UnitNumber() + Remember(&UnitContext::type, 0) + Layout{
      // title       column    conversion  bytes         presence
      {"TIEFE",      {17, 10}, Length(),   Bytes(18, 4), Bit(4, 0x01)},
      {second_title, {27, 10}, Length(),   Bytes(22, 4), Bit(4, 0x02)},
  };
}

// LINIE MT
Layout EncodeLine4000() {
  return MillingUnitHead("AUF-Z") + Layout{
      {"AUF-R", {37, 10}, Length(), Bytes(26, 4), Bit(4, 0x04)},
      {"RT",    {47, 10}, Whole(),  Byte(17),     Bit(4, 0x10)},
      {"FIN-Z", {67, 10}, Length(), Bytes(34, 4), Bit(4, 0x20)},
  };
}

// LINIE R, L, A and I
Layout EncodeLine4100() {
  return EncodeLine4000() + Layout{{"FIN-RAD", {77, 10}, Length(), Bytes(38, 4), Bit(4, 0x40)}};
}

// FASEN R, L, A and I
Layout EncodeLine5000() {
  return MillingUnitHead("EINMIS-Z") + Layout{
      {"EINMIS-R", {37, 10}, Length(), Bytes(26, 4), Bit(4, 0x04)},
      {"FASE",     {57, 10}, Length(), Bytes(30, 4), Bit(4, 0x08)},
  };
}

// FLACH and PLAN
Layout EncodeLine6000() {
  return MillingUnitHead("AUF-Z") + Layout{
      {"GRT",   {47, 10}, Whole(),  Byte(6),      Bit(4, 0x08)},
      {"FIN-Z", {67, 10}, Length(), Bytes(34, 4), Bit(4, 0x40)},
  };
}

// ERHOHUNG, TAS.ERH and TAS.VERT
Layout EncodeLine6200() {
  return EncodeLine6000() + Layout{
      {"WA",    {57, 10}, Whole(),  Byte(7),      Bit(4, 0x10)},
      {"FIN-R", {77, 10}, Length(), Bytes(38, 4), Bit(4, 0x80)},
  };
}

// TASCHEN
Layout EncodeLine6300() {
  return EncodeLine6200() + Layout{
      {"EINMIS-R", {87, 10}, Length(), Bytes(26, 4), Bit(5, 0x01)},
      {"FASE",     {97, 10}, Length(), Bytes(30, 4), Bit(5, 0x02)},
  };
}

// NUTEN
Layout EncodeLine6600() {
  return EncodeLine6200().Without({"FIN-R"}) + Layout{
      {"NUTBREI", {37, 10}, Length(), Bytes(42, 4), Bit(4, 0x04)},
      {"FIN-RAD", {77, 10}, Length(), Bytes(38, 4), Bit(4, 0x80)},
  };
}
// clang-format on

}  // namespace

LineEncoders MillingUnits() {
  return {
      {"4000", EncodeLine4000()}, {"4100", EncodeLine4100()}, {"4200", EncodeLine4100()},
      {"4300", EncodeLine4100()}, {"4400", EncodeLine4100()}, {"5000", EncodeLine5000()},
      {"5100", EncodeLine5000()}, {"5200", EncodeLine5000()}, {"5300", EncodeLine5000()},
      {"6000", EncodeLine6000()}, {"6100", EncodeLine6000()}, {"6200", EncodeLine6200()},
      {"6300", EncodeLine6300()}, {"6400", EncodeLine6200()}, {"6500", EncodeLine6200()},
      {"6600", EncodeLine6600()},
  };
}

}  // namespace qvr::encoder::m640
