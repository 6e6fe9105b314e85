/*
 * Fills a control's keyword table in one of two ways: from the built-in German words alone, or
 * from the language library with those words behind it. Both end by adding kGermanKeywords, and a
 * slot keeps its first text, so the library's words win wherever they exist. Header lines have no
 * built-in text and stay empty without the library.
 */
#include "core/keywords.h"

namespace qvr {
namespace {

using namespace keyword;

// Each entry names its slot, so the order of the entries has no effect. A word does not identify a
// slot: RECHTS stands in slots 71, 84, 89, 104 and 115, so whoever reads a program must know from
// the field which keywords can occur there.
constexpr DefaultText kGermanKeywords[] = {
    {kModeOff, "AUS"},
    {kMode5By2, "5*2"},
    {kModeOffset, "KORREKT"},
    {kOpen, "OFFEN"},
    {kClosed, "GESCHL"},
    {kToolChangePoint, "WKZW.PKT"},
    {kZeroPoint, "NULL.PKT"},
    {kFixedPoint, "FEST.PKT"},
    {kArbitraryPoint, "BELI.PKT"},
    {kFaceX, "FLA-X"},
    {kFaceY, "FLA-Y"},
    {kFaceZ, "FLA-Z"},
    {kGrooveX, "TAS-X"},
    {kGrooveY, "TAS-Y"},
    {kStepX, "ERHO-X"},
    {kStepY, "ERHO-Y"},
    {kBoreXy, "BRG-XY"},
    {kBossXy, "R-E-XY"},
    {kCornerXyTheta, "ECKXYth"},
    {kProbeCalibration, "FU-KOR"},
    {kIndexRight, "RECHTS"},
    {kIndexLeft, "LINKS"},
    {kIndexShortest, "KURZ"},
    {kPatternPoint, "PKT"},
    {kPatternLine, "LNE"},
    {kPatternSquare, "RTW"},
    {kPatternGrid, "GIT"},
    {kPatternCircle, "KRE"},
    {kPatternArc, "BOG"},
    {kPatternChord, "SEH"},
    {kShapeCircle, "KRS"},
    {kShapeRectangle, "VIE"},
    {kElementLine, "LINIE"},
    {kElementArcRight, "RECHTS"},
    {kElementArcLeft, "LINKS"},
    {kCrossingUp, "OBEN"},
    {kCrossingDown, "UNTEN"},
    {kCrossingLeft, "LINKS"},
    {kCrossingRight, "RECHTS"},
    {kCycleCentring, "ZE.BO"},
    {kCycleChamfering, "KRS.F"},
    {kCycleDrilling, "BOHR"},
    {kCycleChipBreaking, "SPAN"},
    {kCyclePecking, "ENTS"},
    {kCycleAuto, "AUTO"},
    {kCycleTapping, "GBO"},
    {kCyclePeckTapping, "ENTS"},
    {kCyclePlanetTapping, "BOHRGE"},
    {kDwellFixed, "FEST"},
    {kCycle1, "ZYKLUS1"},
    {kCycle2, "ZYKLUS2"},
    {kCycle3, "ZYKLUS3"},
    {kCutLeft, "LINKS"},
    {kCutRight, "RECHTS"},
    {kCutLeftHelical, "LINKSh"},
    {kCutRightHelical, "RECHTSh"},
    {kMethodBothX, "BEI-X"},
    {kMethodBothY, "BEI-Y"},
    {kMethodOneWayX, "EIN-X"},
    {kMethodOneWayY, "EIN-Y"},
    {kMethodShortX, "X-KURZ"},
    {kMethodShortY, "Y-KURZ"},
    {kMethodArcX, "XB-AS"},
    {kMethodArcY, "YB-AS"},
    {kMethodRight, "RECHTS"},
    {kMethodLeft, "LINKS"},
    {kPlungeStandard, "STAND"},
    {kPlungeRamp, "RAMPE"},
    {kPlungeHelix, "HELIX"},
    {kPlungePecking, "ENTSP"},
    {kCentreDrill, "ZE.BOH."},
    {kDrill, "BOHRER"},
    {kReamer, "REIBAHLE"},
    {kTap, "GEW.BOHR"},
    {kBackSpotFacer, "H.SCHNIT"},
    {kBoringBar, "BOHRST."},
    {kBackBoringBar, "R.BOHR."},
    {kChamferCutter, "KRS.FRA"},
    {kFaceMill, "PLANFR"},
    {kEndMill, "SCHAFTFR"},
    {kChipRemover, "ENTSPAN"},
    {kTouchSensor, "TASTER"},
    {kBallEndMill, "KUGELFR"},
    {kSpecialTool, "SONDER"},
};

}  // namespace

TextTable GermanKeywordTexts() {
  TextTable texts;
  texts.AddDefaults(kGermanKeywords);
  return texts;
}

TextTable LoadKeywordTexts(Loader& loader, const CommonSettings& settings, int id_base) {
  TextTable texts;
  constexpr int kLastHeaderLine = 50;
  // The range wants the id of its first slot, here slot 1, hence the + 1; in the next call slot 51
  // gets id_base + 51 in the same way.
  texts.LoadLanguageTexts(loader, settings, {1, kLastHeaderLine, id_base + 1}, TextUse::kWholeLine);
  texts.LoadLanguageTexts(loader, settings, {kModeOff, kSpecialTool, id_base + kModeOff},
                          TextUse::kInLine);
  // Must come after both loads: run first, it would fill slots 51 to 134 and shut out the
  // library's words.
  texts.AddDefaults(kGermanKeywords);
  return texts;
}

}  // namespace qvr
