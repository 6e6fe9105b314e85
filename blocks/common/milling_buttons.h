// The buttons of the milling units, which have the same line codes and captions on machining
// centres and on multi-tasking lathes. Their ids count up from `first_id`.
#pragma once

#include "blocks/common/chooser.h"

namespace qvr::blocks {

std::vector<Button> PointButtons(ui::ControlId first_id);
std::vector<Button> ContourButtons(ui::ControlId first_id);
std::vector<Button> FaceButtons(ui::ControlId first_id);

}  // namespace qvr::blocks
