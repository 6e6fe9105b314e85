/*
 * Tests how the plane of a milling unit governs the rest of its block in the 640MT editor. Within
 * the unit line it decides on the position fields, and below it on the kind of shape lines. The
 * tool lines in between must survive such a change.
 */
#include "tests/editor/640mt/mt640_test.h"

namespace qvr::testing {
namespace {

TEST_F(Mt640, ThePlaneDecidesOnPosBAndPosC) {
  // The line starts with 45. and 90. in columns 24 and 34. Choosing a plane replaces each by a
  // star or empties it, even when /Y is chosen again, while the 8. entered before stays.
  const struct {
    const char* plane;
    const char* pos_b;
    const char* pos_c;
  } kCases[] = {{"XCi", "*", "*"}, {"ZY", "*", ""}, {"/C", "", "*"}, {"/Y", "", ""}};
  for (const auto& [plane, pos_b, pos_c] : kCases) {
    OpenLine("3000", {{17, "/Y"}, {24, "45."}, {34, "90."}});
    user.Enter(3444, "8.");
    user.Choose(3440, plane);
    ExpectWritten({{17, plane}, {24, pos_b}, {34, pos_c}, {44, "8."}});
    user.CloseAll();
  }
}

TEST_F(Mt640, AFaceUnitIsWorkedFromItsPlaneOn) {
  OpenLine("7800", {{17, "/C"}});
  EXPECT_EQ(user.Items(5002), (Strings{"ZC", "XC", "XCi", "ZY", "XY", "XYi", "/Y"}));
  EXPECT_EQ(user.Focused(), 5002);
  user.Press(ui::Key::kTab);
  EXPECT_EQ(user.Focused(), 5003);
  user.Choose(5006, "7");
  // The list does not offer /C, but as the plane was not touched the line keeps it.
  ExpectWritten({{17, "/C"}, {64, "7"}});
}

TEST_F(Mt640, AnotherPlaneStartsTheShapeLinesAgain) {
  // From XC to XCi the shape line stays as it was. The other planes need another line code, so the
  // old line gives way to one new line with number 1 and its stars.
  const struct {
    const char* unit;
    ui::ControlId planes;
    const char* plane;
    std::string first_shape;
  } kCases[] = {
      {"3000", 3440, "XCi", Line("C100", {{17, "kept"}})},
      {"3000", 3440, "/C", Line("B900", {{1, "1"}})},
      {"3700", 24048, "/Y", Line("BF00", {{1, "1"}})},
      {"6800", 23516, "ZY", Line("CA00", {{1, "1"}, {17, "*"}})},
      {"7B00", 5002, "XYi", Line("CB00", {{1, "1"}, {27, "*"}})},
      {"7000", 5002, "/Y", Line("CF00", {{1, "1"}})},
  };
  const std::string tools = Line("0000") + Line("B100");
  for (const auto& [unit, planes, plane, first_shape] : kCases) {
    SCOPED_TRACE(plane);
    Open(Line(unit, {{17, "XC"}}) + tools + Line("0000", {{0, "FRM"}}) +
         Line("C100", {{17, "kept"}}) + Separator());
    SelectRow(0);
    user.Choose(planes, plane);
    user.Ok();
    // The added one is the line end, so this skips the whole unit line.
    const std::string below_unit = Finish().substr(kLineWidth + 1);
    EXPECT_TRUE(below_unit.starts_with(tools + "FRM"));
    // Skips the tools and the shape header, which leaves the shape line and the separator.
    EXPECT_EQ(below_unit.substr(tools.size() + kLineWidth + 1), first_shape + Separator());
  }
}

TEST_F(Mt640, ABlockThatEndsWithItsToolsKeepsThemAndGetsOnlyTheShapeHeader) {
  Open(Line("3000", {{17, "XC"}}) + Line("0000") + Line("B000"));
  SelectRow(0);
  user.Choose(3440, "/Y");
  user.Ok();
  // The fourth code is the new header. The block had no shape line, so none is made up for it.
  EXPECT_EQ(user.Items(editor.ids.line_codes), (Strings{"3000", "0000", "B000", "0000"}));
  EXPECT_EQ(
      Trim(user.Items(editor.ids.lines).back()),
      "FRM     PTN      Z-KOR     R-KOR     SPT-X     SPT-Y     CX/PX     CY/PY     F    M    "
      "N    WINKL     P    Q    R");
}

}  // namespace
}  // namespace qvr::testing
