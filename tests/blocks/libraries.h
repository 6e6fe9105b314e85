// The five block libraries, with what their callers rely on.
#pragma once

#include "blocks/640m/library.h"
#include "blocks/640t/library.h"
#include "blocks/m32/library.h"
#include "blocks/smart_m/library.h"
#include "blocks/zevoro_d/library.h"

namespace qvr::blocks {

// Buttons with consecutive ids that give consecutive unit types.
struct ButtonRun {
  // Both ends belong to the run. In {17010, 17021, 0x20}, button 17012 gives type 0x22.
  ui::ControlId first_id;
  ui::ControlId last_id;
  int first_unit_type;
  // Whether the chooser that BauVava opens leaves these buttons enabled.
  bool for_add_ins = true;
};

// clang-format off
inline constexpr ButtonRun kMillingButtons[] = {
    {17000, 17000, 0x04, false}, {17001, 17002, 0x02, false}, {17003, 17006, 0x05, false},
    {17007, 17009, 0x0A, false}, {17010, 17021, 0x20}, {17022, 17026, 0x40}, {17027, 17030, 0x50},
    {17031, 17037, 0x60},
};
// A new run starts wherever ids or types jump or the enabled state changes: 30011 begins at 0x30,
// but 30019 goes back to 0x20.
inline constexpr ButtonRun kZevoroDButtons[] = {
    {30000, 30004, 0x04, false}, {30005, 30005, 0x0B, false}, {30006, 30006, 0x10},
    {30007, 30010, 0x11, false}, {30011, 30018, 0x30}, {30019, 30030, 0x20}, {30031, 30035, 0x40},
    {30036, 30039, 0x50}, {30040, 30046, 0x60},
};
// No button has the ids 30009, 30010 or 30024 to 30030, so no run may span them.
inline constexpr ButtonRun k640TButtons[] = {
    {30000, 30000, 0x02}, {30001, 30003, 0x03, false}, {30004, 30005, 0x08, false},
    {30006, 30006, 0x0B, false}, {30007, 30007, 0x18, false}, {30008, 30008, 0x27, false},
    {30011, 30018, 0x10}, {30019, 30022, 0x20}, {30023, 30023, 0x28}, {30031, 30033, 0x24},
};

struct KnownLibrary {
  const char* dll;
  BlockLibrary (*describe)();
  // One more than the buttons give, as type 1 has none: 25 buttons and 26 templates for the 640T.
  size_t templates;
  const char* file;
  int dialog_id;
  ui::ControlId first_group;
  // The type that BauVava writes when called with its number, while Baustein refuses it.
  int end_type;
  // Whether type 12 can be had by number.
  bool has_indexing;
  std::span<const ButtonRun> buttons;
};

inline constexpr KnownLibrary kLibraries[] = {
    {"QVR_MSM_Bau.dll", SmartMLibrary,  39, "BAU.MBA", 17000, 28000, 4, true,  kMillingButtons},
    {"QVR_M32_Bau.dll", M32Library,     39, "BAU.MBA", 21000, 7000,  4, true,  kMillingButtons},
    {"QVR_M64_Bau.dll", M640Library,    39, "BAU.MBA", 21000, 21000, 4, true,  kMillingButtons},
    {"QVR_IMA_Bau.dll", ZevoroDLibrary, 48, "BAU.IBA", 30000, 30047, 4, false, kZevoroDButtons},
    {"QVR_T64_Bau.dll", T640Library,    26, "BAU.TBA", 30000, 30047, 5, false, k640TButtons},
};
// clang-format on

}  // namespace qvr::blocks
