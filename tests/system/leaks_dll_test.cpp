// An add-in loads and unloads a library around every call, for as long as the CAD session lasts.

#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/installation.h"
#include "tests/support/lines.h"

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

void ExpectNoLeaks(const char* dll, int rounds, const std::function<bool(Library&)>& call) {
  Installation installation;
  // Any real host has it loaded; here it would come and go with ours, and its leaks count for us.
  const auto common_dialogs = installation.loader.Load("comdlg32.dll");
  installation.InstallEnglish({{1450, "Block"}});
  const auto load_call_and_unload = [&](int count) {
    for (int round = 0; round < count; ++round) ASSERT_TRUE(call(*installation.Load(dll)));
  };
  load_call_and_unload(10);  // Windows keeps some things from their first use on
  const Resources before = InUse();
  load_call_and_unload(rounds);
  const Resources after = InUse();
  EXPECT_LT(after.heap_bytes - before.heap_bytes, 16 * rounds);
  EXPECT_LT(after.handles - before.handles, 10);
  EXPECT_EQ(after.thread_local_slots, before.thread_local_slots);
}

TEST(Leaks, OfAnEncoder) {
  ExpectNoLeaks("QVR_Txt_I64.dll", 1000, [](Library& dll) {
    return dll.Call("Bin640MTStart", {Line("0100"), "A", "C:\\QVR\\A.T6I"}) == Error::kNone;
  });
}

TEST(Leaks, OfABlockLibrary) {
  ExpectNoLeaks("QVR_M64_Bau.dll", 1000,
                [](Library& dll) { return dll.CallWithNumber("BauVava", 1) == 1; });
}

// A dialog takes twenty times as long as a load, and fewer rounds show the same leaks.
constexpr int kRoundsWithDialog = 150;

// Answers each dialog of the thread with a button as soon as it has opened.
class AutoAnswer {
 public:
  explicit AutoAnswer(HOOKPROC procedure)
      : hook_(SetWindowsHookExA(WH_CALLWNDPROCRET, procedure, nullptr, GetCurrentThreadId())) {}
  ~AutoAnswer() { UnhookWindowsHookEx(hook_); }

  template <int Button>
  static LRESULT CALLBACK With(int code, WPARAM w, LPARAM l) {
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(l);
    if (sent->message == WM_INITDIALOG) PostMessageA(sent->hwnd, WM_COMMAND, Button, 0);
    return CallNextHookEx(nullptr, code, w, l);
  }

 private:
  HHOOK hook_;
};

TEST(Leaks, OfAnEditor) {
  const AutoAnswer answer(AutoAnswer::With<IDOK>);
  ExpectNoLeaks("QVR_TMA_Edit.dll", kRoundsWithDialog, [](Library& dll) {
    return dll.CallForText("EditMatrixVava", {Line("0600")}) == Line("0600");
  });
}

TEST(Leaks, OfAnAddIn) {
  const AutoAnswer answer(AutoAnswer::With<IDCANCEL>);
  ExpectNoLeaks("QVR_Vava_M64.dll", kRoundsWithDialog,
                [](Library& dll) { return dll.CallWithNumber("m_main", 0) == INT_MIN; });
}

}  // namespace
}  // namespace qvr::testing
