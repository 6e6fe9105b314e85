// What dialogs may rely on. It holds on Windows and on the desktop in memory alike.

#include <gtest/gtest.h>

#include "tests/support/user.h"

namespace qvr::testing {
namespace {

using ui::ControlId;
using ui::Key;
using ui::Kind;
using Strings = std::vector<std::string>;

// Tests compare recorded events with these numbers: kEdit is 11, kCombo 12 and kList 13. Starting
// at 10 keeps clear of ui::kOk and ui::kCancel.
enum : ControlId { kLocked = 10, kEdit, kCombo, kList, kFirst, kSecond, kBox, kTell, kThrow };

// Has a control for each rule under test and records focus and choice events in the order they
// arrive.
class Sample final : public ui::Dialog {
 public:
  explicit Sample(ui::Desktop& desktop) : desktop_(desktop) {}

  ui::Description Describe() const override {
    return {7,
            "Größe",
            {200, 100},
            ui::Font::kFixedPitch,
            {
                {Kind::kEdit, kLocked, {0, 0, 40, 12}, "*"},
                {Kind::kEdit, kEdit, {50, 0, 40, 12}, "", ui::kPlain, 4},
                {Kind::kComboBox, kCombo, {100, 0, 40, 60}, "", ui::kReadOnly | ui::kSorted},
                {Kind::kListBox, kList, {0, 20, 40, 40}},
                {Kind::kRadioButton, kFirst, {50, 20, 40, 12}},
                {Kind::kRadioButton, kSecond, {50, 35, 40, 12}},
                {Kind::kCheckBox, kBox, {50, 50, 40, 12}},
                {Kind::kButton, kTell, {100, 20, 40, 12}},
                {Kind::kButton, kThrow, {100, 35, 40, 12}},
                {Kind::kButton, ui::kOk, {100, 80, 40, 12}, "OK"},
            }};
  }

  void OnOpen(ui::Window& window) override {
    // The focus is given after OnOpen, so disabling kLocked here makes kEdit the first control
    // that can take it.
    window.Enable(kLocked, false);
    window.SetItems(kCombo, {"b", "1-64", "A", "10-24", ""});
    window.SetItems(kList, {"z", "y"});
    window.Check(kFirst, true);
  }

  void OnFocus(ui::Window&, ControlId id) override { Note("focus", id); }

  // Relies on the new selection being in place when the event comes, as the result is used
  // unchecked. The message waits for Later, so it opens on top only once the choice is over.
  void OnChoice(ui::Window& window, ControlId id) override {
    Note(*window.SelectedItem(id), id);
    if (id == kCombo) window.Later([this] { desktop_.ShowMessage("later"); });
  }

  void OnClick(ui::Window&, ControlId id) override {
    if (id == kTell) desktop_.ShowMessage("Hallo");
    if (id == kThrow) throw std::domain_error("from a handler");
  }

  // Digits, Tab and Enter pass unchanged.
  Key FilterKey(Key key) const override {
    if (key == Key::kEscape || IsLetter(key)) return Key::kNone;
    return key == Key::kComma ? Key::kPeriod : key;
  }

  Strings events;

 private:
  void Note(const std::string& what, ControlId id) { events.push_back(what + std::to_string(id)); }

  ui::Desktop& desktop_;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Run is modal, so outcome stays empty for as long as the dialog is open.
    user.Start([&] { outcome = user.desktop().Run(dialog); });
  }
  // Comes before the members are destroyed, which Run refers to while it is active.
  void TearDown() override { user.CloseAll(); }

  User user;
  // Must follow user, whose desktop it is built with.
  Sample dialog{user.desktop()};
  std::optional<ui::Outcome> outcome;
};

TEST_F(DialogTest, OpensAsDescribedWithTheFocusOnTheFirstEnabledControl) {
  EXPECT_EQ(user.DialogId(), 7);
  EXPECT_EQ(user.Title(), "Größe");
  EXPECT_EQ(user.Focused(), kEdit);
  EXPECT_EQ(dialog.events, Strings{"focus11"});
  // Not the order of bytes, where "1-64" would come first because '-' is below '0'.
  EXPECT_EQ(user.Items(kCombo), (Strings{"", "10-24", "1-64", "A", "b"}));
  EXPECT_EQ(user.Items(kList), (Strings{"z", "y"}));
  EXPECT_TRUE(user.Control(kCombo).read_only);
  user.CloseWindow();
  EXPECT_EQ(outcome, ui::Outcome::kCancel);
}

TEST_F(DialogTest, KeysPassTheFilterBeforeTheyAct) {
  // The filter drops "a" and turns the comma into a period; the limit of four characters then
  // stops the 7.
  user.Type(kEdit, "1a,567");
  EXPECT_EQ(user.Text(kEdit), "1.56");
  // Swallowed by the filter. Otherwise it would cancel the dialog and the Tab would find nothing
  // to move in.
  user.Press(Key::kEscape);
  user.Press(Key::kTab);
  EXPECT_EQ(user.Focused(), kCombo);
  // The filter lets 9 through, but the combo box takes no typing and no item begins with 9.
  user.Press(Key::k9);
  EXPECT_EQ(user.Text(kCombo), "");
  user.Press(Key::kEnter);
  EXPECT_EQ(outcome, ui::Outcome::kOk);
}

TEST_F(DialogTest, TheFocusReturnsAfterAWindowOnTop) {
  user.Choose(kList, "y");
  user.Choose(kCombo, "A");
  EXPECT_EQ(user.ConfirmMessage(), "later");
  EXPECT_EQ(user.Text(kCombo), "A");
  // kList reports its choice but no focus. The second "focus12" comes when the message closes and
  // the combo box gets the focus back.
  EXPECT_EQ(dialog.events, (Strings{"focus11", "y13", "focus12", "A12", "focus12"}));
}

TEST_F(DialogTest, ButtonsKeepTheirOwnState) {
  // Takes the mark from kFirst, set in OnOpen, because the two radio buttons follow one another
  // and so form a group.
  user.Click(kSecond);
  user.Click(kBox);
  user.Click(kTell);
  EXPECT_EQ(user.ConfirmMessage(), "Hallo");
  EXPECT_FALSE(user.IsChecked(kFirst));
  EXPECT_TRUE(user.IsChecked(kSecond));
  EXPECT_TRUE(user.IsChecked(kBox));
}

TEST_F(DialogTest, AnExceptionClosesTheDialogAndReachesItsCaller) {
  // Thrown in OnClick, it passes through Run and comes out of the user's action that caused it.
  EXPECT_THROW(user.Click(kThrow), std::domain_error);
  EXPECT_TRUE(user.ProgramHasReturned());
}

// Two lists, and a default button in place of OK.
struct Lists final : ui::Dialog {
  // Outside the 10 to 18 of the ids above, so it cannot meet kList or kTell.
  static constexpr ControlId kView = 20;

  ui::Description Describe() const override {
    return {8,
            "",
            {200, 100},
            ui::Font::kFixedPitch,
            {
                {Kind::kListBox, kList, {0, 0, 90, 40}},
                {Kind::kListView, kView, {100, 0, 90, 40}},
                {Kind::kButton, kTell, {0, 50, 40, 12}, "", ui::kDefault},
            }};
  }

  void OnOpen(ui::Window& window) override {
    window.SetItems(kList, {"a", "b"});
    window.SetItems(kView, {"z", "ü", "x"});
  }

  void OnChoice(ui::Window& window, ControlId id) override { events += *window.SelectedItem(id); }
  // The choice event has read the item's text by then; new items also clear the selection.
  void OnDoubleClick(ui::Window& window, ControlId id) override { window.SetItems(id, {"!"}); }
  void OnClick(ui::Window& window, ControlId) override { window.Close(ui::Outcome::kOk); }

  std::string events;
};

TEST(Lists, TellOfClicksAndDoubleClicks) {
  Lists dialog;
  User user;
  user.Start([&] { user.desktop().Run(dialog); });
  user.ChooseRow(Lists::kView, 2);
  user.ChooseRow(Lists::kView, 1);
  EXPECT_EQ(user.Control(Lists::kView).selection, 1u);
  user.DoubleClickRow(Lists::kView, 0);
  user.DoubleClickRow(kList, 1);
  // Rows count from 0: "x" and "ü" are clicked, then "z" and "b" come from double clicks, which
  // choose the row first. Replacing the items adds nothing.
  EXPECT_EQ(dialog.events, "xüzb");
  // kList has the type of the enum, and a braced list in a loop needs one type throughout.
  for (const ControlId id : {ControlId{kList}, Lists::kView}) {
    EXPECT_EQ(user.Items(id), Strings{"!"});
    EXPECT_EQ(user.Control(id).selection, std::nullopt);
  }
  user.Press(Key::kEnter);
  EXPECT_TRUE(user.ProgramHasReturned());
}

TEST(FileDialog, GivesTheFullPathOrNothing) {
  std::optional<std::string> path;
  User user;
  const auto ask = [&](ui::FileQuestion::Purpose purpose, const char* filter) {
    // The parameters are copied because the question is still waiting for the user when ask
    // returns.
    user.Start([&, purpose, filter] {
      path = user.desktop().AskForFile({purpose, filter, "C:\\windows\\", "Erhöhung"});
    });
    EXPECT_EQ(user.FileDialog().name, "Erhöhung");
    EXPECT_EQ(user.FileDialog().file_type, "Texte");
  };
  // The three filters end in no bar, two bars and one bar, and must all give the same file type.
  ask(ui::FileQuestion::kSave, "Texte|*.txt");
  // A bare name is completed with the folder of the question and keeps its own extension.
  user.NameFile("T.Boh");
  EXPECT_EQ(path, "C:\\windows\\T.Boh");
  ask(ui::FileQuestion::kOpen, "Texte|*.txt||");
  user.NameFile("C:\\nowhere\\a.txt");
  EXPECT_EQ(path, "C:\\nowhere\\a.txt");
  ask(ui::FileQuestion::kOpen, "Texte|*.txt|");
  user.CloseWindow();
  // path still held the previous answer, so this shows that Cancel empties it.
  EXPECT_EQ(path, std::nullopt);
}

}  // namespace
}  // namespace qvr::testing
