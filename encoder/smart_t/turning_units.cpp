// The turning units. Their tools follow in B400 lines, their contours in A800 to AD00.

#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

// clang-format off
Layout CuttingPoint() {
  return {
      // title  column    conversion     bytes         presence
      {"CPT-X", {34, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x40)},
      {"CPT-Z", {44, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x80)},
  };
}

// The columns are those of WELLE; a unit with other fields at 54 and 64 has to shift them.
Layout FinishingAllowance() {
  return {
      {"FIN-X", {54, 10}, Scaled(10000), Bytes(52, 4), Bit(6, 0x01)},
      {"FIN-Z", {64, 10}, Scaled(10000), Bytes(56, 4), Bit(6, 0x02)},
  };
}

// WELLE
Layout EncodeLine3000() { return MachiningUnitHead() + CuttingPoint() + FinishingAllowance(); }

// KOPIEREN
Layout EncodeLine3100() {
  // AUF-X and AUF-Z take columns 54 and 64, so the allowances move on by 20 to columns 74 and 84.
  return MachiningUnitHead() + CuttingPoint() + Layout{
      {"AUF-X", {54, 10}, Scaled(10000), Bytes(44, 4), Bit(5, 0x01)},
      {"AUF-Z", {64, 10}, Scaled(10000), Bytes(48, 4), Bit(5, 0x02)},
  } + FinishingAllowance().Shifted(20);
}

// FASE
Layout EncodeLine3200() { return MachiningUnitHead() + FinishingAllowance(); }

// SCHNITT
Layout EncodeLine3300() { return MachiningUnitHead() + FinishingAllowance().Only({"FIN-Z"}); }

// GEWINDE
Layout EncodeLine3400() {
  const Conversion run_out = Codes({{"1", 1}, {"2", 2}});
  // The pitch has five decimals where the depth has four: 1.5 is stored as 150000 for STEIG but as
  // 15000 for TIEF.
  return MachiningUnitHead() + Layout{
      {"AUSLF", {34, 10}, run_out,        Byte(24),     Bit(4, 0x04)},
      {"STEIG", {44, 10}, Scaled(100000), Bytes(56, 4), Bit(7, 0x08)},
      {"WINKL", {54, 10}, Whole(),        Byte(36),     Bit(4, 0x40)},
      {"GANGE", {64, 10}, Whole(),        Byte(26),     Bit(4, 0x08)},
      {"TIEF",  {74, 10}, Scaled(10000),  Bytes(40, 4), Bit(4, 0x80)},
  };
}

// EINSTICH
Layout EncodeLine3500() {
  // The bytes do not follow the columns: ABSTAND comes before BRT in the line but after it in the
  // record.
  return MachiningUnitHead() + Layout{
      {"TYP",     {34, 10}, Whole(),       Byte(22),     Bit(4, 0x02)},
      {"NR.",     {44, 10}, Whole(),       Byte(24),     Bit(4, 0x04)},
      {"ABSTAND", {54, 10}, Scaled(10000), Bytes(40, 4), Bit(4, 0x80)},
      {"BRT",     {64, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x40)},
      {"S-MASS",  {74, 10}, Scaled(10000), Bytes(52, 4), Bit(6, 0x01)},
  };
}

// T.BOHREN
Layout EncodeLine3600() {
  return MachiningUnitHead() + Layout{{"DURCH", {34, 10}, Scaled(10000), Bytes(36, 4), Bit(4, 0x40)}};
}

// T.GBO
Layout EncodeLine3700() {
  return MachiningUnitHead() + Layout{
      {"NOM-D",   {34, 10}, ParseThreadNominal(), Bytes(36, 4), Bit(4, 0x40)},
      {"ABSTAND", {44, 10}, Scaled(100000),       Bytes(56, 4), Bit(7, 0x08)},
  };
}
// clang-format on

}  // namespace

// The first two digits of a line code are the unit type in hexadecimal, which the B400 layout
// relies on when it looks for 0x34.
LineEncoders TurningUnits() {
  return {
      {"3000", EncodeLine3000()}, {"3100", EncodeLine3100()}, {"3200", EncodeLine3200()},
      {"3300", EncodeLine3300()}, {"3400", EncodeLine3400()}, {"3500", EncodeLine3500()},
      {"3600", EncodeLine3600()}, {"3700", EncodeLine3700()},
  };
}

}  // namespace qvr::encoder::smart_t
