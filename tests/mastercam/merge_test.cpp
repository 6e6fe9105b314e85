/*
 * Checks how records from a geometry pick become shape rows below a unit in a program block, for
 * four add-ins. Each case hands over a block and a result text, merges them and compares the whole
 * block, so stray rows and misplaced columns show as well. The unit code and the requested plane
 * choose the shape's code and columns, and some values go into the unit row itself. Rows are
 * numbered within a unit, and the block ends with a separator.
 */
#include "mastercam/common/merge.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "mastercam/controls/addins.h"
#include "tests/support/lines.h"

namespace qvr::mastercam {
namespace {

using testing::Line;
using testing::Separator;

// "|" stands for a line end. The values need not be numbers, so each can tell its place.
BlockText Merged(const Description& addin, const BlockText& block, const Options& options,
                 std::string result, const TextTable& keywords = GermanKeywordTexts()) {
  std::ranges::replace(result, '|', '\n');
  return BlockTextOf(MergeGeometryResult(addin, keywords, options, RowsOf(SplitBlock(block)),
                                         ReadGeometryResult(result)));
}

// Begins with a separator and a title row, so the unit is the third row. There is no closing
// separator; a case adds it after the expected shapes.
BlockText Block(std::string_view code, std::initializer_list<PlacedText> unit = {}) {
  return Separator() + Line("0000", {{0, "ENr."}}) + Line(code, unit);
}

// Eleven distinct values, more than a record needs, so an expected row shows which position each
// column was filled from. The leading "|" ends the line of the keyword that stands before it.
const std::string kValues = "|V1 V2 V3 V4 V5 V6 V7 V8 V9 VA VB |";

// clang-format off
TEST(Merge, WritesATurnedContourAndItsCuttingPoint) {
  // The second chain has no end mark, and its rows are still numbered on from the first as 3 and
  // 4.
  const std::string result =
      "[CPT-XZ]|50.000 -5.000 |[START KETTE 1]|[LINIE]|X1 Z1 X1 Z2 |[LINIE]|X1 Z2 X2 Z2 |[LINIE]|X2 Z2 X3 Z3 |"
      "[ENDE KETTE 1]|[START KETTE 2]|[KAV]" + kValues + "[VEX]" + kValues;
  // Three lines give two rows. The first keeps its diameter X1 and becomes LIN with only its end.
  // The second runs at constant Z2 and gets no row, since the next row's start X2 Z2 implies it.
  // The third changes both values and becomes KGL with start and end. An arc's values are start,
  // radius, end, so V3 goes to column 77 and V4 V5 to the end columns.
  const auto contour = [](const char* cylinder, const char* taper, const char* arc) {
    return Line(cylinder, {{1, "1"}, {8, "LIN"}, {47, "X1"}, {57, "Z2"}}) +
           Line(taper,    {{1, "2"}, {8, "KGL"}, {27, "X2"}, {37, "Z2"}, {47, "X3"}, {57, "Z3"}}) +
           Line(arc,      {{1, "3"}, {8, "KAV"}, {27, "V1"}, {37, "V2"}, {47, "V4"}, {57, "V5"}, {77, "V3"}}) +
           Line(arc,      {{1, "4"}, {8, "VEX"}, {27, "V1"}, {37, "V2"}, {47, "V4"}, {57, "V5"}, {77, "V3"}}) + Separator();
  };
  // The cutting point replaces the whole nine-character entry, leaving no digits behind "50.000",
  // and stops short of the text in column 39.
  EXPECT_EQ(Merged(Addin640MT(), Block("1000", {{19, "123456789"}, {39, "kept"}}), {}, result),
            Block("1000", {{19, "50.000"}, {29, "-5.000"}, {39, "kept"}}) + contour("5000", "5000", "5000"));
  // Unit 0200 has no place for a cutting point, so the record is passed over. The unit also
  // decides the shape code: 4000 here, 5000 above.
  EXPECT_EQ(Merged(Addin640MT(), Block("0200"), {}, result), Block("0200") + contour("4000", "4000", "4000"));
  EXPECT_EQ(Merged(Addin640MTPro(), Block("3100"), {}, result),
            Block("3100", {{34, "50.000"}, {44, "-5.000"}}) + contour("A800", "A800", "A800"));
  EXPECT_EQ(Merged(Addin640MTPro(), Block("1000"), {}, result), Block("1000") + contour("B800", "B800", "B800"));
  EXPECT_EQ(Merged(AddinT2(), Block("8500"), {}, result),
            Block("8500", {{19, "50.000"}, {29, "-5.000"}}) + contour("1000", "1100", "1200"));
}

TEST(Merge, PutsEachRadiusOnItsOwnCornerAndKeepsAnEnteredCuttingPoint) {
  // The result has no cutting point record, so the values in the unit must stay as they are.
  const BlockText block = Block("1000", {{19, "10."}, {29, "11."}});
  // R1 belongs to the corner at the end of the first line and goes to column 66 of row 1. R2 ends
  // the line at constant Z2, which has no row, so it goes to column 16, the start corner of the
  // next row. The last line has no radius next to it.
  EXPECT_EQ(Merged(Addin640MT(), block, {}, "[UEBER]|X1 Z1 X1 Z2 R1 |[UEBER]|X1 Z2 X2 Z2 R2 |[LINIE]|X2 Z2 X2 Z3 |[LINIE]|X2 Z3 X2 Z4 |"),
            block + Line("5000", {{1, "1"}, {8, "LIN"}, {47, "X1"}, {57, "Z2"}, {66, "RR1"}}) +
                    Line("5000", {{1, "2"}, {8, "LIN"}, {16, "RR2"}, {47, "X2"}, {57, "Z3"}}) +
                    Line("5000", {{1, "3"}, {8, "LIN"}, {47, "X2"}, {57, "Z4"}}) + Separator());
}

TEST(Merge, WritesTheShapesOfTheOtherTurningUnits) {
  const Description addins[] = {Addin640MT(), Addin640MTPro(), AddinT2()};
  const std::vector<PlacedText> whole = {{27, "V1"}, {37, "V2"}, {47, "V3"}, {57, "V4"}};
  const std::vector<PlacedText> depths = {{37, "V2"}, {57, "V4"}};
  const struct {
    std::string_view keyword;
    std::string_view units[3], shapes[3];
    // Takes over the first row's texts where a case gives none. Only the thread differs: its
    // second row has just the end point.
    std::vector<PlacedText> first, second = first;
  } kCases[] = {
      {"FAS", {"1200", "3200", "8600"}, {"5100", "A900", "1300"}, whole},
      {"SCH", {"1300", "3300", "8700"}, {"5200", "AA00", "1400"}, whole},
      {"GEW", {"1400", "3400", "8800"}, {"5300", "AB00", "1500"}, whole, {{47, "V3"}, {57, "V4"}}},
      {"EST", {"1500", "3500", "8900"}, {"5400", "AC00", "1700"}, whole},
      {"TBO", {"1600", "3600", "8A00"}, {"5500", "AD00", "1800"}, depths},
      {"TBO", {"1700", "3700", "8B00"}, {"5500", "AD00", "1800"}, depths},
  };
  for (const auto& c : kCases) {
    for (int i = 0; i < 3; ++i) {
      // Takes the texts by value, because the row number is added to them for each row.
      const auto row = [&](const char* number, std::vector<PlacedText> texts) {
        texts.push_back({1, number});
        return Join({ComposeLine(texts), c.shapes[i], "\n"});
      };
      EXPECT_EQ(addins[i].FindShape(UnitTypeOf(c.units[i]), "")->request.keyword, c.keyword);
      // The arc between the two lines has no row in these units and must not use up a number, so
      // the second line is number 2.
      EXPECT_EQ(Merged(addins[i], Block(c.units[i]), {}, "[LINIE]" + kValues + "[KAV]" + kValues + "[LINIE]" + kValues),
                Block(c.units[i]) + row("1", c.first) + row("2", c.second) + Separator());
    }
  }
}

TEST(Merge, WritesHolesAndCompletesTheirUnitByPlane) {
  const struct {
    // The record's keyword is the same in all cases; the plane alone decides the row and which of
    // the unit's two positions is overwritten. Those entered as 135. stay where the plane gives no
    // value: XC keeps both, /C replaces the first with V4, and /Y replaces them with V4 and V5.
    const char* plane;
    const char* keyword;
    const char* pos_b;
    const char* pos_c;
    std::string row;
  } kCases[] = {
      {"XC", "PT-XC", "135.", "135.", Line("B900", {{1, "1"}, {8, "PKT"}, {16, "xV1"}, {26, "yV2"}, {37, "V3"}})},
      {"XY", "PT-XC", "135.", "0.",   Line("BB00", {{1, "1"}, {8, "PKT"}, {16, "xV1"}, {26, "yV2"}, {37, "V3"}})},
      {"/C", "PT-C",  "V4",   "135.", Line("B900", {{1, "1"}, {8, "PKT"}, {17, "V1"}, {27, "V2"}, {37, "V3"}})},
      {"ZC", "PT-ZC", "135.", "135.", Line("B800", {{1, "1"}, {8, "PKT"}, {17, "V1"}, {27, "V2"}, {37, "V3"}, {47, "V4"}})},
      {"ZY", "PT-ZY", "135.", "V4",   Line("BA00", {{1, "1"}, {8, "PKT"}, {17, "V1"}, {27, "V2"}, {37, "V3"}})},
      {"/Y", "PT-Y",  "V4",   "V5",   Line("BF00", {{1, "1"}, {8, "PKT"}, {17, "0."}, {27, "V1"}, {37, "V2"}, {47, "V3"}})},
  };
  for (const auto& c : kCases) {
    // The option is on throughout, yet only the XC and XY rows get the x and y marks, which take
    // one column in front of the value.
    const Options options = {.request_plane = c.plane, .xy_ausgabe = true};
    EXPECT_EQ(Addin640MT().FindShape(0x3B, c.plane)->request.keyword, c.keyword);
    EXPECT_EQ(Merged(Addin640MT(), Block("3B00", {{24, "135."}, {34, "135."}}), options, "[PUNKT_XC]" + kValues),
              Block("3B00", {{24, c.pos_b}, {34, c.pos_c}}) + c.row + Separator());
    // Separator, title and unit come first, so index 3 is the hole's row. 640MTPro has the same
    // columns but its code ends in 02: B900 becomes B902.
    const BlockText pro = Merged(Addin640MTPro(), Block("2000"), options, "[PUNKT_XC]" + kValues);
    EXPECT_EQ(SplitBlock(pro).at(3), Join({Left(c.row, 133), "02"}));
  }
}

TEST(Merge, GivesEachChainOfAContourItsOwnBlockAndStartRow) {
  // A line's values are start, end, two angles and level; an arc has its radius before the angles.
  // So the first chain fills the unit from V6 V7 and the level from V8, the second from V7 V8 and
  // V9. Each chain opens with a start row made from its first element's start point.
  const std::string chains = "[START KETTE 1]|[LINIE_Y]" + kValues + "[LINKS]" + kValues + "[START KETTE 2]|[RECHTS]" + kValues;
  EXPECT_EQ(Merged(Addin640MT(), Block("6800"), {"/Y"}, chains),
            Block("6800", {{24, "V6"}, {34, "V7"}}) +
            Line("CF00", {{0, "S1"}, {7, "LINIE"}, {17, "V8"}, {27, "V1"}, {37, "V2"}, {47, "V3"}}) +
            Line("CF00", {{1, "2"},  {7, "LINIE"},  {37, "V4"}, {47, "V5"}}) +
            Line("CF00", {{1, "3"},  {7, "LINKS"},  {37, "V4"}, {47, "V5"}, {57, "V6"}}) +
            Block("6800", {{24, "V7"}, {34, "V8"}}) +
            Line("CF00", {{0, "S1"}, {7, "LINIE"}, {17, "V9"}, {27, "V1"}, {37, "V2"}, {47, "V3"}}) +
            Line("CF00", {{1, "2"},  {7, "RECHTS"}, {37, "V4"}, {47, "V5"}, {57, "V6"}}) + Separator());

  // A step's chains are the outer and the inner contour of one unit.
  const std::string two_lines = "[START KETTE 1]|[LINIE]" + kValues + "[START KETTE 2]|[LINIE]" + kValues;
  // Both chains stay under one unit, so the second start row is S3 instead of a new S1.
  EXPECT_EQ(Merged(Addin640MT(), Block("7A00"), {.request_plane = "XY", .xy_ausgabe = true}, two_lines),
            Block("7A00", {{34, "0."}}) +
            Line("CB00", {{0, "S1"}, {7, "LINIE"}, {17, "V1"}, {36, "xV2"}, {46, "yV3"}}) +
            Line("CB00", {{1, "2"},  {7, "LINIE"}, {36, "xV4"}, {46, "yV5"}}) +
            Line("CB00", {{0, "S3"}, {7, "LINIE"}, {17, "V1"}, {36, "xV2"}, {46, "yV3"}}) +
            Line("CB00", {{1, "4"},  {7, "LINIE"}, {36, "xV4"}, {46, "yV5"}}) + Separator());

  // One element makes two rows, start and arc. The level's column depends on the plane: 17 for XC,
  // 27 for ZC and ZY.
  const auto one_arc = [](const char* code, size_t level_column) {
    return Line(code, {{0, "S1"}, {7, "LINIE"}, {level_column, "V1"}, {37, "V2"}, {47, "V3"}}) +
           Line(code, {{1, "2"}, {7, "LINKS"}, {37, "V4"}, {47, "V5"}, {57, "V6"}}) + Separator();
  };
  const std::string arc = "[START KETTE 1]|[LINKS]" + kValues;
  EXPECT_EQ(Merged(Addin640MT(), Block("7E00"), {"XC"}, arc), Block("7E00") + one_arc("C900", 17));
  EXPECT_EQ(Merged(Addin640MT(), Block("7000"), {.request_plane = "ZC", .xy_ausgabe = true}, arc), Block("7000") + one_arc("C800", 27));
  EXPECT_EQ(Merged(Addin640MTPro(), Block("6500"), {"ZY"}, arc), Block("6500", {{34, "V7"}}) + one_arc("CA02", 27));
}

TEST(Merge, WritesTheMachiningCentresRowsInTheUsersLanguage) {
  TextTable english;
  // The row words come from this table, not from the record keywords: LINKS is written as CCW and
  // RECHTS as CW.
  english.AddDefaults({{{74, "PT"}, {83, "LINE"}, {84, "CW"}, {85, "CCW"}}});
  EXPECT_EQ(Merged(Addin640M(), Block("2000"), {}, "[INDEX]|I1 I2 |[PUNKT]" + kValues, english),
            Block("2000") + Line("C000", {{1, "1"}, {8, "PT"}, {17, "V3"}, {26, "V1"}, {35, "V2"}, {44, "*"}, {53, "*"}, {62, "*"},
                                          {71, "*"}, {80, "*"}, {89, "*"}, {98, "*"}, {107, "0"}, {116, "0"}, {125, "0"}}) + Separator());

  const std::string chains = "[START KETTE 1]|[LINIE]" + kValues + "[LINKS]" + kValues + "[START KETTE 2]|[RECHTS]" + kValues;
  const auto start = [](const char* number) { return Line("C200", {{0, number}, {7, "LINE"}, {17, "V1"}, {27, "V2"}}); };
  // These records have three values per point, and the rows take the first two. The end is thus V4
  // V5, V6 is left out, and the radius is V7.
  const auto arc = [](const char* number, const char* way) { return Line("C200", {{1, number}, {7, way}, {17, "V4"}, {27, "V5"}, {37, "V7"}}); };
  const BlockText first = start("S1") + Line("C200", {{1, "2"}, {7, "LINE"}, {17, "V4"}, {27, "V5"}}) + arc("3", "CCW");
  // Unit 6300 is repeated for each chain and numbers start again. Unit 6400 below takes all chains
  // and counts on to S4 and 5.
  EXPECT_EQ(Merged(Addin640M(), Block("6300"), {}, chains, english),
            Block("6300") + first + Block("6300") + start("S1") + arc("2", "CW") + Separator());
  EXPECT_EQ(Merged(Addin640M(), Block("6400"), {}, chains, english),
            Block("6400") + first + start("S4") + arc("5", "CW") + Separator());
}

TEST(Merge, TakesThePlaceOfAnEmptyShapeRowButKeepsOneThatWasFilledIn) {
  const BlockText hole = Line("B900", {{1, "1"}, {8, "PKT"}, {17, "V1"}, {27, "V2"}, {37, "V3"}});
  const auto merged_after = [](const BlockText& row) {
    return Merged(Addin640MT(), Block("3000") + row + Separator(), {"XC"}, "[PUNKT_XC]" + kValues);
  };
  // A row with just its number and "*" counts as empty and is replaced. One with values stays, and
  // the new row follows it, numbered from 1 again.
  EXPECT_EQ(merged_after(Line("B900", {{1, "1"}, {27, "*"}})), Block("3000") + hole + Separator());
  EXPECT_EQ(merged_after(hole), Block("3000") + hole + hole + Separator());
}

TEST(Merge, CopesWithBlocksAndRecordsThatLackSomething) {
  // The text that belongs to no record is skipped. The last record has only a start point, so its
  // row keeps empty end columns.
  const std::string result = "[CPT-XZ]|X0 Z0 |[LINIE]|X1 Z1 X2 Z2 |stray text |[LINIE]|X3 Z3 |";
  const BlockText rows = Line("5000", {{1, "1"}, {8, "KGL"}, {27, "X1"}, {37, "Z1"}, {47, "X2"}, {57, "Z2"}}) +
                         Line("5000", {{1, "2"}, {8, "KGL"}, {27, "X3"}, {37, "Z3"}}) + Separator();
  // The unit is the first row here instead of the third, so the cutting point is not written into
  // it. The two closing separators become one.
  EXPECT_EQ(Merged(Addin640MT(), Line("1000") + Separator() + Separator(), {}, result), Line("1000") + rows);
  EXPECT_EQ(Merged(Addin640MT(), Block("1000"), {}, ""), Block("1000") + Separator());
  // With no shapes to write, the block's own separator is not taken away and another is added.
  EXPECT_EQ(Merged(Addin640MT(), Block("1000") + Separator(), {}, ""), Block("1000") + Separator() + Separator());
  // Without a unit there is no shape to choose, so the records are dropped.
  EXPECT_EQ(Merged(Addin640MT(), "", {}, result), Separator());
}
// clang-format on

}  // namespace
}  // namespace qvr::mastercam
