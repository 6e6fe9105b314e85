/*
 * Lets the user build a thread designation from a kind and its inputs. A radio button sets kind_,
 * which decides the enabled inputs and the prefix; the Apply button joins the pieces into
 * designation_, and OK hands that string to the caller. Choosing a kind disables OK again, so
 * Apply has to come between the choice and OK.
 */
#include "editor/common/thread_dialog.h"

#include "editor/common/editor.h"
#include "editor/common/input.h"

namespace qvr::editor {
namespace {

using ui::ControlId;
using ui::Kind;
using ui::Window;

// The order matters: the radio buttons from kMetric to kPipeStraight and the inputs from
// kMetricSize to kPipeSize must stay two unbroken ranges, since clicks are tested and inputs
// disabled by range.
enum : ControlId {
  kMetric = 3089,
  kUn,
  kUnNumbered,
  kPipeTaper,
  kPipeFine,
  kPipeStraight,
  kMetricSize = 3095,
  kUnFraction = 3096,
  kUnNumber = 3097,
  kPipeFraction = 3098,
  kUnSize = 3099,
  kUnThreadsPerInch = 3100,
  kPipeSize = 3101,
  kApply = 3102,
  kDesignation = 3103,
};

struct ThreadKind {
  std::string_view prefix;
  // In the order in which their pieces appear in the designation, which need not be the order on
  // the screen: for "UN" the size comes first, though its box stands to the right of the fraction.
  std::vector<ControlId> inputs;
};

ThreadKind KindOf(ControlId radio_button) {
  switch (radio_button) {
    case kMetric:
      return {"M", {kMetricSize}};
    case kUn:
      return {"UN", {kUnSize, kUnFraction, kUnThreadsPerInch}};
    case kUnNumbered:
      return {"UNn", {kUnNumber}};
    default:
      // The three pipe threads differ only in their prefix and share both inputs.
      return {radio_button == kPipeTaper  ? "PT"
              : radio_button == kPipeFine ? "PF"
                                          : "PS",
              {kPipeSize, kPipeFraction}};
  }
}

// An empty or unknown fraction yields no letter. The letters are the same as those that
// ToolDataRecord::Size gives to taps from a tool file.
std::string_view FractionLetter(std::string_view fraction) {
  if (fraction == "1/2") return "H";
  if (fraction == "1/4") return "Q";
  if (fraction == "1/8") return "E";
  return fraction == "1/16" ? "S" : "";
}

// What an input adds to the designation.
std::string PieceOf(ControlId input, const std::string& text) {
  // Size 1, fraction 1/2 and 20 threads per inch give "1", "H" and "-20", which Apply puts
  // together as "UN 1H-20".
  if (input == kUnFraction || input == kPipeFraction) return std::string(FractionLetter(text));
  return input == kUnThreadsPerInch ? "-" + text : text;
}

// An empty result marks a plain edit field, which ChooseKind enables without filling.
NameList EntriesOf(ControlId input) {
  if (input == kUnFraction || input == kPipeFraction) return {"1/2", "1/4", "1/8", "1/16"};
  if (input != kUnNumber) return {};
  return {"0-80", "1-64", "1-72", "2-56", "2-64", "3-48",  "3-56",  "4-40",  "4-48", "5-40",
          "5-44", "6-32", "6-40", "8-32", "8-36", "10-24", "10-32", "12-24", "12-28"};
}

// designation_ starts as the caller's string and changes only when Apply finds every input of the
// kind filled in.
class DLG_Gewinde final : public ui::Dialog {
 public:
  DLG_Gewinde(Session& session, std::string designation)
      : session_(session), designation_(std::move(designation)) {}

  const std::string& designation() const { return designation_; }

  ui::Description Describe() const override {
    const auto text = [&](int id) { return session_.TextOf(Text(id)); };
    const auto [id, list] = session_.editor.thread_dialog;
    // clang-format off
    return {id, text(1465), {316, 137}, ui::Font::kFixedPitch, {
        {Kind::kButton,      ui::kOk,           {259, 11, 50, 14},   "OK"},
        {Kind::kButton,      ui::kCancel,       {259, 28, 50, 14},   "Cancel"},
        {Kind::kEdit,        kDesignation,      {161, 116, 90, 13},  designation_, ui::kReadOnly},
        {Kind::kGroupBox,    4224,              {7, 7, 244, 103},    text(1466)},
        {Kind::kRadioButton, kMetric,           {14, 19, 85, 12},    text(1467)},
        {Kind::kRadioButton, kUn,               {14, 34, 85, 12},    text(1468)},
        {Kind::kRadioButton, kUnNumbered,       {14, 49, 85, 12},    text(1469)},
        {Kind::kRadioButton, kPipeTaper,        {14, 64, 85, 12},    text(1470)},
        {Kind::kRadioButton, kPipeFine,         {14, 79, 85, 12},    text(1471)},
        {Kind::kRadioButton, kPipeStraight,     {14, 94, 85, 12},    text(1472)},
        {Kind::kEdit,        kMetricSize,       {105, 18, 45, 13}},
        {Kind::kComboBox,    kUnFraction,       {105, 33, 45, 60},   "", list},
        {Kind::kEdit,        kUnSize,           {155, 33, 38, 13}},
        {Kind::kLabel,       ui::kUnnamed,      {197, 35, 6, 9},     "-"},
        {Kind::kEdit,        kUnThreadsPerInch, {205, 33, 38, 13}},
        {Kind::kComboBox,    kUnNumber,         {105, 48, 45, 90},   "", list},
        {Kind::kButton,      kApply,            {7, 116, 92, 14},    text(1473)},
        {Kind::kComboBox,    kPipeFraction,     {105, 78, 45, 60},   "", list},
        {Kind::kEdit,        kPipeSize,         {155, 78, 38, 13}},
        {Kind::kLabel,       4225,              {112, 118, 45, 9},   text(1474)},
    }};
    // clang-format on
  }

  // The given designation is displayed but not taken apart into the inputs, so the dialog starts
  // with the metric kind whatever it holds.
  void OnOpen(Window& window) override { ChooseKind(window, kMetric); }

  void OnClick(Window& window, ControlId id) override {
    if (id == kApply) Apply(window);
    if (id >= kMetric && id <= kPipeStraight) ChooseKind(window, id);
  }

 private:
  void ChooseKind(Window& window, ControlId radio_button) {
    kind_ = KindOf(radio_button);
    window.CheckOneOf(kMetric, kPipeStraight, radio_button);
    // Everything is disabled first, so that no input of the previous kind stays open. The texts
    // are not cleared here.
    for (ControlId input = kMetricSize; input <= kPipeSize; ++input) window.Enable(input, false);
    for (const ControlId input : kind_.inputs) {
      window.Enable(input, true);
      const NameList entries = EntriesOf(input);
      if (entries.empty()) continue;
      // Read before SetItems replaces the entries and selected again afterwards, so that returning
      // to a kind brings back its earlier choice.
      const std::string earlier_choice = window.Text(input);
      window.SetItems(input, entries);
      SelectEntry(window, input, earlier_choice);
    }
    // designation_ may still belong to another kind until Apply has run.
    window.Enable(ui::kOk, false);
  }

  void Apply(Window& window) {
    std::string designation = Join({kind_.prefix, " "});
    bool is_complete = true;
    // The loop runs to its end even after an empty input, but such a partial string is dropped
    // below and the last designation remains.
    for (const ControlId input : kind_.inputs) {
      is_complete = is_complete && !window.Text(input).empty();
      designation += PieceOf(input, window.Text(input));
    }
    if (is_complete) {
      designation_ = designation;
    } else {
      // Text only points to the joined string. That temporary lives until the end of this
      // statement, so the Text must not be stored for later use.
      session_.ShowMessage(Text(1475, Join({"-", kind_.prefix})));
    }
    window.SetText(kDesignation, designation_);
    window.Enable(ui::kOk, true);
  }

  Session& session_;
  std::string designation_;
  ThreadKind kind_;
};

}  // namespace

std::optional<std::string> AskForThread(Session& session, const std::string& designation) {
  DLG_Gewinde dialog(session, designation);
  // Every outcome other than OK counts as a cancel, even if Apply has already changed the dialog's
  // designation.
  if (session.platform.desktop.Run(dialog) != ui::Outcome::kOk) return std::nullopt;
  return dialog.designation();
}

}  // namespace qvr::editor
