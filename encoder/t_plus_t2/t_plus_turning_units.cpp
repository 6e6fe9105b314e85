// The turning units and the two G-code units: the 640MT's values, with tools known by number.

#include "encoder/t_plus_t2/t_plus_tables.h"

namespace qvr::encoder::t_plus {
namespace {

Layout RoughingTool() { return ListedTool("R-WKZ.", {99, 10}, kFirstToolSlot, 0); }

Layout FinishingTool(size_t width) {
  return ListedTool("F-WKZ.", {109, width}, kSecondToolSlot, 1);
}

Layout BothTools() { return RoughingTool() + FinishingTool(10); }

// "#" 0 is a plain groove, 4 and 5 part the workpiece off: none of them has a roughing tool.
Layout GroovingTools() {
  return When(!TextIn({16, 1}, {"0", "4", "5"}), RoughingTool()) + FinishingTool(9);
}

Layout OnlyTool(Column column, int index) {
  return ListedTool("WERKZEUG", column, kSecondToolSlot, index);
}

}  // namespace

// clang-format off
LineEncoders TurningUnits() {
  const LineEncoders units = mt640::TurningUnits();
  const auto like = [&](std::string_view line_code) {
    return UnitFromMt640(units, line_code) + Position(PositionKind::kTurning);
  };
  const Layout g_code_unit = UnitFromMt640(units, "1800") + OnlyTool({87, 3}, 0);
  return {
      {"1000", like("1000") + BothTools()},            // WEL
      {"1100", like("1100") + BothTools()},            // KOP
      {"1200", like("1200") + BothTools()},            // FAS
      {"1300", like("1300") + BothTools()},            // SCH
      {"1400", like("1400") + OnlyTool({99, 10}, 1)},  // GEW
      {"1500", like("1500") + GroovingTools()},        // EST
      {"1600", like("1600") + OnlyTool({99, 10}, 0)},  // T-BOH
      {"1700", like("1700") + OnlyTool({99, 10}, 0)},  // T-GBO
      {"1800", g_code_unit},                           // MNL
      {"2700", g_code_unit},                           // FNL
  };
}
// clang-format on

}  // namespace qvr::encoder::t_plus
