/*
 * Names a tool from the type in its record, and picks the tools to offer for a unit type when
 * LoadTools has neither a tool file nor a turning tool for it. Both are table lookups with a
 * fallback for whatever the tables don't list.
 */
#include "editor/matrix_t/default_tools.h"

namespace qvr::editor::matrix_t {

using namespace keyword;

// clang-format off
Keyword RotatingToolName(ToolDataRecord tool) {
  constexpr std::pair<int, Keyword> kNames[] = {
      {0x01, kCentreDrill}, {0x02, kDrill},         {0x03, kReamer},        {0x0A, kBackSpotFacer},
      {0x0B, kBoringBar},   {0x0C, kBackBoringBar}, {0x0D, kChamferCutter}, {0x0E, kFaceMill},
      {0x0F, kEndMill},     {0x11, kChipRemover},   {0x12, kTouchSensor},   {0x13, kBallEndMill},
  };
  for (const auto& [type, name] : kNames) {
    if (type == tool.Type()) return name;
  }
  // Taps are not in the table; IsTap recognises them, and what is left is special.
  return tool.IsTap() ? kTap : kSpecialTool;
}

NameList DefaultRotatingTools(int unit_type, const Texts& texts) {
  // The last range overlaps the others and serves as the fallback, so it must stay last: 0x41 gets
  // kMills, while 0x61 is in no narrower range and gets kEndMills.
  return LoadDefaultTools(unit_type, texts, {
      {{0x20, 0x2B}, kPointTools},
      {{0x06, 0x06}, kAllRotatingTools},
      {{0x08, 0x08}, {kTouchSensor}},
      {{0x40, 0x44}, kMills},
      {{0x60, 0x60}, kMills},
      {{0x50, 0x53}, kChamferTools},
      {{0x63, 0x63}, kPocketTools},
      {{0x00, 0xFF}, kEndMills},
  });
}
// clang-format on

}  // namespace qvr::editor::matrix_t
