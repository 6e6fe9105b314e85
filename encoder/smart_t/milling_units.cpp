// The line, chamfer and face units. Their tools follow in B100 and B200 lines.

#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

// An end of the contour is "OFFEN" unless it says that it is closed.
Conversion ContourEnd(Bit if_closed) {
  return [=](Cell& cell) {
    if (cell.Is("GESCHL")) cell.line.record.Set(if_closed);
  };
}

// clang-format off
Layout ContourEnds() {
  return {
      {"START", {94, 10},  ContourEnd(Bit(18, 0x01)), kNoBytes},
      {"ENDE",  {104, 10}, ContourEnd(Bit(18, 0x02)), kNoBytes},
  };
}

Layout LineOrChamfer(std::string_view axial_title, std::string_view radial_title) {
  return MachiningUnitHead() + Layout{
      // title       column    conversion     bytes         presence
      {"POS-B",      {24, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x01)},
      {axial_title,  {44, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x02)},
      {radial_title, {54, 10}, Scaled(10000), Bytes(44, 4), Bit(4, 0x04)},
  };
}

Layout LineUnit() {
  return LineOrChamfer("AUF-A", "AUF-R") + Layout{
      Grade("RT", 64,                    Byte(17),     Bit(4, 0x10)),
      {"FIN-A", {74, 10}, Scaled(10000), Bytes(52, 4), Bit(4, 0x20)},
  };
}

// Linie MT: the tool's centre follows the line.
Layout EncodeLine4000() { return LineUnit() + ContourEnds(); }

// Linie Au and In, whose contours have no ends.
Layout EncodeLine4300() {
  return LineUnit() + Layout{
      {"FIN-R",    {84, 10},  Scaled(10000), Bytes(56, 4), Bit(4, 0x40)},
      {"EINMIS-R", {114, 10}, Scaled(10000), Bytes(64, 4), Bit(5, 0x01)},
      {"FASE",     {124, 7},  Scaled(10000), Bytes(48, 4), Bit(5, 0x02)},
  };
}

// Linie Re and Li
Layout EncodeLine4100() { return EncodeLine4300() + ContourEnds(); }

// Fase Au and In
Layout EncodeLine5200() {
  return LineOrChamfer("INTER-AX", "EINMIS-R") +
         Layout{{"FASE", {64, 10}, Scaled(10000), Bytes(48, 4), Bit(4, 0x08)}};
}

// Fase Re and Li
Layout EncodeLine5000() { return EncodeLine5200() + ContourEnds(); }

// Flach and Plan
Layout EncodeLine6000() {
  return IndexedUnitHead() + Layout{
      {"AUF-A", {44, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x02)},
      Grade("GRT", 64,                   Byte(9),      Bit(4, 0x08)),
      {"FIN-A", {84, 10}, Scaled(10000), Bytes(52, 4), Bit(4, 0x40)},
  };
}

// Erhoehung, Tasche Erhöhung and Tasche Vertiefung
Layout EncodeLine6200() {
  return EncodeLine6000() + Layout{
      Grade("WA", 74,                      Byte(10),     Bit(4, 0x10)),
      {"FIN-RAD", {94, 10}, Scaled(10000), Bytes(56, 4), Bit(4, 0x80)},
  };
}

// Tasche
Layout EncodeLine6300() {
  return EncodeLine6200() + Layout{
      {"EINMIS-R", {104, 10}, Scaled(10000), Bytes(44, 4), Bit(5, 0x01)},
      {"FASE",     {114, 10}, Scaled(10000), Bytes(48, 4), Bit(5, 0x02)},
  };
}

// Nuten
Layout EncodeLine6600() {
  return EncodeLine6200() + Layout{
      {"NUTBREI", {54, 10}, Scaled(10000), Bytes(60, 4), Bit(4, 0x04)},
      {"flag",    {104, 1}, Flag(),        Byte(19)},
  };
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

}  // namespace qvr::encoder::smart_t
