// An add-in loads and unloads a library around every call, for as long as the CAD session lasts.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "core/paths.h"
#include "standins/cad_program/cad_program.h"
#include "tests/mastercam/controls.h"
#include "tests/support/installation.h"
#include "tests/support/lines.h"
#include "win32/controls.h"

namespace qvr::testing {
namespace {

struct Resources {
  ptrdiff_t heap_bytes = 0;
  ptrdiff_t handles = 0;
  ptrdiff_t thread_local_slots = 0;
};

// Windows hands out the lowest free handle and slot, so one that leaks pushes the next ones up.
Resources InUse() {
  Resources used;
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
  GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
  for (HANDLE heap : heaps) {
    for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) used.heap_bytes += entry.cbData;
    }
  }
  HANDLE events[32];
  for (HANDLE& event : events) event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  for (HANDLE event : events) {
    used.handles = std::max(used.handles, reinterpret_cast<ptrdiff_t>(event) / 4);
    CloseHandle(event);
  }
  used.thread_local_slots = TlsAlloc();
  TlsFree(used.thread_local_slots);
  return used;
}

class Leaks : public ::testing::Test, public Installation {
 protected:
  Leaks() { InstallEnglish({{1450, "Block"}}); }

  // Each round loads a DLL, calls it and unloads it, and tells whether the call did as it should.
  void ExpectNoLeaks(int rounds, const std::function<bool()>& round) {
    const auto run = [&](int count) {
      for (int i = 0; i < count; ++i) {
        if (round()) continue;
        ADD_FAILURE() << "in round " << i;
        return false;
      }
      return true;
    };
    if (!run(1)) return;
    const ptrdiff_t slots_after_first = InUse().thread_local_slots;
    if (!run(9)) return;  // Windows keeps some memory and handles from their first uses on
    const Resources before = InUse();
    if (!run(rounds)) return;
    const Resources after = InUse();
    EXPECT_LT(after.heap_bytes - before.heap_bytes, 16 * rounds);
    EXPECT_LT(after.handles - before.handles, 10);
    EXPECT_EQ(after.thread_local_slots, slots_after_first);
  }

  void ExpectNoLeaks(const char* dll, int rounds, const std::function<bool(Library&)>& call) {
    ExpectNoLeaks(rounds, [&] { return call(*Load(dll)); });
  }

 private:
  // Any real host has it loaded; here it would come and go with ours, and its leaks count for us.
  const std::unique_ptr<Library> common_dialogs_ = loader.Load("comdlg32.dll");
};

TEST_F(Leaks, OfAnEncoder) {
  ExpectNoLeaks("QVR_Txt_I64.dll", 1000, [](Library& dll) {
    return dll.Call("Bin640MTStart", {Line("0100"), "A", "C:\\QVR\\A.T6I"}) == Error::kNone;
  });
}

TEST_F(Leaks, OfABlockLibrary) {
  ExpectNoLeaks("QVR_M64_Bau.dll", 1000,
                [](Library& dll) { return dll.CallWithNumber("BauVava", 1) == 1; });
}

// Failures that a user or a file can bring about are no exceptions, each of which would cost the
// process a thread-local slot for good.
constexpr int kRoundsOfFailure = 200;

TEST_F(Leaks, OfAnEncoderGivenBadInput) {
  ExpectNoLeaks("QVR_Txt_I64.dll", kRoundsOfFailure, [](Library& dll) {
    return dll.Call("Bin640MTStart", {"", "", "C:\\QVR\\A.T6I"}) == Error::kInvalidData &&
           dll.Call("Bin640MTStart", {Line("0100"), "A", "C:\\no\\A.T6I"}) == Error::kPathNotFound;
  });
}

TEST_F(Leaks, OfABlockLibraryGivenBadInput) {
  std::filesystem::remove_all(WorkFilePath(""));
  ExpectNoLeaks("QVR_M64_Bau.dll", kRoundsOfFailure, [](Library& dll) {
    return dll.CallWithNumber("BauVava", -1) == 0 && dll.CallWithNumber("BauVava", 1) == 0;
  });
}

// A dialog takes twenty times as long as a load, and fewer rounds show the same leaks.
constexpr int kRoundsWithDialog = 150;

using Clicks = std::vector<int>;

// Answers each dialog of the thread as soon as it has opened: with the next clicks of the script,
// and beyond it with one button. Keeps the text of each message box.
class ScriptedUser {
 public:
  explicit ScriptedUser(int otherwise, std::vector<Clicks> script = {})
      : otherwise_(otherwise),
        script_(std::move(script)),
        hook_(SetWindowsHookExA(WH_CALLWNDPROCRET, Answer, nullptr, GetCurrentThreadId())) {
    current = this;
  }
  ~ScriptedUser() {
    UnhookWindowsHookEx(hook_);
    current = nullptr;
  }

  // Whether the dialogs went as the script has it, and told exactly these messages.
  bool Heard(const std::vector<std::string>& messages) const {
    return !overstayed_ && opened_ == script_.size() && messages_ == messages;
  }

 private:
  static LRESULT CALLBACK Answer(int code, WPARAM w, LPARAM l) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(l);
    if (sent->message == WM_INITDIALOG && current) current->Open(sent->hwnd);
    return CallNextHookEx(nullptr, code, w, l);
  }

  void Open(HWND dialog) {
    constexpr int kMessageText = 0xFFFF;
    if (HWND text = GetDlgItem(dialog, kMessageText)) messages_.push_back(win32::TextOf(text));
    const Clicks clicks = opened_ < script_.size() ? script_[opened_] : Clicks{otherwise_};
    for (const int button : clicks) PostMessageA(dialog, WM_COMMAND, button, 0);
    ++opened_;
    SetTimer(dialog, kPatience, 10000, GiveUp);
  }

  // A dialog that stays open after its clicks would hold the test up for good: it is cancelled,
  // and the round fails.
  static constexpr UINT_PTR kPatience = 0x5157;
  static void CALLBACK GiveUp(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    KillTimer(dialog, timer);
    if (current) current->overstayed_ = true;
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  }

  // A hook has no other way to its object.
  static thread_local ScriptedUser* current;

  int otherwise_;
  std::vector<Clicks> script_;
  HHOOK hook_;
  size_t opened_ = 0;
  bool overstayed_ = false;
  std::vector<std::string> messages_;
};

thread_local ScriptedUser* ScriptedUser::current = nullptr;

TEST_F(Leaks, OfAnEditor) {
  const ScriptedUser user(IDOK);
  ExpectNoLeaks("QVR_TMA_Edit.dll", kRoundsWithDialog, [](Library& dll) {
    return dll.CallForText("EditMatrixVava", {Line("0600")}) == Line("0600");
  });
}

TEST_F(Leaks, OfAnEditorGivenBadInput) {
  const ScriptedUser user(IDOK);
  ExpectNoLeaks("QVR_TMA_Edit.dll", kRoundsOfFailure, [](Library& dll) {
    return dll.CallForText("EditMatrixVava", {"no block\n"}) == "no block\n";
  });
}

TEST_F(Leaks, OfAnAddIn) {
  const ScriptedUser user(IDCANCEL);
  ExpectNoLeaks("QVR_Vava_M64.dll", kRoundsWithDialog,
                [](Library& dll) { return dll.CallWithNumber("m_main", 0) == INT_MIN; });
}

struct AddinUse {
  const char* dll;
  const char* block_library;
  const char* template_file;
  const char* unit_code;
  const char* failing_pick;
};

constexpr char kOverlongPair[] = "points; point 0 50000 0; point 1 50000 0";

// clang-format off
const AddinUse kAddins[] = {
    // add-in            its block library  template   unit    a pick that fails
    {"QVR_Vava_I64.dll", "QVR_I64_Bau.dll", "BAU.IBA", "1000", "contours; arc 10 0 0  0 0 0  0 0 1  90"},  // no side for the arc
    {"QVR_Vava_IPR.dll", "QVR_IPR_Bau.dll", "BAU.IBA", "3200", kOverlongPair},
    {"QVR_Vava_M64.dll", "QVR_M64_Bau.dll", "BAU.MBA", "2000", "points; point 100000 0 0"},
    {"QVR_Vava_T20.dll", "QVR_T20_Bau.dll", "BAU.TBA", "8600", kOverlongPair},
};
// clang-format on

bool UseAddin(Library& addin, std::string_view picks, std::vector<Clicks> script,
              const std::string& message) {
  const standins::Drawing drawing(picks);
  const ScriptedUser user(IDCANCEL, std::move(script));
  standins::RunAddin(addin, &drawing.table());
  return user.Heard({message});
}

TEST_F(Leaks, OfAnAddInWhosePickFails) {
  for (const AddinUse& addin : kAddins) {
    SCOPED_TRACE(addin.dll);
    Install("ready_template.dll", EditPath(addin.block_library));
    Put(WorkFilePath(addin.template_file),
        WithCrLf(Join({Separator(), Line("0000", {{0, "ENr."}}), Line(addin.unit_code), "*\n"})));
    ExpectNoLeaks(addin.dll, kRoundsOfFailure, [&](Library& dll) {
      return UseAddin(dll, addin.failing_pick, {{kNewCycle, IDOK}, {IDOK}, {IDCANCEL}},
                      "Geometrie konnte nicht gewählt werden");
    });
  }
}

TEST_F(Leaks, OfAnAddInWhoseBlockLibraryIsMissing) {
  for (const AddinUse& addin : kAddins) {
    SCOPED_TRACE(addin.dll);
    ExpectNoLeaks(addin.dll, kRoundsOfFailure, [&](Library& dll) {
      return UseAddin(
          dll, "", {{kNewCycle}, {IDOK}},
          "Fehler: AfxLoadLibrary - Kein Zugriff auf -> " + EditPath(addin.block_library));
    });
  }
}

}  // namespace
}  // namespace qvr::testing
