// Parts of one control's templates, for use under another control's line codes.
#pragma once

#include "blocks/common/library.h"

namespace qvr::blocks {

// The header line and the unit line. Each of `values` takes the place of the one in its column.
BlockTemplate BorrowedUnit(const BlockTemplate& from, std::string_view code,
                           BlockTemplate::Frame frame = BlockTemplate::Frame::kAboveAndBelow,
                           const std::vector<Cell>& values = {});

// The lines between the unit line and the shape's header line.
Rows BorrowedTools(const BlockTemplate& from);

// The shape's header line and first line.
Rows BorrowedShape(const BlockTemplate& from, std::string_view code);

}  // namespace qvr::blocks
