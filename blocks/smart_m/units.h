// The Smart M's templates, and the pieces of them on which the other milling controls build.
#pragma once

#include "blocks/common/block_template.h"

namespace qvr::blocks::smart_m {

// clang-format off
inline constexpr Caption kWorkOrigin   = {1,  "AGP"};
inline constexpr Caption kOffset       = {2,  "KORREKT"};
inline constexpr Caption kEnd          = {3,  "ENDE"};
inline constexpr Caption kSubProgram   = {4,  "UNTER PR"};
inline constexpr Caption kConventional = {5,  "KONVENT"};
inline constexpr Caption kMCode        = {6,  "M CODE"};
inline constexpr Caption kMeasuring    = {7,  "MMS"};
inline constexpr Caption kPalletChange = {8,  "PAL-WECH"};
inline constexpr Caption kProcessEnd   = {9,  "EINH-ENDE"};
inline constexpr Caption kIndexing     = {10, "INDEXIER"};
// clang-format on

// Where the values of a tool line stand, in all but the pocket units.
inline constexpr size_t kToolColumns[] = {0, 6, 20, 29, 35, 47, 59, 71, 83, 95, 107, 113, 119};

std::vector<BlockTemplate> GeneralUnits();

// What differs between the controls in every point unit.
struct PointTooling {
  Row titles;
  Text centring_cycle;
};

Row PointToolTitles();
std::vector<BlockTemplate> PointUnits(const PointTooling& tooling);
BlockTemplate CircularMilling(const Row& tool_titles);

// The tool lines of a point unit, and its one hole.
Rows ToolsAndHole(const Row& titles, const std::vector<ToolLine>& tools);
Rows CircularMillingToolsAndHole(const Row& titles);

Row ContourToolTitles();
Rows LineTools(const Row& titles);
Rows ChamferTools(const Row& titles);
Rows ArbitraryShape();
std::vector<BlockTemplate> ContourUnits();

// clang-format off
//                                           SNr.  WKZ                 NOM-D  Nr.  ANF-X ANF-Y BA.AR ZVS  ST-Z SB-R SCH.  VOR.
inline constexpr ToolLine kRoughFaceMill  = {"R1", Keyword::kFaceMill, "10.", "A", "?",  "?",  "",   "*", "",  "",  "76", "0.123"};
inline constexpr ToolLine kFinishFaceMill = {"F2", Keyword::kFaceMill, "12.", "B", "?",  "?",  "",   "*", "*", "",  "76", "0.313"};
inline constexpr ToolLine kRoughEndMill   = {"R1", Keyword::kEndMill,  "10.", "A", "?",  "?",  "",   "",  "",  "",  "76", "0.123"};
inline constexpr ToolLine kFinishEndMill  = {"F2", Keyword::kEndMill,  "12.", "B", "?",  "?",  "",   "",  "*", "",  "76", "0.313"};
// clang-format on

BlockTemplate SlotUnit();  // without tools and shape
std::vector<BlockTemplate> FaceUnits();

}  // namespace qvr::blocks::smart_m
