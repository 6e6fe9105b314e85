#include "blocks/640m/library.h"

#include "blocks/m32/library.h"
#include "blocks/smart_m/library.h"
#include "blocks/smart_m/units.h"

namespace qvr::blocks {

BlockLibrary M640Library() {
  BlockLibrary library = M32Library();
  library.keyword_id_base = 14000;
  library.chooser.NumberGroupsFrom(21000);
  const BlockLibrary smart = SmartMLibrary();
  library.Put({
      smart.Template("0500"),  // sub-program
      smart.Template("0C00"),  // indexing
      smart_m::CircularMilling(m32::PointToolTitles()),
  });
  return library;
}

}  // namespace qvr::blocks
