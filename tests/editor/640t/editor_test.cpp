/*
 * Tests the 640T editor with its own line dialogs and with whole blocks. The fixture hands the
 * editor's description to EditorTest; tests then open a single line, a hand-made block or a
 * library template, work the controls and compare the rows or the finished block. Many cases turn
 * on the position at column 10 of the unit line, because it decides which cycles, fields and shape
 * lines go with the unit. Finish gives the whole block, while Row looks at the list when a line
 * dialog has been closed.
 */
#include "editor/640t/editor.h"

#include "blocks/640t/library.h"
#include "tests/editor/support/editor_test.h"

namespace qvr::testing {
namespace {

class T640 : public EditorTest {
 protected:
  // Two title lines come before the unit line in the templates that use this row, so the unit is
  // the third row, counted from 0.
  static constexpr size_t kUnitRow = 2;

  T640() : EditorTest(editor::t640::Describe()) {}

  static std::string Template(std::string_view code) {
    return blocks::T640Library().Template(code).Render();
  }
  // The call to at() throws for a row that does not exist, so a block that came out too short
  // fails its test instead of being read past its end.
  std::string Row(size_t row) const { return user.Items(editor.ids.lines).at(row); }
};

std::string UnitAt(std::string_view code, std::string_view position) {
  return Line(code, {{10, position}});
}

TEST_F(T640, AToolIsANumberAndASuffix) {
  OpenLine("1500", {{10, "AUSi"}, {99, "1   A     2   B"}});
  user.Choose(6234, "IN");
  user.Choose(6236, "0");
  user.Type(6224, "1.2a");
  user.Type(6225, "3c");
  // The number of a tool takes four columns and its suffix follows: the second tool has "2" at 109
  // and "B" at 113. Typing "1.2a" leaves the digits "12", and "3c" leaves a capital "C". Cycle 0
  // has no use for the first tool, so both its parts become "*".
  ExpectWritten({{10, "IN"}, {16, "0"}, {49, "*"}, {59, "*"}, {99, "*   *     12  C"}});
}

TEST_F(T640, AnotherMeasuringTypeHasItsOwnToolsAndSequences) {
  Open(Template("0400"));
  SelectRow(kUnitRow);
  user.Choose(3184, "ZKO");
  user.Type(3190, "a");
  user.Ok();
  // The first six columns are cut off on both sides, since only what the choice of ZKO writes is
  // of interest.
  EXPECT_EQ(Row(kUnitRow).substr(6),
            ComposeLine({{6, "MES ZKO"}, {25, "*   *"}, {65, "a"}}).substr(6));
  EXPECT_EQ(user.Items(editor.ids.line_codes),
            (Strings{"0000", "0000", "0400", "0000", "4500", "0000"}));
}

// A null new_shape means that the old shape lines must survive. Going from PLA to plai, or between
// IN and INi, keeps them; going from HNT to INi replaces them by one new line of code 6000.
TEST_F(T640, OnlyAnotherSurfaceDiscardsTheShapeLines) {
  const struct {
    const char* code;
    ui::ControlId positions;
    const char* before;
    const char* after;
    const char* new_shape;
  } kCases[] = {
      {"2000", 6360, "AUS", "PLA", "6000"}, {"2000", 6360, "PLA", "plai", nullptr},
      {"2300", 6561, "PLA", "HNT", "6100"}, {"2600", 6515, "IN", "AUS", "6200"},
      {"2400", 6465, "IN", "INi", nullptr}, {"2800", 6416, "INi", "IN", nullptr},
      {"2800", 6416, "HNT", "INi", "6000"},
  };
  const std::string old_shapes =
      Line("0000", {{0, "SEQ"}}) + Line("6200", {{17, "5."}}) + Separator();
  for (const auto& [code, positions, before, after, new_shape] : kCases) {
    SCOPED_TRACE(Join({code, " ", before, " ", after}));
    Open(UnitAt(code, before) + old_shapes);
    SelectRow(0);
    user.Choose(positions, after);
    user.Ok();
    // The unit line and its line break take kLineWidth + 1 characters, so the rest is the shape
    // lines with their titles and the closing separator.
    const std::string shapes = Finish().substr(kLineWidth + 1);
    if (!new_shape) {
      EXPECT_EQ(shapes, old_shapes);
      continue;
    }
    // The titles are those of a new block of this unit.
    const std::string fresh = Template(code);
    // Row 3 of the template is the title line right after the unit. Below it stands a single shape
    // line numbered 1, so neither the old SEQ title nor the "5." may be left over.
    EXPECT_EQ(shapes,
              Join({SplitBlock(fresh).at(3), "\n", Line(new_shape, {{1, "1"}}), Separator()}));
  }
}

TEST_F(T640, ABlockWithoutShapeLinesIsGivenNone) {
  Open(UnitAt("2200", "AUS") + Separator());
  SelectRow(0);
  user.Choose(6400, "PLA");
  user.Ok();
  EXPECT_EQ(Finish(), UnitAt("2200", "PLA") + Separator());
}

TEST_F(T640, APositionInSmallLettersIsShownAsItself) {
  OpenLine("2400", {{10, "plai"}});
  EXPECT_EQ(user.Text(6465), "plai");
}

TEST_F(T640, TheTitlesOfKrsFollowItsCycle) {
  const std::string block = Template("2800");
  Open(block);
  SelectRow(kUnitRow);
  EXPECT_FALSE(user.IsEnabled(6420));
  user.Choose(6418, "1");
  EXPECT_EQ(user.Text(6423), "FASE");
  EXPECT_EQ(user.Text(6420), "RCT");
  // The titles in the dialog change at once with the cycle, but the title row of the list must
  // stay as it was until the dialog is closed with Ok.
  user.Cancel();
  EXPECT_EQ(Row(kUnitRow - 1), DisplayOf(SplitBlock(block)[kUnitRow - 1]));

  SelectRow(kUnitRow);
  user.Choose(6418, "1");
  user.Ok();
  EXPECT_EQ(Trim(Row(kUnitRow - 1)),
            "ENr.    EINH    TORNAD RICH      DURCH     FASE      TIEFE     ENTS      ABST.1    "
            "ABST.2    V         VORS.     WERKZEUG");
  EXPECT_EQ(Row(kUnitRow).substr(16, 48), "1      RCT       10.       11.       12.       1");
}

TEST_F(T640, TheCyclesOfAMilledGrooveFollowItsPosition) {
  OpenLine("2300", {{10, "AUS"}, {16, "1"}, {47, "*"}});
  user.Choose(6563, "2");
  EXPECT_TRUE(user.IsEnabled(6569));
  EXPECT_EQ(user.Text(6569), "0");
  user.Choose(6561, "PLA");
  EXPECT_EQ(user.Items(6563), (Strings{"0", "1"}));
  EXPECT_FALSE(user.IsEnabled(6569));
  // Cycle 2 is not among those offered for PLA, so the line must not keep it. It ends with cycle
  // 0, and the "*" at column 47 is gone too.
  ExpectWritten({{10, "PLA"}, {16, "0"}});
}

// Nothing is edited here; opening and confirming is enough to adapt the line to the unit above it.
// A value in a column that the position does not use comes back as "*", and a "*" in one that it
// does use comes back blank. The case of the last letter counts: at AUSi column 47 keeps its 4 and
// the 5 at column 57 turns into "*", at AUSI it is the other way round.
TEST_F(T640, ThePositionDecidesTheFieldsOfAShapeLineThatIsOnlyOpened) {
  const struct {
    const char* unit;
    const char* position;
    const char* code;
    const char* held;
    const char* written;
  } kCases[] = {
      // clang-format off
      //                       8       16        26         37        47        57        67        77        87        97
      {"2000", "AUS",  "6000", "KRE     x1        y2         3         4         5         6         7         8         1",
                               "KRE      1         2         3         *         *         *         *         *         *"},
      {"2800", "pla",  "6000", "KRE     x1        y2         3         *         5         *         7         *         *",
                               "KRE     x1        y2         3                   5                   7"},
      {"2100", "ausi", "6000", "LIN     x1        y2         3         4         *         6         7         8         1",
                               "LIN      1         2         3         4                   *         *         *         *"},
      {"2300", "PLA",  "6100", "         1         2         3         4         *         6",
                               "         1         2         3         *                   *"},
      {"2300", "AUSi", "6100", "         1         2         3         4         5         *",
                               "         1         2         3         4         *"},
      {"2300", "AUSI", "6100", "         1         2         3         4         5         6",
                               "         1         2         3         *         5         *"},
      {"2400", "aus",  "6200", "LIN     x1        y2         3         *",
                               "LIN      1         2         3"},
      {"2500", "PLA",  "6200", "LIN     x1        y2         3         4",
                               "LIN     x1        y2         3         *"},
      // clang-format on
  };
  for (const auto& [unit, position, code, held, written] : kCases) {
    OpenLine(code, {{8, held}}, UnitAt(unit, position));
    ExpectWritten({{8, written}});
    user.CloseAll();
  }
}

TEST_F(T640, AnotherPatternOfHolesComesUpEmpty) {
  OpenLine("6000", {{8, "KRE"}, {57, "5."}, {77, "6"}}, UnitAt("2000", "pla"));
  user.Choose(6441, "LIN");
  EXPECT_TRUE(user.IsEnabled(6453));
  // Neither the "5." at column 57 nor the "6" at 77 is carried over from KRE to LIN.
  ExpectWritten({{8, "LIN"}, {67, "*"}, {77, "*"}, {87, "*"}, {97, "*"}});
}

TEST_F(T640, AStartPointThatBecomesAnArcHasACornerAgain) {
  OpenLine("6200", {{8, "LIN"}, {17, "1"}, {27, "2"}, {56, "C3"}}, UnitAt("2400", "AUS"));
  user.Choose(6539, "STP");
  EXPECT_FALSE(user.IsEnabled(6552));
  user.Choose(6539, "REC");
  user.Type(6552, "-4");
  // The old corner "C3" began at column 56. After the detour over STP only the newly typed one is
  // there, at 57 and without its sign.
  ExpectWritten({{8, "REC"}, {17, "*"}, {27, "2"}, {47, "*"}, {57, "4"}});
}

}  // namespace
}  // namespace qvr::testing
