// The dialogs of the units that name their own tools, without these: the 640MT picks a tool by its
// kind and direction, the 640T by its number.
#pragma once

#include "editor/common/line_dialog.h"

namespace qvr::editor::mt640 {

LineDialog MeasuringData(ui::Size size);      // MES
LineDialog BarData(ui::Size size);            // WEL
LineDialog CopyData(ui::Size size);           // KOP
LineDialog CornerData(ui::Size size);         // FAS
LineDialog FacingData(ui::Size size);         // SCH
LineDialog ThreadData(ui::Size size);         // GEW
LineDialog GrooveData(ui::Size size);         // EST
LineDialog DrillingData(ui::Size size);       // T-BOH
LineDialog TappingData(ui::Size size);        // T-GBO
LineDialog ManualTurningData(ui::Size size);  // MNL
LineDialog ManualMillingData(ui::Size size);  // FNL

// For a choice in "#" of EST: only some kinds of groove are roughed, and so have this tool.
Rule RoughingToolOfGroove(List<FieldKey> tool);

inline constexpr Column kName = {6, 3};
inline constexpr Column kNameTitle = {6, 10};

// Where on the part a unit cuts.
inline constexpr Text kPositions[] = {"AUS", "AUSi", "IN", "INi", "PLA", "PLAi", "HNT", "HNTi"};

}  // namespace qvr::editor::mt640
