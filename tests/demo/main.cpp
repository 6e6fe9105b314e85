// qvr-demo [--play]: the user walks the main road, or with --play the program does.

#include <windows.h>

#include <cstdio>

#include "core/text.h"
#include "standins/cad_program/cad_program.h"
#include "tests/demo/main_road.h"
#include "tests/mastercam/controls.h"
#include "win32/controls.h"

namespace qvr::testing {
namespace {

// These are the steps of PlayMainRoad in the user's words, so a change to one calls for the same
// change to the other.
constexpr char kDirections[] =
    R"(The drawing is a flange with a bolt circle; its picks are answered for you.

  1. "Zyklus neu", "Welle". If you like, "Editieren" and click the line WEL to change it.
  2. "OK" picks the contour. "Ok, Weiter", and save the macro.
  3. "Zyklus neu", "BOHREN". "OK" picks the holes. "Ok, Weiter", and save the macro.
  4. "Verwalten". Double-click the macro Welle, then Bohren. "Zusammen", "OK".
  5. "Cancel" ends the add-in.
)";

// A hook has no other way to hand something back.
std::vector<std::string> joined_program;

// The add-in hands the joined program to the encoder alone, so a preview is asked for just before.
LRESULT CALLBACK PreviewBeforeEncoding(int code, WPARAM w, LPARAM l) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(l);
  // This kind of hook runs before the window procedure gets the message, so the encoder has not
  // started yet. Control numbers may repeat in other dialogs, and the help id makes sure that it
  // is the manager.
  if (code == HC_ACTION && message->message == WM_COMMAND && message->wParam == kEncode &&
      GetWindowContextHelpId(message->hwnd) == kManagerDialog) {
    // The message is sent and not posted, so the preview has been handled when the list is read.
    // It carries kPreview, so it cannot enter this branch again.
    SendMessageA(message->hwnd, WM_COMMAND, kPreview, 0);
    joined_program = win32::ItemsOf(GetDlgItem(message->hwnd, kContent));
  }
  return CallNextHookEx(nullptr, code, w, l);
}

int RunDemo(bool plays) {
  Installation installation;
  // InstallMainRoad sets up the installation and returns the drawing's text, so it has to run
  // before the add-in is loaded below.
  const standins::Drawing drawing(InstallMainRoad(installation));
  const auto run_addin = [&] {
    // The thread id is taken inside the lambda, so the hook belongs to whichever thread runs the
    // add-in.
    HHOOK hook =
        SetWindowsHookExA(WH_CALLWNDPROC, PreviewBeforeEncoding, nullptr, GetCurrentThreadId());
    standins::RunAddin(*installation.Load("QVR_Vava_I64.dll"), &drawing.table());
    UnhookWindowsHookEx(hook);
  };
  if (plays) {
    User user;
    user.Start(run_addin);
    PlayMainRoad(user);
  } else {
    std::puts(kDirections);
    // The add-in's dialogs come next, and buffered directions might not appear until they are
    // closed.
    std::fflush(stdout);
    run_addin();
  }

  const std::string folder = "C:\\QVR\\Demo\\";
  const std::vector<FolderEntry> programs = installation.files.List(folder);
  if (programs.empty()) {
    std::puts("No program file was written.");
    // A user may leave without encoding, so a missing program counts as a failure just when the
    // program plays.
    return plays ? 1 : 0;
  }
  for (const std::string& row : joined_program) {
    // For a row of blanks the search returns npos, and npos + 1 wraps to 0, which prints an empty
    // line.
    std::puts(row.substr(0, row.find_last_not_of(' ') + 1).c_str());
  }
  for (const FolderEntry& file : programs) {
    std::puts(Join({"\nThe program file is ", folder, file.name}).c_str());
  }
  return 0;
}

}  // namespace
}  // namespace qvr::testing

int main(int argc, char** argv) {
  try {
    return qvr::testing::RunDemo(argc > 1 && std::string_view(argv[1]) == "--play");
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "qvr-demo: %s\n", failure.what());
    return 1;
  }
}
