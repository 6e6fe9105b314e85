#pragma once

#include "mastercam/common/addin.h"

namespace qvr::mastercam {

// The user makes, loads or edits one block. OK writes it, and the request for its geometry, to the
// work files.
class DLG_BauLaden final : public ui::Dialog {
 public:
  explicit DLG_BauLaden(const Addin& addin) : addin_(addin) {}

  // As they stood at OK.
  const Options& options() const { return options_; }

  ui::Description Describe() const override;
  void OnOpen(ui::Window& window) override;
  void OnClick(ui::Window& window, ui::ControlId id) override;
  void OnOk(ui::Window& window) override;

 private:
  void NewCycle(ui::Window& window);
  void LoadCycle(ui::Window& window);
  void Edit(ui::Window& window);
  void EndAtMissingLibrary(ui::Window& window);
  void TakeIn(ui::Window& window, const Rows& block, BlockSource source);
  bool WriteRequest(int unit_type) const;

  const OptionPanel& panel() const { return *addin_.description().option_panel; }

  const Addin& addin_;
  Rows rows_;
  Options options_;
};

}  // namespace qvr::mastercam
