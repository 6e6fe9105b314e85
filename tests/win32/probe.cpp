// The least DLL that takes texts, shows a dialog and returns a text.

#include <windows.h>

#include "core/paths.h"
#include "win32/host_string.h"
#include "win32/platform.h"

namespace qvr {
namespace {

using win32::HostString;
using win32::OwnedString;

// text goes both ways: it fills the edit when the dialog opens and changes only on OK.
struct Question final : ui::Dialog {
  ui::Description Describe() const override {
    return {1,
            "Probe",
            {100, 40},
            ui::Font::kFixedPitch,
            {{ui::Kind::kEdit, 10, {5, 5, 90, 12}, text},
             {ui::Kind::kButton, ui::kOk, {5, 20, 50, 14}, "OK"}}};
  }

  void OnOk(ui::Window& window) override {
    text = window.Text(10);
    window.Close(ui::Outcome::kOk);
  }

  std::string text;
};

}  // namespace

// To the host this is `String AskForText(String)`: the address for the result comes first and is
// also returned. In Microsoft's ABI the called function destroys its arguments, hence the
// OwnedString.
extern "C" HostString* AskForText(HostString* result, HostString* text) {
  const OwnedString argument(text);
  Question question;
  question.text = argument.text();
  const bool confirmed = win32::WindowsDesktop().Run(question) == ui::Outcome::kOk;
  *result = confirmed ? argument.MakeSibling(question.text) : argument.Share();
  return result;
}

extern "C" void JoinTexts(HostString* first, HostString* second, HostString* path) {
  const Error error = win32::WindowsFileSystem().Replace(
      std::string(OwnedString(path).text()),
      Join({OwnedString(first).text(), OwnedString(second).text()}));
  // Set on success too, so an earlier error is not taken for this call's. The temporaries above
  // are already gone and cannot change it.
  SetLastError(static_cast<DWORD>(error));
}

}  // namespace qvr
