// The ways from a field's text to its bytes that several controls share.
#pragma once

#include <vector>

#include "encoder/common/layout.h"

namespace qvr::encoder {

// The number times `scale`, a power of ten, cut toward zero.
Conversion Scaled(int scale);
Conversion Whole();

// A length in the configured unit: ten-thousandths of a millimetre, or 1/100000 inch.
Conversion Length();

// One byte per character, cut to the field's bytes.
Conversion Characters();

// The code of the first word that equals the text; 0 for any other text.
Conversion Codes(std::vector<Code> codes);

// 1 for "1", else 0.
Conversion Flag();

// A tool's suffix letter as its number. I and O are not used, as they look like digits.
Conversion SuffixNumber();

// A thread designation such as "M 14.", "UN 1H-20" or "PT 1Q" as four bytes: kind, fraction, size.
Conversion ParseThreadNominal();

// A tool's name as its code. A tap has five codes from `first_tap.value` on, for the thread kinds
// M, UN, PT, PF and PS; which one, the first two characters of its nominal size tell.
enum class Nominal { kTrimmed, kUntrimmed };
Conversion ToolCodes(std::vector<Code> tools, Code first_tap, Column nominal, Nominal reading);

// A tool's approach point: a number, "?" to let the control choose, or "?" and the number it chose.
Conversion ApproachPoint(Conversion number, Bit if_open, Bit if_chosen);

// The feed on the way down, in one byte: "G00" for rapid, "G01", or a factor in tenths.
Conversion ApproachFeed();

// A reamer's way back, in four bytes: "G00" for rapid in the last, "G01", or a feed in three.
Conversion ReamerReturn();

// The address letter of a G-code word, counted on from the digits: "A" is 10 and "Z" 35.
Conversion AddressCode();

// "M8", "B90" or a bare number: the whole number, and the flag if it is an M code.
Conversion MOrBNumber(Bit if_m_code);

// A tool's whole number, and the flag if the letter follows it: "12R".
Conversion ToolNumber(char letter, Bit if_lettered);

// A grade of roughness. Its column is ten wide, but only the first four characters are its number.
Field Grade(std::string_view title, size_t column, Bytes place, Bit bit);

// For a value narrower than its field. At which end of the field it lies, the byte order tells.
Conversion LowBytes(size_t count, Conversion conversion);

// Converts what a function has left of a cell's text, such as the digits after a prefix.
void ConvertRest(Cell& cell, std::string_view rest, const Conversion& conversion);

}  // namespace qvr::encoder
