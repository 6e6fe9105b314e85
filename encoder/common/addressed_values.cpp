/*
 * Builds the rows for six pairs of letter and number in a loop, whose index moves the columns, the
 * address byte and the four-byte value place together. A number is judged by its letter's column,
 * not by its own text.
 */
#include "encoder/common/addressed_values.h"

#include "encoder/common/conversions.h"

namespace qvr::encoder {

// clang-format off
Layout GCodeWords(const Conversion& address, size_t first_address_byte, const Conversion& value,
                  size_t first_value_byte) {
  constexpr std::string_view kTitles[] = {"DATEN1", "DATEN2", "DATEN3", "DATEN4", "DATEN5", "DATEN6"};
  Layout words;
  for (size_t i = 0; i < std::size(kTitles); ++i) {
    // Pairs are 12 columns apart: the third has its letter in column 42 and its number in 44 to
    // 53.
    const Column letter = {18 + 12 * i, 1};
    const Column number = {letter.start + 2, 10};
    words += {
        {kTitles[i], letter, address, Byte(first_address_byte + i)},
        {kTitles[i], number, value,   Bytes(first_value_byte + 4 * i, 4), kNoBit, GivenBy(letter)},
    };
  }
  return words;
}

Layout Arguments(size_t first_address_byte, size_t first_value_byte, size_t variable_flags_byte) {
  constexpr std::string_view kTitles[] = {"ARGM  1", "ARGM  2", "ARGM  3", "ARGM  4", "ARGM  5", "ARGM  6"};
  Layout arguments;
  for (size_t i = 0; i < std::size(kTitles); ++i) {
    const Column letter = {7 + 16 * i, 1};
    const Column number = {letter.start + 3, 10};
    const Bytes slot(first_value_byte + 4 * i, 4);
    // The "#" stands right behind the letter, in column 40 for the third argument. The two number
    // rows share one slot, and as their conditions are opposites, just one of them can fill it.
    const Condition variable = UntrimmedTextIn({letter.end(), 1}, {"#"});
    const Mark variable_flag(letter.end(), '#', Bit(variable_flags_byte, 0x01 << i));
    arguments += {
        {kTitles[i], letter, AddressCode(),        Byte(first_address_byte + i), Bit(4, 0x04 << i)},
        {kTitles[i], number, Scaled(10000),        slot, kNoBit, GivenBy(letter), !variable},
        {kTitles[i], number, LowBytes(2, Whole()), slot, kNoBit, GivenBy(letter), variable, variable_flag},
    };
  }
  return arguments;
}
// clang-format on

}  // namespace qvr::encoder
