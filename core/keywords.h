// The words of a milling program. They follow the user's language, and the editor, the encoder and
// the block library of a control must agree on them, so all three know a word by its slot in the
// control's keyword table. Slots 1 to 50 of that table hold whole header lines.
#pragma once

#include "core/text_table.h"

namespace qvr {

// In a namespace of its own, which a file of tables may open with `using namespace`.
namespace keyword {
enum Keyword {
  // The common unit's multi-workpiece modes.
  kModeOff = 51,     // AUS
  kMode5By2 = 52,    // 5*2
  kModeOffset = 53,  // KORREKT
  // The ends of a line or chamfer.
  kOpen = 54,    // OFFEN
  kClosed = 55,  // GESCHL
  // The end unit's return points.
  kToolChangePoint = 56,  // WKZW.PKT
  kZeroPoint = 57,        // NULL.PKT
  kFixedPoint = 58,       // FEST.PKT
  kArbitraryPoint = 59,   // BELI.PKT
  // Kinds of measurement.
  kFaceX = 60,             // FLA-X
  kFaceY = 61,             // FLA-Y
  kFaceZ = 62,             // FLA-Z
  kGrooveX = 63,           // TAS-X
  kGrooveY = 64,           // TAS-Y
  kStepX = 65,             // ERHO-X
  kStepY = 66,             // ERHO-Y
  kBoreXy = 67,            // BRG-XY
  kBossXy = 68,            // R-E-XY
  kCornerXyTheta = 69,     // ECKXYth
  kProbeCalibration = 70,  // FU-KOR
  // Directions of indexing.
  kIndexRight = 71,     // RECHTS
  kIndexLeft = 72,      // LINKS
  kIndexShortest = 73,  // KURZ
  // Patterns of holes.
  kPatternPoint = 74,   // PKT
  kPatternLine = 75,    // LNE
  kPatternSquare = 76,  // RTW
  kPatternGrid = 77,    // GIT
  kPatternCircle = 78,  // KRE
  kPatternArc = 79,     // BOG
  kPatternChord = 80,   // SEH
  // Fixed shapes, and the elements of an arbitrary shape.
  kShapeCircle = 81,      // KRS
  kShapeRectangle = 82,   // VIE
  kElementLine = 83,      // LINIE
  kElementArcRight = 84,  // RECHTS
  kElementArcLeft = 85,   // LINKS
  // Which of two intersections is meant.
  kCrossingUp = 86,     // OBEN
  kCrossingDown = 87,   // UNTEN
  kCrossingLeft = 88,   // LINKS
  kCrossingRight = 89,  // RECHTS
  // Cycles and directions of the point tools.
  kCycleCentring = 90,       // ZE.BO
  kCycleChamfering = 91,     // KRS.F
  kCycleDrilling = 92,       // BOHR
  kCycleChipBreaking = 93,   // SPAN
  kCyclePecking = 94,        // ENTS
  kCycleAuto = 95,           // AUTO
  kCycleTapping = 96,        // GBO
  kCyclePeckTapping = 97,    // ENTS
  kCyclePlanetTapping = 98,  // BOHRGE
  kDwellFixed = 99,          // FEST
  kCycle1 = 100,             // ZYKLUS1
  kCycle2 = 101,             // ZYKLUS2
  kCycle3 = 102,             // ZYKLUS3
  kCutLeft = 103,            // LINKS
  kCutRight = 104,           // RECHTS
  kCutLeftHelical = 105,     // LINKSh
  kCutRightHelical = 106,    // RECHTSh
  // Methods of the line and face tools.
  kMethodBothX = 107,    // BEI-X
  kMethodBothY = 108,    // BEI-Y
  kMethodOneWayX = 109,  // EIN-X
  kMethodOneWayY = 110,  // EIN-Y
  kMethodShortX = 111,   // X-KURZ
  kMethodShortY = 112,   // Y-KURZ
  kMethodArcX = 113,     // XB-AS
  kMethodArcY = 114,     // YB-AS
  kMethodRight = 115,    // RECHTS
  kMethodLeft = 116,     // LINKS
  // Ways to plunge into a pocket.
  kPlungeStandard = 117,  // STAND
  kPlungeRamp = 118,      // RAMPE
  kPlungeHelix = 119,     // HELIX
  kPlungePecking = 120,   // ENTSP
  // Tools.
  kCentreDrill = 121,    // ZE.BOH.
  kDrill = 122,          // BOHRER
  kReamer = 123,         // REIBAHLE
  kTap = 124,            // GEW.BOHR
  kBackSpotFacer = 125,  // H.SCHNIT
  kBoringBar = 126,      // BOHRST.
  kBackBoringBar = 127,  // R.BOHR.
  kChamferCutter = 128,  // KRS.FRA
  kFaceMill = 129,       // PLANFR
  kEndMill = 130,        // SCHAFTFR
  kChipRemover = 131,    // ENTSPAN
  kTouchSensor = 132,    // TASTER
  kBallEndMill = 133,    // KUGELFR
  kSpecialTool = 134,    // SONDER
};
}  // namespace keyword

using keyword::Keyword;

// The built-in words alone.
TextTable GermanKeywordTexts();

// A control's keyword table, whose slot n has the string id `id_base` + n.
TextTable LoadKeywordTexts(Loader& loader, const CommonSettings& settings, int id_base);

}  // namespace qvr
