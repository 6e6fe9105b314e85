// The 640MT turns as the 640T does, and drills and mills as the Zevoro D does under other codes.

#include "blocks/640t/library.h"
#include "blocks/common/captions.h"
#include "blocks/zevoro_d/library.h"
#include "plugins/blocks/exports.h"
#include "standins/blocks/borrowed.h"

namespace qvr::blocks {

BlockLibrary LibraryOfThisDll() {
  BlockLibrary library = T640Library();
  library.file_name = "BAU.IBA";
  std::vector<ButtonGroup>& groups = library.chooser.groups;
  groups[0].buttons.resize(1);  // the blank
  groups[2].buttons = {{30019, caption::kDrilling, "3000"}};
  groups[3].buttons = {{30032, caption::kLineRight, "6900"}};

  const BlockLibrary zevoro = ZevoroDLibrary();
  const BlockTemplate& drilling = zevoro.Template("2000");
  const BlockTemplate& line = zevoro.Template("4100");
  // clang-format off
  library.Put({
      // A solid bar of 100 mm.
      BorrowedUnit(library.Template("0100"), "0100", BlockTemplate::Frame::kBelowOnly, {{18, "100."}, {28, "0."}}),

      BorrowedUnit(drilling, "3000").Then(BorrowedTools(drilling)).Then(BorrowedShape(drilling, "B900")),

      BorrowedUnit(line, "6900").Then(BorrowedTools(line)).Then(Sequence("C900", {
          {0, "FRM", " 1"}, {8, "PTN"}, {17, "Z-KOR"}, {27, "R-KOR", "*"}, {37, "R/x"}, {47, "C/y"},
          {57, "R/th"}, {67, "I"}, {77, "J"}, {87, "P"}, {97, "CNR"}, {107, "RT"},
      })),
  });
  // clang-format on
  return library;
}

}  // namespace qvr::blocks
