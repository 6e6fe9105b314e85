/*
 * Builds the button that passes a block's shape lines to an external library. One function picks
 * out these lines both for the decision to offer the button and for the call, so the two agree.
 */
#include "editor/matrix_m/graphics.h"

#include "core/paths.h"

namespace qvr::editor::matrix_m {
namespace {

BlockText ShapeLinesOf(const Block& block) {
  BlockText shapes;
  for (const Row& row : block.rows()) {
    if (IsOneOf(row.code(), {"C000", "C100", "C200"})) (shapes += row.line) += '\n';
  }
  return shapes;
}

bool OffersGraphics(const Block& block) {
  // A block without rows qualifies too, and the library then gets empty texts.
  return block.rows().empty() || !ShapeLinesOf(block).empty();
}

void StartGrafikLibrary(Session& session, const Block& block) {
  const std::string path = QvrPath("Grafik\\QVR_GrafikM.dll");
  const std::unique_ptr<Library> library = session.platform.loader.Load(path);
  if (!library) return session.ShowMessage(Text(1462, path));

  const BlockText shapes = ShapeLinesOf(block);
  if (!library->Call("GrafikMStart", {shapes, shapes})) session.ShowMessage(Text(1463, path));
}

}  // namespace

ExtraButton GraphicsButton() { return {3, Text(1461), OffersGraphics, StartGrafikLibrary}; }

}  // namespace qvr::editor::matrix_m
