// What the rotating tools are called, and which of them a milling unit is offered when the
// machine's own are not known.
#pragma once

#include "editor/common/tool_data.h"

namespace qvr::editor::matrix_t {

// clang-format off
inline constexpr Text kPointTools[] = {
    Keyword::kCentreDrill, Keyword::kDrill, Keyword::kReamer, Keyword::kTap, Keyword::kBackSpotFacer,
    Keyword::kBoringBar, Keyword::kBackBoringBar, Keyword::kChamferCutter, Keyword::kEndMill};
inline constexpr Text kAllRotatingTools[] = {
    Keyword::kCentreDrill, Keyword::kDrill, Keyword::kReamer, Keyword::kTap, Keyword::kBackSpotFacer,
    Keyword::kBoringBar, Keyword::kBackBoringBar, Keyword::kChamferCutter, Keyword::kFaceMill,
    Keyword::kEndMill, Keyword::kChipRemover, Keyword::kTouchSensor, Keyword::kBallEndMill};
inline constexpr Text kMills[] =        {Keyword::kEndMill, Keyword::kFaceMill, Keyword::kBallEndMill};
inline constexpr Text kEndMills[] =     {Keyword::kEndMill, Keyword::kBallEndMill};
inline constexpr Text kChamferTools[] = {Keyword::kChamferCutter, Keyword::kCentreDrill};
inline constexpr Text kPocketTools[] =  {Keyword::kEndMill, Keyword::kBallEndMill, Keyword::kChamferCutter,
                                         Keyword::kCentreDrill};
// clang-format on

// Any other than a rotating tool is a special tool.
Keyword RotatingToolName(ToolDataRecord tool);

NameList DefaultRotatingTools(int unit_type, const Texts& texts);

}  // namespace qvr::editor::matrix_t
