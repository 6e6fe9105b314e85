#pragma once

#include "mastercam/common/addin.h"

namespace qvr::mastercam {

// Asks for the machine and the name under which a program is written, and for its converter.
class DLG_DateiSchreiben final : public ui::Dialog {
 public:
  explicit DLG_DateiSchreiben(const Addin& addin);

  // Both are set by OK. A control without converters has none.
  const std::string& path() const { return path_; }
  const Converter* converter() const { return converter_; }

  ui::Description Describe() const override;
  void OnOpen(ui::Window& window) override;
  void OnChoice(ui::Window& window, ui::ControlId id) override;
  void OnOk(ui::Window& window) override;

 private:
  const Addin& addin_;
  const std::vector<Converter>& converters_;
  MachineList machines_;
  std::string path_;
  const Converter* converter_ = nullptr;
};

}  // namespace qvr::mastercam
