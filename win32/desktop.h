#pragma once

#include "ui/dialog.h"

namespace qvr::win32 {

// Shows real modal dialogs, each owned by and centred on the calling thread's active window.
class WindowsDesktop final : public ui::Desktop {
 public:
  ui::Outcome Run(ui::Dialog& dialog) override;
  void ShowMessage(std::string_view text) override;
  std::optional<std::string> AskForFile(const ui::FileQuestion& question) override;

 private:
  // The window that the next dialog is to disable and cover.
  void* Owner() const;

  std::vector<void*> open_dialogs_;  // their window handles, innermost last
};

}  // namespace qvr::win32
