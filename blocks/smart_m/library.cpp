/*
 * Assembles a block library by filling in its file data and chooser and then putting in the
 * general, point, contour and face templates. Buttons and templates are tied together only by
 * their block codes, so a code has to be changed in both places.
 */
#include "blocks/smart_m/library.h"

#include "blocks/common/captions.h"
#include "blocks/common/milling_buttons.h"
#include "blocks/smart_m/units.h"

namespace qvr::blocks {
namespace {

using namespace caption;
using namespace smart_m;

// clang-format off
std::vector<ButtonGroup> ButtonGroups() {
  // The button ids run on without a gap: ten general ones from 17000, then twelve point units from
  // 17010 to 17021 and nine contour units from 17022 to 17030. A new unit in one group shifts the
  // first ids after it.
  return {
      {28000, kGeneralGroup, {
          {17001, kWorkOrigin, "0200", kHostOnly},
          {17002, kOffset,     "0300", kHostOnly},
          {17000, kEnd,        "0400", kHostOnly},
          {17003, kSubProgram, "0500", kHostOnly},
          {17004, kConventional,       "0600", kHostOnly},
          {17005, kMCode,      "0700", kHostOnly},
          {17006, kMeasuring,  "0800", kHostOnly},
          {17007, kPalletChange,       "0A00", kHostOnly},
          {17008, kProcessEnd, "0B00", kHostOnly},
          {17009, kIndexing,   "0C00", kHostOnly},
      }},
      {28001, kPointGroup,   PointButtons(17010)},
      {28002, kContourGroup, ContourButtons(17022)},
      {28003, kFaceGroup,    FaceButtons(17031)},
  };
}
// clang-format on

}  // namespace

BlockLibrary SmartMLibrary() {
  BlockLibrary library = {
      .file_name = "BAU.MBA",
      .language_slots = 43,
      .keyword_id_base = 16000,
      .types = {{1, "0100"}, {4, "0400", kAddInOnly}, {12, "0C00"}},
      .chooser = {17000, ButtonGroups()},
  };
  library.Put(GeneralUnits());
  library.Put(PointUnits({PointToolTitles(), Keyword::kCycleCentring}));
  library.Put(ContourUnits());
  library.Put(FaceUnits());
  return library;
}

}  // namespace qvr::blocks
