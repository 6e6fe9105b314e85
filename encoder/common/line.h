// What conditions and conversions see of the line that is being encoded, and of the lines before.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/decimal.h"
#include "core/keywords.h"
#include "core/program_line.h"
#include "encoder/common/record.h"

namespace qvr::encoder {

// What an encoder takes from the configuration and the language library, if it reads them.
struct Settings {
  TextTable keywords;
  int length_unit_factor = 1;  // 10 for inches, which are stored with one more decimal
};

// A fixed text, or a keyword in the user's language.
class Word {
 public:
  Word(const char* text) : text_(text) {}
  Word(Keyword keyword) : slot_(keyword) {}

  std::string_view TextIn(const Settings& settings) const {
    return slot_ == 0 ? text_ : settings.keywords[slot_];
  }

  // Whether the text is this word. Code lists compare a field with each of their words, and this
  // gives a plain answer, where a text given back on Windows would go through memory.
  bool Is(std::string_view text, const Settings& settings) const {
    return Equals(TextIn(settings), text);
  }

  bool operator==(const Word&) const = default;

 private:
  std::string_view text_;
  int slot_ = 0;
};

// What a unit line leaves for the lines after it. Each member lasts until a line sets it again.
struct UnitContext {
  int type = 0;
  int number = 0;
  int position = 0;
  int g94_mode = 0;  // 1 while feeds are per minute
};

struct Line {
  std::string_view Text(Column column) const { return ReadField(text, column); }
  std::string_view Untrimmed(Column column) const { return Mid(text, column); }

  // Appends a record to the program's tool list: the low byte of each number.
  void AppendToolListRecord(std::initializer_list<int> bytes) {
    const size_t start = tool_list.size();
    tool_list.resize(start + bytes.size());
    std::ranges::transform(bytes, &tool_list[start],
                           [](int byte) { return static_cast<char>(byte); });
  }

  std::string_view text;
  const Settings& settings;
  ProgramRecord& record;
  UnitContext& unit;
  std::string& tool_list;
};

// The count of decimals of a power of ten: 3 for 1000.
int DecimalsOf(int scale);

// Whether the value fits the bytes signed or unsigned.
constexpr bool Fits(int64_t value, const Bytes& place) {
  const int64_t range = int64_t{1} << (8 * place.count);
  return value >= -(range >> 1) && value < range;
}

// Stores the number in `digits` with that many more decimals, and says why if it is refused: one
// with decimals that does not fit, or one outside 32 bits. A whole one keeps its low bytes. Every
// number of a program is stored through here, in a place that is known to lie within the record.
inline std::string_view StoreDecimal(ProgramRecord& record, std::string_view digits, int decimals,
                                     const Bytes& place) {
  const int64_t scaled = ScaleDecimal(digits, decimals);
  const bool has_32_bits = IsInt32(scaled);
  const int32_t value = has_32_bits ? static_cast<int32_t>(scaled) : 0;
  record.StoreWithin(place, value);
  if (!has_32_bits) return "is too large";
  // A value of 32 bits fits any place of four bytes or more.
  if (decimals > 0 && place.count < sizeof value && !Fits(value, place)) {
    return "is too large for its field";
  }
  return {};
}

// One field of a line on its way into the record.
struct Cell {
  bool Is(const Word& word) const { return word.Is(text, line.settings); }

  // The number in `digits` times `scale`, a power of ten. Refuses one outside 32 bits.
  int32_t Number(std::string_view digits, int scale = 1);

  // Stores that number. A scaled one that does not fit is refused; a whole one keeps its low bytes.
  void StoreNumber(std::string_view digits, int scale, Bytes place);
  void StoreNumber(std::string_view digits, int scale) { StoreNumber(digits, scale, bytes); }

  // Refuses a value that fits the bytes neither signed nor unsigned.
  void StoreIfItFits(int64_t value, Bytes place);

  void Store(int32_t value) { line.record.Store(bytes, value); }

  // Gives up the whole program: the control would read something else than the text says.
  void Refuse(std::string_view reason) { refusal = reason; }

  Line& line;
  std::string_view text;  // trimmed
  Bytes bytes;
  std::string_view refusal;
};

}  // namespace qvr::encoder
