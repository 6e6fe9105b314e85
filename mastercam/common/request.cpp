/*
 * Hands a request for geometry over through work files: one call stores a keyword, and a later one
 * reads it back, finds the picker that a unit's shape has for it, runs that picker and stores its
 * text. The result file is replaced even when the pick fails, then with an empty text, so that an
 * earlier pick's geometry is not merged by mistake.
 */
#include "mastercam/common/request.h"

#include <chrono>
#include <thread>

namespace qvr::mastercam {
namespace {

// The picker of the keyword in the request file, or null.
Picker ReadRequestKeyword(const Addin& addin) {
  const std::optional<std::string> keyword = addin.files().Read(addin.names().RequestFile());
  if (!keyword) {
    addin.Tell(slot::kRequestMissing);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return nullptr;
  }
  for (const Unit& unit : addin.description().units) {
    for (const Shape& shape : unit.shapes) {
      // The first match ends the search, so shapes that share a keyword, as the 640M's do with
      // "LINIE1", must share its picker too.
      if (EqualsIgnoringCase(*keyword, shape.request.keyword)) return shape.request.picker;
    }
  }
  return nullptr;
}

std::optional<std::string> RunPicker(const Addin& addin, const QvrCadHost* cad,
                                     const Options& options) {
  const Picker picker = ReadRequestKeyword(addin);
  // No picker counts as an empty result and not as a failure, even without a CAD host.
  if (!picker) return "";
  if (!cad) return std::nullopt;
  return picker({CadHost(*cad), addin, options});
}

}  // namespace

bool WriteRequestFile(const Addin& addin, std::string_view keyword) {
  return addin.files().Replace(addin.names().RequestFile(), keyword) == Error::kNone;
}

bool WriteGeometryResult(const Addin& addin, const QvrCadHost* cad, const Options& options) {
  const std::optional<std::string> result_text = RunPicker(addin, cad, options);
  const Error error =
      addin.files().Replace(FileNames::ResultFile(), WithCrLf(result_text.value_or("")));
  if (error != Error::kNone) addin.Tell(slot::kResultNotWritten);
  return result_text && error == Error::kNone;
}

}  // namespace qvr::mastercam
