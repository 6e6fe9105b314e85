// The captions that several block libraries show. All number their slots alike, since they read the
// same strings of the language library.
#pragma once

#include "blocks/common/texts.h"

namespace qvr::blocks::caption {

// clang-format off
inline constexpr Caption kDrilling           = {11, "BOHREN"};
inline constexpr Caption kCounterboring      = {12, "ANSENKEN"};
inline constexpr Caption kBackCounterboring  = {13, "R.SENKEN"};
inline constexpr Caption kReaming            = {14, "REIBEN"};
inline constexpr Caption kTapping            = {15, "GEW.BOH"};
inline constexpr Caption kBackBoring         = {16, "R.AUSBOH"};
inline constexpr Caption kCircularMilling    = {17, "KRS.FRAS"};
inline constexpr Caption kCounterboreTapping = {18, "SGEW.BOH"};
inline constexpr Caption kBoringThrough      = {19, "A.BOH T1"};
inline constexpr Caption kBoringBlind        = {20, "A.BOH S1"};
inline constexpr Caption kStepBoringThrough  = {21, "A.BOH T2"};
inline constexpr Caption kStepBoringBlind    = {22, "A.BOH S2"};

inline constexpr Caption kLineCentre         = {23, "LINIE MT"};
inline constexpr Caption kLineRight          = {24, "LINIE R"};
inline constexpr Caption kLineLeft           = {25, "LINIE L"};
inline constexpr Caption kLineOutside        = {26, "LINIE A"};
inline constexpr Caption kLineInside         = {27, "LINIE I"};
inline constexpr Caption kChamferRight       = {28, "FASEN R"};
inline constexpr Caption kChamferLeft        = {29, "FASEN L"};
inline constexpr Caption kChamferOutside     = {30, "FASEN A"};
inline constexpr Caption kChamferInside      = {31, "FASEN I"};

inline constexpr Caption kFaceMilling        = {32, "FLACH"};
inline constexpr Caption kTopMilling         = {33, "PLAN"};
inline constexpr Caption kStep               = {34, "ERHOHUNG"};
inline constexpr Caption kPocket             = {35, "TASCHEN"};
inline constexpr Caption kPocketMountain     = {36, "TAS.ERH"};
inline constexpr Caption kPocketValley       = {37, "TAS.VERT"};
inline constexpr Caption kSlot               = {38, "NUTEN"};

inline constexpr Caption kChooserTitle       = {39, "Zyklen"};
inline constexpr Caption kGeneralGroup       = {40, "Sonstige Zyklen"};
inline constexpr Caption kPointGroup         = {41, "Punktbearbeitung"};
inline constexpr Caption kContourGroup       = {42, "Konturbearbeitung"};
inline constexpr Caption kFaceGroup          = {43, "Flächenbearbeitung"};
inline constexpr Caption kBarGroup           = {44, "Stangenbearbeitung"};

inline constexpr Caption kBar                = {50, "Welle"};
inline constexpr Caption kCopy               = {51, "Kopie"};
inline constexpr Caption kCorner             = {52, "Fase"};
inline constexpr Caption kFacing             = {53, "Schnitt"};
inline constexpr Caption kThread             = {54, "Gewinde"};
inline constexpr Caption kGroove             = {55, "Einstich"};
inline constexpr Caption kTurningDrill       = {56, "T.Boh"};
inline constexpr Caption kTurningTap         = {57, "T.Gbo"};
// clang-format on

}  // namespace qvr::blocks::caption
