// The part of the block dialog in which the user chooses how geometry is written.
#pragma once

#include "mastercam/common/pick.h"
#include "mastercam/common/rows.h"
#include "ui/dialog.h"

namespace qvr::mastercam {

enum class BlockSource { kTemplate, kMacro };

// A panel keeps its state in its controls. They have the strip from y = 228 to 258 to themselves.
class OptionPanel {
 public:
  virtual ~OptionPanel() = default;

  virtual std::vector<ui::Control> Controls(const Prompter& texts) const = 0;
  virtual void OnOpen(ui::Window&) const {}
  virtual void OnClick(ui::Window&, ui::ControlId) const {}

  // Sees each row of a block that is being listed.
  virtual void OnRow(ui::Window&, std::string_view, BlockSource) const {}

  virtual Options Read(const ui::Window& window) const = 0;
};

// Check boxes for turning and for milling on a lathe, each shown only with a unit that it is for.
class LatheOptions final : public OptionPanel {
 public:
  enum Offer {
    kNothing,
    kTransitions,  // on the outside
    kXyOutput,     // on the face
  };
  enum Case { kAsWritten, kUpperCase, kUpperCaseInMacros };

  // Rows that no rule names change no box.
  struct Rule {
    TypeSet types;
    Offer offer;
    Column plane = {};
    Case plane_case = kAsWritten;
  };

  explicit LatheOptions(std::vector<Rule> rules) : rules_(std::move(rules)) {}

  std::vector<ui::Control> Controls(const Prompter& texts) const override;
  void OnRow(ui::Window& window, std::string_view row, BlockSource source) const override;
  Options Read(const ui::Window& window) const override;

 private:
  std::vector<Rule> rules_;
};

}  // namespace qvr::mastercam
