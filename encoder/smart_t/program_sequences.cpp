// The sequences of the G-code unit, the sub-program call and the end unit.

#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

// clang-format off
// An address letter and its value, or after "#" the number of a variable.
Layout Argument(std::string_view title, size_t start, size_t address_byte, Bit bit,
                size_t value_byte, Bit variable_bit) {
  const Column address = {start, 1};
  const Column value = {start + 3, 10};
  const Condition variable = UntrimmedTextIn({start + 1, 1}, {"#"});
  return {
      {title, address, AddressCode(), Byte(address_byte),   bit},
      {title, value,   Scaled(10000), Bytes(value_byte, 4), kNoBit, GivenBy(address), !variable},
      {title, value,   Whole(),       Bytes(value_byte, 2), kNoBit, GivenBy(address), variable,
                                                            Mark(start + 1, '#', variable_bit)},
  };
}

// An address letter and its value, whose last column is that of the next letter.
Layout EndData(std::string_view title, size_t start, size_t address_byte, Bit bit,
               size_t value_byte) {
  const Column address = {start, 1};
  return {
      {title, address,         Characters(),  Byte(address_byte),   bit,    kOverlays},
      {title, {start + 1, 10}, Scaled(10000), Bytes(value_byte, 4), kNoBit, GivenBy(address)},
  };
}

}  // namespace

// UNTER PR
Layout EncodeLineA500() {
  return LineNumber() +
         //       title   column  address           value  variable
         Argument("ARGM  1", 7,   8,  Bit(4, 0x04), 36,    Bit(20, 0x01)) +
         Argument("ARGM  2", 23,  9,  Bit(4, 0x08), 40,    Bit(20, 0x02)) +
         Argument("ARGM  3", 39,  10, Bit(4, 0x10), 44,    Bit(20, 0x04)) +
         Argument("ARGM  4", 55,  11, Bit(4, 0x20), 48,    Bit(20, 0x08)) +
         Argument("ARGM  5", 71,  12, Bit(4, 0x40), 52,    Bit(20, 0x10)) +
         Argument("ARGM  6", 87,  13, Bit(4, 0x80), 56,    Bit(20, 0x20));
}

// ENDE
Layout EncodeLineA600() {
  return LineNumber() +
         //      title  column  address           value
         EndData("DATEN1", 7,   8,  Bit(4, 0x01), 36) +
         EndData("DATEN2", 17,  10, Bit(4, 0x02), 40) +
         EndData("DATEN3", 27,  12, Bit(4, 0x04), 44) +
         EndData("DATEN4", 37,  14, Bit(4, 0x08), 48) +
         EndData("DATEN5", 47,  16, Bit(4, 0x10), 52) +
         EndData("DATEN6", 57,  18, Bit(4, 0x20), 56) +
         EndData("DATEN7", 67,  20, Bit(4, 0x40), 60) +
         EndData("DATEN8", 77,  22, Bit(4, 0x80), 64) +
         EndData("DATEN9", 87,  24, Bit(5, 0x01), 68);
}
// clang-format on

}  // namespace qvr::encoder::smart_t
