// From the request file, through the picker that it names, to the result file.
#pragma once

#include "mastercam/common/addin.h"

namespace qvr::mastercam {

// An empty keyword asks for no geometry.
[[nodiscard]] bool WriteRequestFile(const Addin& addin, std::string_view keyword);

// False when the pick has failed, as it does without a CAD host, or its result was not written.
[[nodiscard]] bool WriteGeometryResult(const Addin& addin, const QvrCadHost* cad,
                                       const Options& options);

}  // namespace qvr::mastercam
