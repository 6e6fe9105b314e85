#pragma once

#include "ui/dialog.h"

namespace qvr::mastercam {

// Asks for one number. OK closes it only when its field holds one.
class DLG_Eingabe final : public ui::Dialog {
 public:
  DLG_Eingabe(std::string title, std::string caption, double number)
      : title_(std::move(title)), caption_(std::move(caption)), number_(number) {}

  double number() const { return number_; }

  ui::Description Describe() const override;
  void OnOk(ui::Window& window) override;

 private:
  std::string title_;
  std::string caption_;
  double number_;
};

}  // namespace qvr::mastercam
