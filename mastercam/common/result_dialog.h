#pragma once

#include "mastercam/common/addin.h"

namespace qvr::mastercam {

// Shows a finished block, and offers to save it as a macro.
class DLG_ErgLaden final : public ui::Dialog {
 public:
  // Reads the current block and the picked geometry from the work files, and merges them.
  DLG_ErgLaden(const Addin& addin, const Options& options);

  // The merge may need a library. When that is missing, the dialog must not be shown.
  bool library_missing() const { return library_missing_; }

  // Whether the user wants to go on with another block.
  bool continue_flag() const { return continue_flag_; }

  ui::Description Describe() const override;
  void OnOpen(ui::Window& window) override;
  void OnClick(ui::Window& window, ui::ControlId id) override;

 private:
  bool SaveMacro() const;
  std::string GetDefaultMacroName() const;

  const Addin& addin_;
  int unit_type_ = 0;
  Rows rows_;
  bool library_missing_ = false;
  bool continue_flag_ = false;
};

}  // namespace qvr::mastercam
