// The list of a block's rows in the block dialog and the result dialog.
#pragma once

#include "mastercam/common/rows.h"
#include "ui/dialog.h"

namespace qvr::mastercam {

// A dialog that so far holds the rows, and a hidden list of their line codes.
ui::Description DescribeRowDialog(int id, std::string title);

void ShowRows(ui::Window& window, const Rows& rows);

}  // namespace qvr::mastercam
