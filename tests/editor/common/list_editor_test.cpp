// The list editor, by the example of the Matrix T.

#include "tests/editor/matrix_t/matrix_t_test.h"

namespace qvr::testing {
namespace {

using ListEditor = MatrixT;

enum : ui::ControlId { kDelete = 3003, kInsert = 3004, kRemoveSequences = 3038, kInsertSequences };

std::string Numbered(std::string_view code, std::string_view start, std::string_view text = "") {
  return Line(code, {{0, start}, {8, text}});
}

TEST_F(ListEditor, KeepsLinesThatItDoesNotUnderstand) {
  // The code is read from the end of a line, whatever its length: "short 0100" counts as 0100 and
  // the empty line has none.
  const std::string odd = "short 0100\n\n" + Line("0200") + std::string(140, 'x') + "A500\n";
  Open(WithCrLf(odd) + "unended");
  EXPECT_EQ(user.Items(3001), (Strings{"0100", "", "0200", "A500"}));
  for (const ui::ControlId mode : {3002, 3003, 3004}) {
    user.Click(mode);
    for (size_t row = 0; row < 4; ++row) SelectRow(row);
  }
  // No mode may change these lines. Only the CRs and the unended rest are gone.
  EXPECT_EQ(Finish(), odd);
}

TEST_F(ListEditor, DeletesAndInsertsNumberedLinesAndCountsEachKindOverTheBlock) {
  const std::string head = Separator() + Line("3000");
  Open(head + Numbered("B400", "R7", "a") + Line("0000") + Numbered("B400", "F1234", "b") +
       Numbered("A800", " 9"));
  user.Click(kDelete);
  // Rows 0 and 1 cannot be deleted, and row 5 is the only A800. Only row 2 goes, after which the
  // selection stands on the row above.
  for (const size_t row : {0, 1, 5, 2}) SelectRow(row);
  EXPECT_EQ(user.Control(3000).selection, 1u);
  SelectRow(3);  // the last of its kind stays
  user.Click(kInsert);
  for (const size_t row : {1, 3}) SelectRow(row);
  EXPECT_EQ(user.Control(3000).selection, std::nullopt);
  // Numbers count per line code, so the B400 lines go on from 1 to 2 across the 0000 line, and
  // A800 starts at 1. A leading letter is kept: "F1234" becomes "F1". The inserted line has a
  // number but no text.
  EXPECT_EQ(Finish(), head + Line("0000") + Numbered("B400", "F1", "b") + Numbered("B400", " 2") +
                          Numbered("A800", " 1"));
}

TEST_F(ListEditor, RemovesAndInsertsTheSequenceGroupWhereverItStands) {
  const std::string group = Line("0000", {{0, "SNr.   ARGM  1         ARGM  2         ARGM  3"},
                                          {55, "ARGM  4         ARGM  5         ARGM  6"}}) +
                            Numbered("A500", " 1");
  const std::string unit = Line("0500");
  const std::pair<std::string, std::string> kBlocks[] = {
      {Separator() + Line("0000") + unit, Separator()}, {unit, ""}};
  for (const auto& [before, after] : kBlocks) {
    // The group holds two sequences, one with text. Inserting it again yields the standard title
    // and a single empty sequence, not the old lines.
    Open(before + Line("0000") + Numbered("A500", " 1", "x") + Numbered("A500", " 2") + after);
    EXPECT_FALSE(user.IsEnabled(kInsertSequences));
    user.Click(kRemoveSequences);
    EXPECT_FALSE(user.IsEnabled(kRemoveSequences));
    user.Click(kInsertSequences);
    EXPECT_EQ(Finish(), before + group + after);
  }
  Open(Line("0400"));
  EXPECT_FALSE(user.IsVisible(kInsertSequences));
}

TEST_F(ListEditor, TheEndUnitHasOneSequenceGroupOrNoneAndSparesOtherUnits) {
  const std::string call = Line("0500") + Line("0000") + Numbered("A500", " 1") + Separator();
  Open(call + Line("0400"));
  // The second pass chooses the same point again and must not add another group.
  for (int time = 0; time < 2; ++time) {
    SelectRow(4);
    user.Choose(3027, "BELI.PKT");
    user.Ok();
  }
  EXPECT_EQ(user.Items(3001), (Strings{"0500", "0000", "A500", "0000", "0400", "0000", "A600"}));
  SelectRow(4);
  user.Choose(3027, "NULL.PKT");
  user.Cancel();
  EXPECT_EQ(user.Items(3001).size(), 7u);
  SelectRow(4);
  user.Choose(3027, "NULL.PKT");
  user.Ok();
  // NULL.PKT needs no sequences, so the title and A600 line after the end unit go. The similar
  // group of the 0500 unit stays.
  EXPECT_EQ(Finish(), call + Line("0400", {{57, "NULL.PKT"}}));
}

}  // namespace
}  // namespace qvr::testing
