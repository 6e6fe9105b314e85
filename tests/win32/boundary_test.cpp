/*
 * Calls the exports of probe.dll across the binary boundary, both as a host with Microsoft's ABI
 * and through our own Library, while User works the dialogs. The fixture loads the DLL before each
 * test and checks afterwards that the host's count of live strings is 0, so a string leaked or
 * released twice fails the test. The loader and the file system are tried on the same
 * installation.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/installation.h"
#include "tests/support/user.h"
#include "tests/win32/microsoft_side.h"

namespace qvr::testing {
namespace {

class Boundary : public ::testing::Test, public Installation {
 protected:
  void TearDown() override { EXPECT_EQ(MicrosoftLiveStrings(), 0); }

  // GetModuleHandleA finds only a DLL that is already loaded, which the member probe sees to. The
  // caller must cast the pointer back to the export's real signature.
  static auto Export(const char* name) {
    return reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("probe.dll"), name));
  }

  std::unique_ptr<Library> probe = Load("probe.dll");
  User user;
};

TEST_F(Boundary, AHostGetsATextFromARealDialogOrItsOwnTextBack) {
  char result[20] = "";
  const auto call = [&] { MicrosoftCallForText(Export("AskForText"), "alt", result, 20); };
  user.Start(call);
  EXPECT_EQ(user.Text(10), "alt");
  user.Enter(10, "geändert");
  user.Ok();
  EXPECT_STREQ(result, "geändert");

  user.Start(call);
  user.CloseWindow();
  // result held "geändert" before this call, so "alt" must have been written by it.
  EXPECT_STREQ(result, "alt");
}

TEST_F(Boundary, ADialogDisablesTheHostsWindowAndIsCentredOnIt) {
  HWND host = nullptr;
  user.Start([&] {
    host = CreateWindowA("Static", "", WS_POPUP | WS_VISIBLE, 100, 100, 600, 400, nullptr, nullptr,
                         nullptr, nullptr);
    // AskForText is passed no window, so the host's is made the active one first.
    SetActiveWindow(host);
    probe->CallForText("AskForText", {""});
  });
  EXPECT_FALSE(IsWindowEnabled(host));
  RECT dialog;
  GetWindowRect(FindWindowA(nullptr, "Probe"), &dialog);
  // The host's window reaches from 100 to 700 across and from 100 to 500 down, which puts its
  // centre at 400, 300.
  EXPECT_NEAR((dialog.left + dialog.right) / 2, 400, 1);
  EXPECT_NEAR((dialog.top + dialog.bottom) / 2, 300, 1);
  user.Ok();
  EXPECT_TRUE(IsWindowEnabled(host));
}

TEST_F(Boundary, EveryArgumentOfAHostIsReleasedOnce) {
  MicrosoftCallWithTexts(Export("JoinTexts"), "a", "", "C:\\QVR\\joined");
  EXPECT_EQ(files.Read("C:\\QVR\\joined"), "a");
}

TEST_F(Boundary, WeCallOtherLibrariesWithStringsOfOurOwn) {
  // The export makes its result with the manager it finds in our string.
  EXPECT_EQ(probe->CallForText("MicrosoftRepeat", {"ab"}), "abab");
  EXPECT_EQ(probe->Call("JoinTexts", {"a", "b", "C:\\QVR\\joined"}), Error::kNone);
  EXPECT_EQ(files.Read("C:\\QVR\\joined"), "ab");
  EXPECT_EQ(probe->Call("JoinTexts", {"a", "b", "C:\\QVR\\no\\joined"}), Error::kPathNotFound);
  EXPECT_EQ(probe->Call("Missing", {"a"}), std::nullopt);
  EXPECT_EQ(loader.Load("C:\\QVR\\missing.dll"), nullptr);
}

TEST_F(Boundary, AFolderListsItsFilesAndFolders) {
  Put("C:\\QVR\\M\\a.iba", "");
  Put("C:\\QVR\\M\\b\\c.iba", "");
  EXPECT_EQ(files.List("C:\\QVR\\M\\"), (std::vector<FolderEntry>{{"a.iba", false}, {"b", true}}));
  EXPECT_TRUE(files.List("C:\\QVR\\missing").empty());
  EXPECT_TRUE(files.WriteTime("C:\\QVR\\M\\a.iba"));
  EXPECT_FALSE(files.WriteTime("C:\\QVR\\M\\c.iba"));
}

TEST_F(Boundary, StringTablesArriveInTheAnsiCodePage) {
  InstallEnglish({{1401, "Größe"}, {1403, "Size"}});
  // Id 1402 has no text and leaves an empty string in its place, so positions still match ids.
  EXPECT_EQ(loader.ReadStrings("C:\\QVR\\Common\\QVR_English.dll", 1401, 3),
            (std::vector<std::string>{"Größe", "", "Size"}));
  EXPECT_EQ(loader.ReadStrings("C:\\QVR\\missing.dll", 1401, 1), std::vector<std::string>{""});
}

}  // namespace
}  // namespace qvr::testing
