/*
 * Checks the block templates themselves, rendered with the German texts that a default Texts
 * holds. General rules run over all of kLibraries first: whole lines, blanks between texts,
 * separators. Samples then pin complete blocks and odd-looking lines character by character. The
 * last test ties the M640 library to the M32 and the SmartM, so a change in one of these can fail
 * there too.
 */
#include <gtest/gtest.h>

#include "tests/blocks/libraries.h"
#include "tests/support/lines.h"

namespace qvr::blocks {
namespace {

using testing::Line;
using testing::Separator;

std::string LineOf(const BlockLibrary& library, std::string_view unit_code, size_t index) {
  // Render returns a temporary that the split views point into, so Join has to copy the line
  // before the statement ends.
  return Join({SplitBlock(library.Template(unit_code).Render()).at(index), "\n"});
}

// Walks the cells from left to right and keeps the first column at which the next text may start.
// Cells that are out of column order fail here as well as cells that overlap.
void ExpectTextsApart(const Row& row, const Texts& texts) {
  size_t first_free = 0;
  for (const auto& [column, text] : row.cells) {
    EXPECT_NE(texts[text], "") << row.code << " at " << column;
    EXPECT_GE(column, first_free) << row.code << ": no blank before " << texts[text];
    // A text may reach up to the display width but not beyond it, since the line code follows
    // there.
    EXPECT_LE(column + texts[text].size(), kDisplayWidth) << row.code;
    // The extra one is the blank between two texts: a text of 4 characters at column 0 lets the
    // next start at 5 or later.
    first_free = column + texts[text].size() + 1;
  }
}

TEST(Templates, AllHaveWholeLinesWithoutOverlapAndTheRightSeparators) {
  const Texts german;
  for (const KnownLibrary& known : kLibraries) {
    const BlockLibrary library = known.describe();
    EXPECT_EQ(library.templates.size(), known.templates) << known.dll;
    for (const BlockTemplate& block : library.templates) {
      SCOPED_TRACE(Join({known.dll, " ", block.code()}));
      for (const Row& row : block.rows()) ExpectTextsApart(row, german);

      const BlockText text = block.Render(german);
      // The width counts the line code but not the line end, which SplitBlock has removed.
      for (const std::string_view line : SplitBlock(text)) EXPECT_EQ(line.size(), kLineWidth);
      // Both checks compare two truth values. A block starts with a separator unless it is 0100,
      // and ends with one unless it is the end unit of its library, such as 0400 in the SmartM,
      // whose last line is a star.
      EXPECT_EQ(text.starts_with(Separator()), block.code() != "0100");
      EXPECT_EQ(text.ends_with(Separator()), UnitTypeOf(block.code()) != known.end_type);
    }
  }
}

// clang-format off
TEST(Templates, AUnitIsFollowedByItsToolsAndItsShape) {
  // One block holds the unit, its tools and its shape, each group under its own 0000 header. The
  // cell "0.115 8" covers two columns of that header: it starts at 113, and after five characters
  // and a blank the 8 stands at 119, under the first M.
  EXPECT_EQ(SmartMLibrary().Template("2000").Render(), Join({
      Separator(),
      Line("0000", {{0, "ENr."}, {8, "EINH"}, {17, "D"}, {27, "TIEFE"}, {37, "FASE"}}),
      Line("2000", {{0, "1"}, {6, "BOHREN"}, {17, "11."}, {27, "12."}, {37, "1."}}),
      Line("0000", {{0, "SNr."}, {8, "WKZ"}, {20, "NOM-D"}, {30, "Nr."}, {35, "BOH.D"},
                    {47, "BOHRTIE"}, {59, "VORGE D"}, {71, "VORGTIE"}, {83, "RT"}, {95, "TIEFE"},
                    {107, "SCH."}, {113, "VOR."}, {119, "M"}, {123, "M"}, {127, "M"}}),
      Line("B000", {{1, "1"}, {6, "ZE.BOH."}, {20, "20."}, {35, "13."}, {47, "*"}, {59, "*"},
                    {71, "*"}, {83, "118"}, {95, "ZE.BO"}, {107, "22"}, {113, "0.06"}, {119, "8"}}),
      Line("B000", {{1, "2"}, {6, "BOHRER"}, {20, "11."}, {35, "11."}, {47, "12."}, {59, "1"},
                    {71, "100"}, {83, "BOHR"}, {95, "5.5"}, {107, "19"}, {113, "0.115 8"}}),
      Line("0000", {{0, "FRM"}, {8, "PTN"}, {17, "Z"}, {26, "X"}, {35, "Y"}, {44, "AN1"},
                    {53, "AN2"}, {62, "T1"}, {71, "T2"}, {80, "F"}, {89, "M"}, {98, "N"},
                    {107, "P"}, {116, "Q"}, {125, "R"}}),
      Line("C000", {{1, "1"}, {8, "PKT"}, {44, "*"}, {53, "*"}, {62, "*"}, {71, "*"}, {80, "*"},
                    {89, "*"}, {98, "*"}, {107, "0"}, {116, "0"}, {125, "0"}}),
      Separator(),
  }));
}

// These lines break the pattern of their neighbours, and the test holds them as they are, so that
// tidying a template shows up as a failure. In 0200 nothing stands between columns 17 and 37, in
// 2200 the first column holds 17 instead of the usual 1, and the 0100 header spells Enr. with a
// small n.
TEST(Templates, LinesThatLookLikeSlipsAreMeant) {
  EXPECT_EQ(LineOf(SmartMLibrary(), "0200", 2),
            Line("0200", {{0, "1"}, {8, "AGP"}, {17, "1"}, {37, "0."}, {47, "0."}, {57, "0"},
                          {67, "0."}}));
  EXPECT_EQ(LineOf(SmartMLibrary(), "6600", 4),
            Line("B200", {{0, "R1"}, {6, "SCHAFTFR"}, {20, "1"}, {29, "A"}, {35, "?"}, {44, "?"},
                          {107, "76"}, {113, "0.123"}}));
  EXPECT_EQ(LineOf(ZevoroDLibrary(), "2200", 2),
            Line("2200", {{0, "17"}, {6, "R.SENKEN"}, {17, "XC"}, {24, "*"}, {34, "*"}, {44, "11."},
                          {54, "12."}, {64, "13."}, {74, "14."}, {84, "1.2"}}));
  EXPECT_EQ(LineOf(ZevoroDLibrary(), "0100", 0),
            Line("0000", {{0, "Enr."}, {8, "MAT."}, {18, "MAX-AD"}, {28, "MIN-ID"}, {38, "LAENGE"},
                          {48, "PLANAUF"}, {58, "ATC-MODE"}, {68, "DRBE"}, {78, "LTUR DIA"}}));
  EXPECT_EQ(LineOf(T640Library(), "1500", 2),
            Line("1500", {{0, "1"}, {6, "EST AUS"}, {16, "0"}, {19, "4"}, {29, "6."}, {39, "5."},
                          {49, "*"}, {59, "*"}, {69, "12"}, {79, "13."}, {89, "4."}, {99, "*"},
                          {103, "*"}}));
}
// clang-format on

TEST(Templates, The640MIsAnM32WithThreeUnitsOfTheSmartM) {
  const BlockLibrary smart = SmartMLibrary();
  const BlockLibrary m32 = M32Library();
  const BlockLibrary m640 = M640Library();
  for (const BlockTemplate& block : m32.templates) {
    const std::string_view code = block.code();
    // For these three units index 1 is the header and index 2 the unit line, after the separator
    // at 0. Both must equal the SmartM, while the lines below them are not compared with it.
    if (IsOneOf(code, {"0500", "0C00", "2600"})) {
      EXPECT_NE(LineOf(m640, code, 2), LineOf(m32, code, 2));
      EXPECT_EQ(LineOf(m640, code, 1), LineOf(smart, code, 1));
      EXPECT_EQ(LineOf(m640, code, 2), LineOf(smart, code, 2));
    } else {
      EXPECT_EQ(m640.Template(code).Render(), block.Render());
    }
  }
  // Columns 119 to 130 hold two M titles here, while the SmartM tool header of unit 2000 has
  // three, at 119, 123 and 127.
  EXPECT_EQ(Trim(Mid(LineOf(m640, "2600", 3), {119, 12})), "M   M");
  EXPECT_EQ(ReadField(LineOf(m32, "2000", 4), {95, 12}), "*");
}

}  // namespace
}  // namespace qvr::blocks
