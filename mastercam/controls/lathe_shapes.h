// The shape rows of the lathes. Their columns are the same on every control; their line codes
// differ.
#pragma once

#include "core/program_line.h"
#include "mastercam/common/shape.h"

namespace qvr::mastercam {

// Where a unit row names the side that is turned, or the plane that is milled.
inline constexpr Column kSideAfterName = {10, 4};
inline constexpr Column kModeField = {17, 7};

struct ContourCodes {
  std::string_view cylinder;
  std::string_view taper = cylinder;
  std::string_view arc = cylinder;
};

// A turned contour. A unit with a cutting point has CPT-X at that column, and CPT-Z after it.
Shapes TurnedContour(ContourCodes codes, std::optional<size_t> cutting_point_column = {});

Shapes Chamfer(std::string_view code);
Shapes FacingCut(std::string_view code);
Shapes Thread(std::string_view code);
Shapes Groove(std::string_view code);
Shapes CentreHole(std::string_view code);

// One line code for each machining plane. /C shares that of XC.
struct PlaneCodes {
  std::string_view zc;
  std::string_view xc;
  std::string_view zy;
  std::string_view xy;
  std::string_view sloped_y;
};

Shapes Holes(PlaneCodes codes);
Shapes MilledContour(PlaneCodes codes);

}  // namespace qvr::mastercam
