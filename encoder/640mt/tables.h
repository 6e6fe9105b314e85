// The 640MT's layouts, a function for each file of them, and what they share.
#pragma once

#include "encoder/common/conversions.h"
#include "encoder/common/encoder.h"

namespace qvr::encoder::mt640 {

LineEncoders ProgramUnits();
LineEncoders TurningUnits();
LineEncoders PointUnits();
LineEncoders MillingUnits();
LineEncoders ToolSequences();
LineEncoders ContourSequences();
LineEncoders ProgramSequences();
LineEncoders PointShapes();
LineEncoders MillingShapes();

enum Tool {
  kTurningTap = 5,
  kCentreDrill = 49,
  kDrill = 50,
  kReamer = 51,
  kFirstTap = 52,
  kLastTap = 56,
  kBackSpotFacer = 58,
  kBoringBar = 59,
  kBackBoringBar = 60,
  kChamferCutter = 61,
  kEndMill = 63,
  kChipRemover = 65,
};

Conversion PositionCode();
Conversion ToolDirectionCode();
Conversion ToolCode(Column nominal = {}, Nominal reading = Nominal::kTrimmed);

// A tool's nominal size in the form that the tool code in the given byte asks for.
Conversion NominalByTool(size_t tool_code_byte);

// The running number of a line, or of a unit, which is never absent.
Layout LineNumber(Column column);
Layout UnitNumber();

// A turning unit's number and position; it leaves the position to the lines after it.
Layout TurningUnitHead();

// A point or milling unit's number, plane and axis positions; it sets the whole UnitContext.
Layout MillingUnitHead();

// After "v" a grade of roughness in one digit, else the finishing feed itself.
Layout Roughness(std::string_view title = "RT", size_t start = 87,
                 Absence absence = kBlankIsAbsent);

// An entry of the tool list, by which the control orders the tools of the whole program.
struct ToolListRecord {
  int unit_code = 0;
  int unit_number = 0;
  int slot = 0;
  int position = 0;
  int nominal_mark = 0;
  int32_t nominal = 0;
  int tool = 0;
  int direction = 0;
  int suffix = 0;
};

void AppendToolListRecord(Line& line, const ToolListRecord& entry);

// A unit line keeps its roughing tool in the record's first tool slot, any other in the second.
struct ToolSlot {
  size_t tool_byte;  // followed by the direction and, two bytes after that, the suffix
  Bit bit;
};

inline constexpr ToolSlot kFirstToolSlot = {42, Bit(5, 0x10)};
inline constexpr ToolSlot kSecondToolSlot = {46, Bit(5, 0x20)};

// Kind, direction and suffix letter of a turning tool at `start`, if `given_by` is not blank.
Layout TurningTool(size_t start, Column given_by, ToolSlot slot);

// Enters the tool in the unit's `slot` into the tool list, under the given number and mark.
Layout ListUnitTool(ToolSlot slot, int list_slot, int nominal_mark = 0);

}  // namespace qvr::encoder::mt640
