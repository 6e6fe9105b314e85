/*
 * Pairs the words of cycles and methods with their codes. A word missing from its list is stored
 * as 0 and not refused, which in some lists is also the code of the first word, such as "90" or
 * "LINKS".
 */
#include "encoder/common/cutting_codes.h"

#include "encoder/common/conversions.h"

namespace qvr::encoder {

Conversion CentreDrillAngle() { return Codes({{"90", 0}, {"118", 1}, {"60", 2}}); }

Conversion DrillingCycle() {
  return Codes({{"BOHR", 1}, {"SPAN", 2}, {"ENTS", 3}, {"ENTS2", 4}, {"AUTO", 5}});
}

Conversion TappingCycle() { return Codes({{"GEW.", 0}, {"ENTS", 1}, {"BOHRGE", 2}}); }

Conversion BoringCycle() { return Codes({{"ZYKLUS1", 0}, {"ZYKLUS2", 1}, {"ZYKLUS3", 2}}); }

Conversion CirclingSense() {
  return Codes({{"LINKS", 0}, {"RECHTS", 1}, {"LINKSh", 2}, {"RECHTSh", 3}});
}

Conversion LineMethod() { return Codes({{"RECHTS", 16}, {"LINKS", 17}}); }

// clang-format off
Conversion FaceMethod() {
  // "RECHTS" and "LINKS" have the same codes as in LineMethod, 16 and 17.
  return Codes({{"BEI-X", 1}, {"BEI-Y", 2}, {"EIN-X", 3}, {"EIN-Y", 4},
                {"X-KURZ", 5}, {"Y-KURZ", 6}, {"XB-AS", 7}, {"YB-AS", 8},
                {"RECHTS", 16}, {"LINKS", 17}});
}
// clang-format on

}  // namespace qvr::encoder
