// The T2's units. Each leaves its number to the lines after it, which carry it in their byte 1.

#include "encoder/t_plus_t2/positions.h"
#include "encoder/t_plus_t2/t2_tables.h"

namespace qvr::encoder::t2 {
namespace {

// Enters the line's unit into the tool list, by which the control orders the whole program.
void AppendToolListRecord(Line& line, int index, int tool, int suffix) {
  const ProgramRecord& record = line.record;
  // The first value joins the unit's number and the tool's index: the second tool of unit 5, with
  // index 1, is entered as 105. Number, type and position are read from the record, so bytes 1 and
  // 3 must be stored before this runs.
  line.AppendToolListRecord({record[1] + 100 * index, record[0], record[3], tool, suffix, 0, 0, 0});
}

// For a unit without a tool: it gets one entry, with 0 for index, tool and suffix.
void ListUnit(Cell& cell) { AppendToolListRecord(cell.line, 0, 0, 0); }

// A fixed entry that takes nothing from the record.
void EndToolList(Cell& cell) { cell.line.AppendToolListRecord({0xFF, 0, 0, 1, 0, 0, 0, 0}); }

// clang-format off
enum class KeywordKind { kPosition, kMeasuringKind, kMeasuringPlace };

// The same word can have another code in another table: IN is 3 as a position and 2 as a measuring
// place. Positions come from the T Plus's turning table, so a change there changes the T2's
// records too.
Conversion KeywordCode(KeywordKind kind) {
  if (kind == KeywordKind::kPosition) return t_plus::PositionCode(t_plus::PositionKind::kTurning);
  if (kind == KeywordKind::kMeasuringKind) {
    return Codes({{"BEI", 1}, {"ABS", 2}, {"EST", 3}, {"BRT", 4},
                  {"VER", 5}, {"WER", 6}, {"EXT", 7}, {"ZKO", 8}});
  }
  // Whatever kind has not returned by now gets this table, so a new kind needs its own branch
  // above.
  return Codes({{"AUS", 1},  {"IN", 2},   {"X", 3},    {"Z", 4},
                {"WK.1", 5}, {"WK.2", 6}, {"WK.3", 7}, {"WK.4", 8}});
}

Layout UnitNumber() {
  // Remember follows the field because it takes the number from byte 1 of the record, where the
  // field puts it.
  return Layout{{"Nr.", {0, 4}, Whole(), Byte(1)}} + Remember(&UnitContext::number, 1);
}

// Byte 3 is also where the tool list looks for the position, so it cannot move on its own.
Layout NumberAndPosition() {
  return UnitNumber() + Layout{{"position", {10, 4}, KeywordCode(KeywordKind::kPosition), Byte(3)}};
}

// A tool's number in three columns and its suffix, a digit, in the fourth.
Layout Tool(size_t start, size_t byte) {
  // The suffix has no presence of its own but goes by the three columns of the number. With a
  // start of 109 and a byte of 28, a 12 in columns 109 to 111 and a 3 in column 112 give 12 in
  // byte 28 and 3 in byte 29.
  return {
      {"tool",   {start, 3},     Whole(), Byte(byte)},
      {"suffix", {start + 3, 1}, Whole(), Byte(byte + 1), kNoBit, GivenBy({start, 3})},
  };
}

// A tool that is also entered into the tool list, as the unit's tool of this index.
Layout ListedTool(size_t start, size_t byte, int index) {
  const auto list = [=](Cell& cell) {
    AppendToolListRecord(cell.line, index, cell.line.record[byte], cell.line.record[byte + 1]);
  };
  // Tool comes first because the list entry reads number and suffix back from the record. If the
  // tool's columns are blank, nothing is entered.
  return Tool(start, byte) + When(NotBlank({start, 3}), Then("tool list", list));
}

// For unit 5 these two are entered as 5 and 105.
Layout BothTools() { return ListedTool(109, 28, 0) + ListedTool(119, 30, 1); }
// The line shows a single tool where others show their first, but the record keeps it in bytes 30
// and 31, the place of a second tool. The index therefore comes from the caller and does not
// follow from the place.
Layout OnlyTool(int index) { return ListedTool(109, 30, index); }

// The common unit: material and blank.
Layout EncodeLine8000() {
  // This line has no unit number and leaves none to the lines after it. SA-X and SA-Z have two
  // bytes for thousandths, which cannot hold more than 65.535.
  const Conversion material = Codes({{"C45", 1}, {"L-ST", 2}, {"GUSS", 3}, {"ALU", 4}, {"VA", 5}});
  return {
      // title    column    conversion    bytes
      {"MAT.",    {8, 8},   material,     Byte(2)},
      {"MAX-AD",  {18, 10}, Scaled(1000), Bytes(8, 4)},
      {"MIN-ID",  {28, 10}, Scaled(1000), Bytes(12, 4)},
      {"LAENGE",  {38, 10}, Scaled(1000), Bytes(26, 4)},
      {"DBRE",    {48, 10}, Whole(),      Bytes(16, 2)},
      {"SA-X",    {58, 10}, Scaled(1000), Bytes(18, 2)},
      {"SA-Z",    {68, 10}, Scaled(1000), Bytes(20, 2)},
      {"PLANAUF", {78, 10}, Scaled(1000), Bytes(22, 4)},
  };
}

// A unit of six values, and the lines that continue it.
Layout EncodeLine8100() { return UnitNumber() + SixValues(24, 15); }
// Takes over the number of the unit it continues and remembers nothing, so the lines after it
// still belong to that unit.
Layout EncodeLine8200() { return Recall(&UnitContext::number, 1) + SixValues(24, 15); }

// Fills bytes 16 to 27 and so ends just before the tools, which start at byte 28.
Layout CuttingData() {
  return {
      {"RV",        {59, 10}, Whole(),      Bytes(16, 2)},
      {"FV",        {69, 10}, Whole(),      Bytes(18, 2)},
      {"R-VORS.",   {79, 10}, Scaled(1000), Bytes(20, 4)},
      {"R-TFE.",    {89, 10}, Scaled(1000), Bytes(24, 2)},
      {"column 99", {99, 10}, Whole(),      Bytes(26, 2)},
  };
}

// Fase
Layout EncodeLine8600() { return NumberAndPosition() + CuttingData() + BothTools(); }

// Schnitt
Layout EncodeLine8700() { return UnitNumber() + CuttingData() + BothTools(); }

// Welle
Layout EncodeLine8400() {
  // Builds on the chamfer's layout and fills bytes 4 to 11, which that leaves free. The tool list
  // entries are made before these two fields are stored, which does no harm because an entry reads
  // only bytes 0, 1 and 3 and those of its tool.
  return EncodeLine8600() + Layout{
      {"CPT-X", {19, 10}, Scaled(1000), Bytes(4, 4)},
      {"CPT-Z", {29, 10}, Scaled(1000), Bytes(8, 4)},
  };
}

// Kopie
Layout EncodeLine8500() {
  // Two bytes each fill the gap between CPT-Z and the cutting data at byte 16.
  return EncodeLine8400() + Layout{
      {"AUF-X", {39, 10}, Scaled(1000), Bytes(12, 2)},
      {"AUF-Z", {49, 10}, Scaled(1000), Bytes(14, 2)},
  };
}

// Gewinde
Layout EncodeLine8800() {
  // The pitch has a finer scale than the depths: 1.5 is stored as 150000 for STEIG. and as 1500
  // for TIEFE. The tool counts as the unit's second, so unit 5 enters it as 105.
  return NumberAndPosition() + Layout{
      {"AUSLF",     {19, 2},  Whole(),        Byte(6)},
      {"STEIG.",    {29, 10}, Scaled(100000), Bytes(10, 4)},
      {"WINKL",     {39, 2},  Whole(),        Byte(7)},
      {"GANGE",     {49, 2},  Whole(),        Byte(8)},
      {"TIEFE",     {59, 10}, Scaled(1000),   Bytes(14, 4)},
      {"A.S.",      {69, 2},  Whole(),        Byte(9)},
      {"SCH.",      {79, 10}, Whole(),        Byte(18)},
      {"TIEFE 2",   {89, 10}, Scaled(1000),   Bytes(24, 2)},
      {"column 99", {99, 10}, Whole(),        Bytes(26, 2)},
  } + OnlyTool(1);
}

// Einstich
Layout EncodeLine8900() {
  // Column 99 has one byte here and not the two of CuttingData, because byte 27 holds Nr. in this
  // record. ABSTAND and BRT are lengths of three bytes.
  return NumberAndPosition() + Layout{
      {"#",         {16, 2},  Whole(),      Byte(9)},
      {"Nr.",       {19, 4},  Whole(),      Byte(27)},
      {"ABSTAND",   {29, 10}, Scaled(1000), Bytes(6, 3)},
      {"BRT",       {39, 10}, Scaled(1000), Bytes(10, 3)},
      {"SA-AUF",    {49, 10}, Scaled(1000), Bytes(4, 2)},
      {"RV",        {59, 10}, Whole(),      Bytes(16, 2)},
      {"FV",        {69, 10}, Whole(),      Bytes(18, 2)},
      {"VORSCH",    {79, 10}, Scaled(1000), Bytes(20, 4)},
      {"TIEFE",     {89, 10}, Scaled(1000), Bytes(24, 2)},
      {"column 99", {99, 10}, Whole(),      Byte(26)},
  } + BothTools();
}

// T.Boh. This unit and the next show a position, but their records have none.
Layout EncodeLine8A00() {
  // TIEFE-2 lies apart from the other two depths and has two bytes where they have four. Nothing
  // here writes byte 3, which the tool list entry reads as the position.
  return UnitNumber() + Layout{
      {"#",         {16, 2},  Whole(),      Byte(27)},
      {"DURCH",     {19, 10}, Scaled(1000), Bytes(4, 4)},
      {"TIEFE-1",   {29, 10}, Scaled(1000), Bytes(8, 4)},
      {"TIEFE-2",   {39, 10}, Scaled(1000), Bytes(24, 2)},
      {"TIEFE-3",   {49, 10}, Scaled(1000), Bytes(12, 4)},
      {"SCH.",      {79, 10}, Whole(),      Bytes(18, 2)},
      {"VORSCHUB",  {89, 10}, Scaled(1000), Bytes(20, 4)},
      {"column 99", {99, 10}, Whole(),      Byte(26)},
  } + OnlyTool(0);
}

// T.Gbo
Layout EncodeLine8B00() {
  // NOM-D is a plain number here, so 12 becomes 12000, while the Smart T reads the name of a
  // thread in its line for the same unit.
  return UnitNumber() + Layout{
      {"NOM-D",     {19, 10}, Scaled(1000),   Bytes(10, 4)},
      {"ABSTAND",   {29, 10}, Scaled(100000), Bytes(14, 4)},
      {"SCH.",      {79, 10}, Whole(),        Bytes(18, 2)},
      {"column 99", {99, 10}, Whole(),        Byte(26)},
  } + OnlyTool(1);
}

// A unit that has little more than its tool.
Layout EncodeLine8C00() {
  return UnitNumber() + Layout{
      {"column 29", {29, 3}, Whole(), Byte(27)},
      {"column 99", {99, 3}, Whole(), Byte(26)},
  } + OnlyTool(0);
}

// Measuring. Its two tools are not in the tool list.
Layout EncodeLine8D00() {
  // Uses Tool and not ListedTool, which keeps both tools out of the list. The one further left
  // goes into the later bytes, 30 and 31.
  return UnitNumber() + Layout{
      {"kind",      {10, 4},  KeywordCode(KeywordKind::kMeasuringKind),  Byte(24)},
      {"place",     {19, 4},  KeywordCode(KeywordKind::kMeasuringPlace), Byte(25)},
      {"column 29", {29, 10}, Scaled(1000),                              Bytes(4, 4)},
      {"column 39", {39, 10}, Scaled(1000),                              Bytes(8, 4)},
      {"column 49", {49, 10}, Scaled(1000),                              Bytes(12, 4)},
      {"column 59", {59, 10}, Scaled(1000),                              Bytes(16, 4)},
      {"column 69", {69, 10}, Scaled(1000),                              Bytes(20, 2)},
      {"column 79", {79, 10}, Scaled(1000),                              Bytes(22, 2)},
      {"column 89", {89, 2},  Whole(),                                   Byte(27)},
  } + Tool(99, 30) + Tool(109, 28);
}

// M codes. The control orders this unit among the tools, so it is in the tool list.
Layout EncodeLine8E00() {
  Layout layout = UnitNumber();
  size_t byte = 4;
  // The columns are listed one by one because their spacing is uneven: 8 within a group of four,
  // but 14 from 45 to 59 and from 83 to 97. The bytes run on without a gap, from 4 to 27.
  for (const size_t start : {21, 29, 37, 45, 59, 67, 75, 83, 97, 105, 113, 121}) {
    layout += {{"M", {start, 4}, Whole(), Bytes(byte, 2)}};
    byte += 2;
  }
  // The entry is made once for the unit and without a condition, so even a line with no M code
  // gets one.
  return layout + Then("tool list", ListUnit);
}

// The end of the program, and of its tool list.
Layout EncodeLine8F00() {
  return UnitNumber() + Layout{
      {"ZAEHLEN",   {19, 4},  Whole(),      Byte(4)},
      {"FESTE POS", {29, 4},  Whole(),      Byte(5)},
      {"TNr.",      {39, 10}, Whole(),      Bytes(6, 2)},
      {"KONTI.",    {49, 4},  Whole(),      Byte(14)},
      {"A.S.",      {59, 4},  Whole(),      Bytes(8, 2)},
      {"KORR.",     {69, 10}, Scaled(1000), Bytes(10, 4)},
  } + Then("tool list", EndToolList);
}
// clang-format on

}  // namespace

// The stride moves only the columns, while the bytes go on by 4 each time. From column 24 with a
// stride of 15 the last value starts at 99. A stride below 10 would make the fields overlap, as
// each is 10 wide.
Layout SixValues(size_t start, size_t stride) {
  Layout layout;
  size_t byte = 4;
  for (const char* title : {"value 1", "value 2", "value 3", "value 4", "value 5", "value 6"}) {
    layout += {{title, {start, 10}, Scaled(1000), Bytes(byte, 4)}};
    start += stride;
    byte += 4;
  }
  return layout;
}

// 8200 and 8300 share one layout, so a change to it affects both.
LineEncoders Units() {
  return {
      {"8000", EncodeLine8000()}, {"8100", EncodeLine8100()}, {"8200", EncodeLine8200()},
      {"8300", EncodeLine8200()}, {"8400", EncodeLine8400()}, {"8500", EncodeLine8500()},
      {"8600", EncodeLine8600()}, {"8700", EncodeLine8700()}, {"8800", EncodeLine8800()},
      {"8900", EncodeLine8900()}, {"8A00", EncodeLine8A00()}, {"8B00", EncodeLine8B00()},
      {"8C00", EncodeLine8C00()}, {"8D00", EncodeLine8D00()}, {"8E00", EncodeLine8E00()},
      {"8F00", EncodeLine8F00()},
  };
}

}  // namespace qvr::encoder::t2
