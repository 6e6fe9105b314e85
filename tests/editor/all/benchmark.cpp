// The list editor with 1,000 lines, beside filling a bare list box with them.

#include <windows.h>

#include <cstdio>

#include "tests/support/installation.h"
#include "tests/support/lines.h"
#include "tests/support/timing.h"
#include "win32/controls.h"
#include "win32/desktop.h"

namespace qvr::testing {
namespace {

constexpr int kLineList = 3000;
// Sent to the dialog as a command, this number switches the list to deleting, so that the next
// selection removes a line.
constexpr int kDeleteMode = 3003;

using Clock = std::chrono::steady_clock;

// A timer's procedure takes no argument of ours.
struct {
  // Set anew by StartClock before each dialog, so only one dialog can be measured at a time.
  Clock::time_point start;
  std::vector<double> opening, deleting, bare;
} samples;

// A timer fires only once the dialog is on the screen and has nothing more to do.
double TimeToOpen(UINT_PTR timer) {
  // A timer set by SetTimer keeps firing until it is killed. Without this it would go off again
  // and add a second sample for the same dialog.
  KillTimer(nullptr, timer);
  return std::chrono::duration<double, std::milli>(Clock::now() - samples.start).count();
}

void CALLBACK DeleteALine(HWND, UINT, UINT_PTR timer, DWORD) {
  samples.opening.push_back(TimeToOpen(timer));
  HWND dialog = GetActiveWindow();
  HWND list = GetDlgItem(dialog, kLineList);
  SendMessageA(dialog, WM_COMMAND, kDeleteMode, 0);
  // The selection is set by the program, so the LBN_SELCHANGE that a click would cause is sent
  // separately, inside the measured part.
  win32::SetSelection(list, 1);
  samples.deleting.push_back(Milliseconds([&] {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kLineList, LBN_SELCHANGE), 0);
    // Windows puts off painting until the queue is empty; this call forces it, so that redrawing
    // the list is part of the time.
    UpdateWindow(list);
  }));
  // Closing the dialog lets the export return, and with it the run in the loop goes on.
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
}

void CALLBACK CloseBareList(HWND, UINT, UINT_PTR timer, DWORD) {
  samples.bare.push_back(TimeToOpen(timer));
  SendMessageA(GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
}

// Filled before it is shown, which is the quickest way.
struct BareList final : ui::Dialog {
  ui::Description Describe() const override {
    return {1,
            "",
            {574, 300},
            ui::Font::kFixedPitch,
            {{ui::Kind::kListBox, kLineList, {7, 7, 560, 218}}}};
  }
  void OnOpen(ui::Window& window) override { window.SetItems(kLineList, lines); }

  std::vector<std::string> lines;
};

void StartClock(TIMERPROC when_open) {
  // Windows raises a timeout of 0 to its minimum of 10 ms. Both dialogs are timed the same way, so
  // both opening times contain it.
  SetTimer(nullptr, 0, 0, when_open);
  samples.start = Clock::now();
}

int Run() {
  // One 3000 line and 999 lines of A800 make 1,000. After DeleteALine the block must have 999,
  // otherwise the run ends with 1, since a deletion that did nothing would make the times
  // meaningless.
  std::string block = Line("3000");
  for (int i = 1; i < 1000; ++i) block += Line("A800", {{1, std::to_string(i)}, {8, "LIN"}});
  BareList bare_list;
  for (const std::string_view line : SplitBlock(block))
    bare_list.lines.emplace_back(DisplayOf(line));

  Installation installation;
  const auto library = installation.Load("QVR_TMA_Edit.dll");
  for (int run = 0; run < 15; ++run) {
    StartClock(CloseBareList);
    win32::WindowsDesktop().Run(bare_list);
    StartClock(DeleteALine);
    if (SplitBlock(library->CallForText("EditMatrixTStart", {block}).value()).size() != 999)
      return 1;
  }
  std::puts("List editor, 1,000 lines    ms   bare list box ms   ratio (at most 2)");
  for (const auto& [what, times] :
       {std::pair("opening", samples.opening), {"deleting a line", samples.deleting}}) {
    std::printf("%-22s %7.1f %18.1f %7.2f\n", what, Median(times), Median(samples.bare),
                Median(times) / Median(samples.bare));
  }
  return 0;
}

}  // namespace
}  // namespace qvr::testing

int main() { return qvr::testing::Run(); }
