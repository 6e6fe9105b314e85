/*
 * Makes the conversions that layouts name in their rows. Numbers and code lists are plain
 * descriptions, which the engine carries out itself; the others are functions that receive a Cell
 * and write to its record. Such a function may set flag bits, narrow the cell's bytes or shorten
 * its text before it hands the cell to another conversion. A refusal left in the cell stops the
 * encoding with its reason.
 */
#include "encoder/common/conversions.h"

#include <algorithm>

namespace qvr::encoder {
namespace {

constexpr int kRapid = 0x80;

// Counts from 1; 0 when the text is not one of the letters.
int PlaceAmong(std::string_view letters, std::string_view letter) {
  // A letter that is not found gives npos, which wraps to 0 when 1 is added. An empty text would
  // be found at the front and count as 1, hence the test.
  return letter.empty() ? 0 : static_cast<int>(letters.find(letter) + 1);
}

// Half, quarter, eighth, sixteenth of an inch.
int FractionCode(std::string_view letter) { return PlaceAmong("HQES", letter); }

void StoreThreadNominal(Cell& cell) {
  // In the order of kPrefixes, since the kind is worked out from the prefix's place there.
  enum Kind { kMetric = 1, kUnNumbered, kUn, kPipeTaper, kPipeFine, kPipeStraight };
  constexpr std::string_view kPrefixes[] = {"M ", "UNn ", "UN ", "PT ", "PF ", "PS "};
  const auto* prefix = std::ranges::find_if(
      kPrefixes, [&](std::string_view candidate) { return cell.text.starts_with(candidate); });
  // An unknown prefix stores nothing and is not refused.
  if (prefix == std::end(kPrefixes)) return;

  const auto store = [&](size_t offset, int32_t value) {
    cell.line.record.Store(Byte(cell.bytes.first + offset), value);
  };
  const int kind = kMetric + static_cast<int>(prefix - kPrefixes);
  const std::string_view rest = cell.text.substr(prefix->size());
  store(0, kind);
  if (kind == kMetric) return cell.StoreNumber(rest, 10, Bytes(cell.bytes.first + 2, 2));

  const std::string_view size = rest.substr(0, rest.find_first_not_of("0123456789"));
  store(2, cell.Number(size));
  // A pipe thread has its fraction as the last character, "Q" in "PT 1Q", and leaves the fourth
  // byte alone.
  if (kind >= kPipeTaper) return store(1, FractionCode(Right(rest, 1)));

  const int fraction = FractionCode(Mid(rest, size.size(), 1));
  // Skips the dash, and the fraction letter if there is one: in "1H-20" the rest starts at 3, in
  // "8-32" at 2.
  const size_t after_dash = size.size() + (fraction == 0 ? 1 : 2);
  store(1, fraction);
  store(3, cell.Number(Mid(rest, after_dash)));
}

}  // namespace

Conversion Scaled(int scale) { return Conversion::Number(scale, false); }

Conversion Whole() { return Scaled(1); }

Conversion Length() { return Conversion::Number(10000, true); }

Conversion Characters() {
  return [](Cell& cell) {
    size_t index = cell.bytes.first;
    // A text shorter than the field leaves the remaining bytes as they were.
    for (const char c : Left(cell.text, cell.bytes.count)) cell.line.record.Store(Byte(index++), c);
  };
}

Conversion Codes(std::vector<Code> codes) { return Conversion::CodeList(std::move(codes)); }

Conversion Flag() { return Codes({{"1", 1}}); }

Conversion SuffixNumber() {
  return
      [](Cell& cell) { cell.Store(PlaceAmong("ABCDEFGHJKLMNPQRSTUVWXYZ", Right(cell.text, 1))); };
}

Conversion ParseThreadNominal() { return StoreThreadNominal; }

Conversion ToolCodes(std::vector<Code> tools, Code first_tap, Column nominal, Nominal reading) {
  return [=, other_tools = Codes(std::move(tools))](Cell& cell) {
    if (!cell.Is(first_tap.word)) return other_tools(cell);
    const std::string_view size =
        reading == Nominal::kTrimmed ? cell.line.Text(nominal) : cell.line.Untrimmed(nominal);
    int code = first_tap.value;
    // The order gives the code: a size that starts with "PT" stores `first_tap.value` + 2. With
    // none of the five, nothing is stored.
    for (const std::string_view kind : {"M ", "UN", "PT", "PF", "PS"}) {
      if (size.starts_with(kind)) return cell.Store(code);
      ++code;
    }
  };
}

Conversion ApproachPoint(Conversion number, Bit if_open, Bit if_chosen) {
  return [=, number = std::move(number)](Cell& cell) {
    // "?" alone sets its flag and stores no number; "?12" sets the other flag and converts "12".
    if (cell.text == "?") return cell.line.record.Set(if_open);
    if (!cell.text.starts_with('?')) return number(cell);
    cell.line.record.Set(if_chosen);
    ConvertRest(cell, cell.text.substr(1), number);
  };
}

Conversion ApproachFeed() {
  return [](Cell& cell) {
    if (cell.text == "G00") return cell.Store(kRapid);
    cell.StoreNumber(cell.text, 10);  // "G01" is no number, and so gives its code 0
    // Tests the byte as stored: a factor of 12.8 becomes 128, which is kRapid.
    if (cell.line.record[cell.bytes.first] == kRapid) cell.Refuse("would be read as rapid feed");
  };
}

Conversion ReamerReturn() {
  return [](Cell& cell) {
    const size_t flag_byte = cell.bytes.end() - 1;
    if (cell.text == "G00") return cell.line.record.Store(Byte(flag_byte), kRapid);
    // Cut to three bytes, so that in a little-endian record the last byte stays 0 and cannot look
    // like the rapid mark.
    cell.Store(cell.Number(cell.text) & 0xFFFFFF);
    // In a big-endian record the feed's low byte shares the flag's place.
    if (cell.line.record[flag_byte] == kRapid) cell.Refuse("would be read as rapid feed");
  };
}

Conversion AddressCode() {
  return [](Cell& cell) {
    if (!cell.text.empty()) cell.Store(cell.text.front() - 'A' + 10);
  };
}

Conversion MOrBNumber(Bit if_m_code) {
  return [=](Cell& cell) {
    std::string_view digits = cell.text;
    if (digits.starts_with('M')) {
      cell.line.record.Set(if_m_code);
      digits.remove_prefix(1);
    }
    if (digits.starts_with('B')) {
      // "B" clears the flag, while a bare number leaves it as it was.
      cell.line.record.Clear(if_m_code);
      digits.remove_prefix(1);
    }
    cell.StoreNumber(digits, 1);
  };
}

Conversion ToolNumber(char letter, Bit if_lettered) {
  return [=](Cell& cell) {
    if (cell.text.ends_with(letter)) cell.line.record.Set(if_lettered);
    cell.StoreNumber(cell.text, 1);  // a number ends at a letter
  };
}

Field Grade(std::string_view title, size_t column, Bytes place, Bit bit) {
  // Judged by the full ten columns, so text behind the fourth character also makes the row
  // present.
  return {title, {column, 4}, Whole(), place, bit, GivenBy({column, 10})};
}

Conversion LowBytes(size_t count, Conversion conversion) {
  return [=, conversion = std::move(conversion)](Cell& cell) {
    // Narrowed first, as the inner conversion writes to whatever bytes the cell then has. Of four
    // bytes from 18, the low two are 18 and 19 in a little-endian record, 20 and 21 in a
    // big-endian one.
    cell.bytes = cell.line.record.LowPart(cell.bytes, count);
    conversion(cell);
  };
}

void ConvertRest(Cell& cell, std::string_view rest, const Conversion& conversion) {
  cell.text = rest;
  conversion(cell);
}

}  // namespace qvr::encoder
