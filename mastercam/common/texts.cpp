/*
 * Builds the table of the add-in's texts. The language texts are loaded first, for the slots that
 * the control's description names, and the German texts are then added as defaults. Dialog texts
 * and macro names share the one table and are told apart only by their slot numbers, so a slot
 * must not be used for both.
 */
#include "mastercam/common/texts.h"

#include "mastercam/common/description.h"

namespace qvr::mastercam {
namespace {

using namespace slot;

// clang-format off
constexpr DefaultText kGermanTexts[] = {
    {kBlockTitle,        "Baustein erzeugen"},
    {kIndexOutput,       "Indexier ausgeben"},
    {kHorizontal,        "Horizontal"},
    {kVariaxis,          "Variaxis"},
    {kNewCycle,          "Zyklus neu"},
    {kLoadCycle,         "Zyklus laden"},
    {kEdit,              "Editieren"},
    {kManage,            "Verwalten"},
    {kConventional,      "konventionell"},
    {kTransitions,       "Übergänge"},
    {kXyOutput,          "XY Ausgabe"},
    {kRequestNotWritten, "konnte Anfrage nicht schreiben!"},
    {kWrongFormat,       "Der gewählte Baustein ist im falschen Format!"},
    {kLibraryMissing,    "Fehler: AfxLoadLibrary - Kein Zugriff auf -> %s"},
    {kExportMissing,     "Fehler: GetProcAddress - Funktion nicht gefunden -> %s"},
    {kBlockIsEmpty,      "Bitte ein Makro auswählen"},
    {kPickFailed,        "Geometrie konnte nicht gewählt werden"},
    {kResultNotWritten,  "Fehler beim Schreiben der Ergebnisdatei!"},
    {kRequestMissing,    "Anfrage nicht gefunden"},
    {kFolderMissing,     kGermanFolderMissing},
    {kResultMissing,     "Ergebnisdatei nicht gefunden"},
    {kPickZeroPoint,     "Nullpunkt wählen"},
    {kPickPoints,        "Punkte wählen"},
    {kViewTiltedTwice,   "Neigung um X und Y, Winkel sind falsch"},
    {kPickContours,      "Konturen wählen"},
    {kChainIsOpen,       "Kette ist nicht geschlossen! Eine geschlossene Kette muss gewählt werden."},
    {kSplineNeedsStep,   "Spline, Elementlänge eingeben:"},
    {kStep,              "Schritt:"},
    {kInputTitle,        "Eingabe"},
    {kOffsetY,           "SPT-Y"},
    {kAxisC,             "C-Achse"},
    {kAxisB,             "B-Achse"},
    {kTargetTitle,       "Zielpfad"},
    {kResultTitle,       "Baustein Ergebnis"},
    {kSaveAndEnd,        "Ok, Ende"},
    {kSaveAndGoOn,       "Ok, Weiter"},
    {kDiscardAndGoOn,    "Abbruch, Weiter"},
    {kDiscardAndEnd,     "Abbruch, Ende"},
    {kManagerTitle,      "Verwalten"},
    {kMacroList,         "Makroliste"},
    {kMacroContent,      "Makroinhalt"},
    {kChosenMacros,      "Auswahl"},
    {kTakeOver,          "Übernehmen"},
    {kDeleteMacro,       "Makro löschen"},
    {kDeleteAll,         "Alle löschen"},
    {kPreview,           "Vorschau"},
    {kEncode,            "Zusammen"},
    {kHostEditor,        "Editor"},
    {kClose,             "Schliessen"},
    {kUp,                "Hoch"},
    {kDown,              "Runter"},
};

// The slots follow the order of the unit types, because DLG_ErgLaden::GetDefaultMacroName adds a
// type's distance from the first type of its unit to that unit's first slot. On the 640M, types
// 0x20 to 0x2B start at slot 71, so type 0x23 finds slot 74, "Reiben". A name put in between would
// shift the names after it to the wrong types.
constexpr DefaultText kGermanMacroNames[] = {
    // Holes.
    {71, "Bohren"},    {72, "Ansenken"},  {73, "R.Senken"}, {74, "Reiben"},
    {75, "Gew.Boh"},   {76, "R.Ausboh"},  {77, "Krs.Fras"}, {78, "Sgew.Boh"},
    {79, "A.Boh T1"},  {80, "A.Boh S1"},  {81, "A.Boh T2"}, {82, "A.Boh S2"},
    // Lines and chamfers.
    {83, "Linie Mt"},  {84, "Linie Re"},  {85, "Linie Li"}, {86, "Linie Au"}, {87, "Linie In"},
    {88, "Fase Re"},   {89, "Fase Li"},   {90, "Fase Au"},  {91, "Fase in"},
    // Faces.
    {92, "Flach"},     {93, "Plan"},      {94, "Erhöhung"}, {95, "Tasche"},
    {96, "Tas.Erh"},   {97, "Tas.Vert"},  {98, "Nuten"},
    // The blank, and turning.
    {105, "ROU"},
    {110, "Welle"},    {111, "Kopie"},    {112, "Fase"},    {113, "Schnitt"},
    {114, "Gewinde"},  {115, "Einstich"}, {116, "T.Boh"},   {117, "T.Gbo"},
};
// clang-format on

}  // namespace

TextTable LoadAddinTexts(Loader& loader, const CommonSettings& settings,
                         const Description& description) {
  TextTable texts;
  // The range ends where the description says, which is slot 48 on the 640M. Texts with a higher
  // slot, such as kTransitions with 50, are not asked for there and have just their German
  // default.
  texts.LoadLanguageTexts(loader, settings, {1, description.texts.last_dialog_slot, 1101});
  // The names need a range of their own, as they start at 71, well after the last dialog text. The
  // 640M ends it at 98, the slot of its last unit.
  texts.LoadLanguageTexts(loader, settings, {71, description.texts.last_name_slot, 1311});

  const std::string_view extension = description.files.macro_extension;
  // Both places take the extension: ".mba" gives "Mazatrol Bausteine (*.mba)|*.mba|". The bar
  // parts the caption that the user reads from the pattern that selects the files.
  const std::string filter = Substitute("Mazatrol Bausteine (*%s)|*%s|", {extension, extension});
  // The filter is added on its own because its text depends on the control's extension and its
  // slot on the description. The 640M has it in slot 35, which kGermanTexts leaves out.
  texts.AddDefaults({{{description.texts.filter_slot, filter}}});
  texts.AddDefaults(kGermanTexts);
  texts.AddDefaults(kGermanMacroNames);
  return texts;
}

}  // namespace qvr::mastercam
