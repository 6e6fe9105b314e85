// The line, chamfer and face units. Their tools follow in B100 and B200 lines.

#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {
namespace {

// clang-format off
Layout Head(std::string_view depth_title) {
  return MillingUnitHead() + Layout{{depth_title, {44, 10}, Scaled(1000), Bytes(22, 4), Bit(4, 0x02)}};
}

// Linie Mt: the tool's centre follows the line.
Layout EncodeLine6800() {
  return Head("AUF-A") + Layout{
      // title   column    conversion    bytes         presence
      {"AUF-R",  {54, 10}, Scaled(1000), Bytes(26, 4), Bit(4, 0x04)},
      Grade("RT", 64,                    Byte(3),      Bit(4, 0x10)),
      {"FIN-A",  {74, 10}, Scaled(1000), Bytes(34, 4), Bit(4, 0x20)},
  };
}

// Linie Re, Li, Au and In
Layout EncodeLine6900() {
  return EncodeLine6800() + Layout{{"FIN-R", {84, 10}, Scaled(1000), Bytes(38, 4), Bit(4, 0x40)}};
}

// Fase Re, Li, Au and In
Layout EncodeLine7000() {
  return Head("INTER-AX") + Layout{
      {"EINMIS-R", {54, 10}, Scaled(1000), Bytes(26, 4), Bit(4, 0x04)},
      {"FASE",     {64, 10}, Scaled(1000), Bytes(30, 4), Bit(4, 0x08)},
  };
}

// Flach and Plan
Layout EncodeLine7800() {
  return Head("AUF-A") + Layout{
      Grade("GRT", 64,                  Byte(2),      Bit(4, 0x08)),
      {"FIN-A", {84, 10}, Scaled(1000), Bytes(34, 4), Bit(4, 0x40)},
  };
}

Layout FaceWithWalls() {
  return EncodeLine7800() + Layout{
      Grade("WA", 74,                     Byte(3),      Bit(4, 0x10)),
      {"FIN-RAD", {94, 10}, Scaled(1000), Bytes(38, 4), Bit(4, 0x80)},
  };
}

// Tasche
Layout EncodeLine7B00() {
  return FaceWithWalls() + Layout{
      {"EINMIS-R", {104, 10}, Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"FASE",     {114, 10}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
  };
}

// Nuten
Layout EncodeLine7E00() {
  return FaceWithWalls() + Layout{
      {"flag",    {104, 1}, Flag(),       Byte(19)},
      {"NUTBREI", {54, 10}, Scaled(1000), Bytes(42, 4), Bit(4, 0x04)},
  };
}
// clang-format on

}  // namespace

LineEncoders MillingUnits() {
  return {
      {"6800", EncodeLine6800()}, {"6900", EncodeLine6900()}, {"6A00", EncodeLine6900()},
      {"6B00", EncodeLine6900()}, {"6C00", EncodeLine6900()}, {"7000", EncodeLine7000()},
      {"7100", EncodeLine7000()}, {"7200", EncodeLine7000()}, {"7300", EncodeLine7000()},
      {"7800", EncodeLine7800()}, {"7900", EncodeLine7800()}, {"7B00", EncodeLine7B00()},
      {"7E00", EncodeLine7E00()},
  };
}

}  // namespace qvr::encoder::mt640
