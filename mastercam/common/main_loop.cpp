#include "mastercam/common/main_loop.h"

#include "mastercam/common/block_dialog.h"
#include "mastercam/common/request.h"
#include "mastercam/common/result_dialog.h"

namespace qvr::mastercam {
namespace {

// Whether the user goes on with another block. A missing library ends the loop as well, once each
// dialog has closed as on Cancel.
bool MakeBlock(const Addin& addin, const QvrCadHost* cad, bool asks_for_zero_point) {
  DLG_BauLaden block(addin);
  if (addin.desktop().Run(block) != ui::Outcome::kOk) return false;

  Options options = block.options();
  options.asks_for_zero_point = asks_for_zero_point;
  if (!WriteGeometryResult(addin, cad, options)) {
    addin.Tell(slot::kPickFailed);
    return true;
  }

  DLG_ErgLaden result(addin, options);
  if (result.library_missing()) return false;
  addin.desktop().Run(result);
  return result.continue_flag();
}

}  // namespace

void RunMainLoop(const Description& description, Platform platform, const QvrCadHost* cad) {
  const Addin addin(description, platform);
  const std::string control_folder = QvrPath(description.files.control_folder);
  if (!platform.files.IsFolder(control_folder)) platform.files.MakeFolder(control_folder);
  const bool asks_for_zero_point =
      description.asks_for_zero_point && description.asks_for_zero_point(platform.files);

  while (MakeBlock(addin, cad, asks_for_zero_point)) {
  }
}

}  // namespace qvr::mastercam
