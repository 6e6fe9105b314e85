// The list editor with 1,000 lines, beside filling a bare list box with them.

#include <windows.h>

#include <cstdio>

#include "tests/support/installation.h"
#include "tests/support/lines.h"
#include "tests/support/timing.h"
#include "win32/controls.h"

namespace qvr::testing {
namespace {

constexpr int kLineList = 3000;
constexpr int kDeleteMode = 3003;

// A timer's procedure takes no argument of ours.
struct {
  std::chrono::steady_clock::time_point called;
  std::vector<double> opening, deleting;
} samples;

// Runs once the list editor is on the screen and has nothing more to do.
void CALLBACK DeleteALine(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  const std::chrono::duration<double, std::milli> opening =
      std::chrono::steady_clock::now() - samples.called;
  samples.opening.push_back(opening.count());

  HWND dialog = GetActiveWindow();
  HWND list = GetDlgItem(dialog, kLineList);
  SendMessageA(dialog, WM_COMMAND, kDeleteMode, 0);
  win32::SetSelection(list, 1);
  samples.deleting.push_back(Milliseconds([&] {
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(kLineList, LBN_SELCHANGE), 0);
    UpdateWindow(list);
  }));
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
}

double FillBareListBox(const std::vector<std::string>& lines) {
  HWND list = CreateWindowA("ListBox", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 1120, 410,
                            nullptr, nullptr, nullptr, nullptr);
  const double time = Milliseconds([&] {
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    for (const std::string& line : lines) {
      SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    UpdateWindow(list);
  });
  DestroyWindow(list);
  return time;
}

int Run() {
  std::string block = Line("3000");
  for (int i = 1; i < 1000; ++i) block += Line("A800", {{1, std::to_string(i)}, {8, "LIN"}});
  std::vector<std::string> lines;
  for (const std::string_view line : SplitBlock(block)) lines.emplace_back(DisplayOf(line));

  Installation installation;
  const auto library = installation.Load("QVR_TMA_Edit.dll");
  std::vector<double> bare;
  for (int run = 0; run < 15; ++run) {
    bare.push_back(FillBareListBox(lines));
    SetTimer(nullptr, 0, 0, DeleteALine);
    samples.called = std::chrono::steady_clock::now();
    if (SplitBlock(library->CallForText("EditMatrixTStart", {block}).value()).size() != 999)
      return 1;
  }
  std::puts("List editor, 1,000 lines    ms   bare list box ms   ratio (at most 2)");
  for (const auto& [what, times] :
       {std::pair("opening", samples.opening), {"deleting a line", samples.deleting}}) {
    std::printf("%-22s %7.1f %18.1f %7.2f\n", what, Median(times), Median(bare),
                Median(times) / Median(bare));
  }
  return 0;
}

}  // namespace
}  // namespace qvr::testing

int main() { return qvr::testing::Run(); }
