// The dialog in which the user picks a unit: a row of buttons for each kind of machining.
#pragma once

#include <optional>
#include <vector>

#include "blocks/common/texts.h"
#include "ui/dialog.h"

namespace qvr::blocks {

enum class Caller {
  kHost,   // through Baustein
  kAddIn,  // through BauVava
};

// To whom a library gives a template.
enum Audience { kEveryone, kHostOnly, kAddInOnly };

constexpr bool Includes(Audience audience, Caller caller) {
  return audience == kEveryone || audience == (caller == Caller::kHost ? kHostOnly : kAddInOnly);
}

struct Button {
  ui::ControlId id;
  Caption caption;
  std::string_view unit_code;
  Audience audience = kEveryone;  // an add-in offers only units for which it can pick geometry
};

struct ButtonGroup {
  ui::ControlId id;
  Caption caption;
  std::vector<Button> buttons;  // twelve at most
};

struct Chooser {
  void NumberGroupsFrom(ui::ControlId id) {
    for (ButtonGroup& group : groups) group.id = id++;
  }

  int dialog_id;
  std::vector<ButtonGroup> groups;
};

// Shows the chooser, and gives the line code of the chosen unit. Empty when the user cancels.
std::optional<std::string_view> ChooseUnit(ui::Desktop& desktop, const Chooser& chooser,
                                           const Texts& texts, Caller caller);

}  // namespace qvr::blocks
