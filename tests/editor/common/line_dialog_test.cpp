// What all line dialogs do, by the example of the Matrix T's program-level units.

#include "tests/editor/matrix_t/matrix_t_test.h"

namespace qvr::testing {
namespace {

using LineDialogs = MatrixT;
using ui::Key;

TEST_F(LineDialogs, ShowTheHeadersTitlesAndWriteOnlyTheirOwnColumns) {
  // The header supplies titles such as MAX-AD. The values in the line below are deliberately off:
  // "80." stands at 20, "*" at 30 and "7" at 80, and they are written back at 18, 28 and 78, where
  // their fields begin. Of the twelve digits entered, ten fit. The "x" at column 100 passes
  // through untouched.
  Open(Line("0000", {{6, "MAT."}, {18, "MAX-AD"}, {68, "DRBE"}}) +
       Line("0100",
            {{0, "0"}, {6, "C45"}, {20, "80."}, {30, "*"}, {68, "9"}, {80, "7"}, {100, "x"}}));
  SelectRow(1);
  EXPECT_EQ(user.Title(), "Allg. Einheit");
  EXPECT_EQ(user.Focused(), ui::kOk);
  EXPECT_EQ(user.Text(3006), "MAX-AD");
  EXPECT_FALSE(user.IsEnabled(3015));
  EXPECT_FALSE(user.IsEnabled(3019));
  EXPECT_TRUE(user.IsVisible(3019));
  EXPECT_FALSE(user.IsVisible(3020) || user.IsVisible(3012));
  user.Enter(3016, "123456789012");
  user.Ok();
  EXPECT_EQ(user.Items(3000)[1], ComposeLine({{0, "0"},
                                              {6, "C45"},
                                              {18, "80."},
                                              {28, "*"},
                                              {38, "1234567890"},
                                              {68, "9"},
                                              {78, "7"},
                                              {100, "x"}}));
}

TEST_F(LineDialogs, FilterKeysByField) {
  OpenLine("0600", {});
  // A comma becomes a decimal point and the letter is dropped, so "-1.5" is left. The other two
  // fields allow less: "1b" gives "B" and "-2.5" gives "25".
  user.Type(3052, "-1,5a");
  user.Type(3053, "1b");
  user.Type(3055, "-2.5");
  user.Press(Key::kEscape);
  user.Press(Key::kTab);
  // Escape has not closed the dialog, or Tab could not have moved on to this field.
  EXPECT_EQ(user.Focused(), 3057);
  EXPECT_TRUE(user.Control(3057).read_only);
  ExpectWritten({{31, "-1.5"}, {40, "B"}, {41, "25"}});

  OpenLine("0400", {});
  user.Press(Key::kTab);
  EXPECT_EQ(user.Focused(), 3023);
}

TEST_F(LineDialogs, PreselectWithoutChangingTheValue) {
  OpenLine("A100", {{8, "9"}, {13, "4"}, {18, "x"}, {30, "Q"}});
  EXPECT_EQ(user.Text(3088), "G-Code 1");
  // The line holds only "9", and the list shows the entry 98 for it. As the user does not touch
  // the field, "9" is what gets written, just as the "x" does not turn into the "X" shown.
  EXPECT_EQ(user.Text(3071), "98");
  EXPECT_EQ(user.Text(3072), "4");
  EXPECT_EQ(user.Text(3073), "X");
  EXPECT_EQ(user.Control(3075).selection, std::nullopt);
  EXPECT_EQ(user.Control(3077).selection, std::nullopt);  // not its empty entry
  user.Enter(3078, "5");
  EXPECT_EQ(user.Text(3088), "Daten 3");
  ExpectWritten({{8, "9"}, {13, "4"}, {18, "x"}, {30, "Q"}, {44, "5"}});
}

TEST_F(LineDialogs, ARuleKeepsTypedTextAndShowsWhatWillBeWritten) {
  OpenLine("0400", {{8, "ENDE"}, {17, "1"}, {67, "12"}, {107, "1"}});
  EXPECT_TRUE(user.IsEnabled(3028));  // rules do not run at opening
  user.Enter(3024, "3");
  user.Choose(3023, "1");
  // Choosing 1 has switched both fields off, and going back to 0 does not bring their old values
  // back: 3029 is empty, and columns 67 and 107 come out blank. The "3" typed before the rules ran
  // stays.
  EXPECT_FALSE(user.IsEnabled(3028) || user.IsEnabled(3029));
  user.Choose(3023, "0");
  EXPECT_TRUE(user.IsEnabled(3029));
  EXPECT_EQ(user.Text(3029), "");
  ExpectWritten({{8, "ENDE"}, {17, "0"}, {27, "3"}});
}

class ThreadDialog : public MatrixT {
 protected:
  enum : ui::ControlId { kNominal = 3130, kApply = 3102, kResult = 3103 };

  void SetUp() override {
    OpenLine("0800", {{15, "GEW.BOHR"}, {31, "M 5"}});
    user.Enter(3133, "7");
    // Moving the focus to this field opens the thread dialog. The "7" is entered beforehand to
    // show that other input in the line dialog outlives it.
    user.Focus(kNominal);
  }
};

TEST_F(ThreadDialog, BuildsEachKindOfDesignation) {
  // All cases run in the same open dialog, and inputs stay from one to the next. The second UN
  // case only changes the fraction and reuses 1 and 8, and the last one needs no input at all. The
  // fraction 1/2 is written as H and 1/4 as Q, while 1/3 adds no letter.
  const struct {
    ui::ControlId kind;
    std::vector<std::pair<ui::ControlId, std::string>> inputs;
    const char* designation;
  } kCases[] = {
      {3089, {{3095, "10"}}, "M 10"},
      {3090, {{3096, "1/3"}, {3099, "1"}, {3100, "8"}}, "UN 1-8"},
      {3090, {{3096, "1/4"}}, "UN 1Q-8"},
      {3091, {{3097, "10-32"}}, "UNn 10-32"},
      {3093, {{3098, "1/2"}, {3101, "1"}}, "PF 1H"},
      {3094, {}, "PS 1H"},
  };
  for (const auto& [kind, inputs, designation] : kCases) {
    user.Click(kind);
    // Choosing a kind blocks Ok until the designation has been built with Apply.
    EXPECT_FALSE(user.IsEnabled(ui::kOk));
    for (const auto& [id, text] : inputs) user.Enter(id, text);
    user.Click(kApply);
    EXPECT_EQ(user.Text(kResult), designation);
  }
  user.Ok();
  EXPECT_EQ(user.Focused(), 3131);
  ExpectWritten({{15, "GEW.BOHR"}, {31, "PS 1H"}, {41, "7"}});
}

TEST_F(ThreadDialog, KeepsTheDesignationWhileAnInputIsMissing) {
  user.Click(3090);
  user.Choose(3096, "1/2");
  user.Enter(3099, "1");
  user.Click(kApply);
  EXPECT_EQ(user.ConfirmMessage(), "Gewinde-UN Daten unvollständig");
  user.Ok();
  EXPECT_EQ(user.Text(kNominal), "M 5");
}

TEST_F(ThreadDialog, ADesignationThatIsTooLongIsNotWritten) {
  user.Enter(3095, "12345678");
  user.Click(kApply);
  user.Ok();
  user.Ok();
  // The first Ok closes the thread dialog. The second is refused, so the line dialog stays open
  // with the focus on the field at fault.
  EXPECT_EQ(user.DialogId(), 3011);
  EXPECT_EQ(user.Focused(), kNominal);
}

}  // namespace
}  // namespace qvr::testing
