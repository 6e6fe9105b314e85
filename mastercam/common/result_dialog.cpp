/*
 * Merges the current block with the picked geometry, lists the result and saves it as a macro if
 * the user wants it. The constructor does all the merging, so a caller has to look at
 * library_missing() before it shows the dialog. The rows do not change after that: OnOpen lists
 * them, and SaveMacro writes the same rows. The buttons leave their answer in the window's outcome
 * and in continue_flag_.
 */
#include "mastercam/common/result_dialog.h"

#include "mastercam/common/macro_manager.h"
#include "mastercam/common/merge.h"
#include "mastercam/common/row_list.h"

namespace qvr::mastercam {
namespace {

using ui::Kind;

enum : ui::ControlId {
  kSaveAndEnd = 19009,
  kSaveAndGoOn = 19010,
  kDiscardAndGoOn = 19011,
  kDiscardAndEnd = 19012,
  kManage = 19025,
};

// Always has rows unless a library is missing.
FetchedRows WithPickedGeometry(const Addin& addin, const Options& options, const Rows& block) {
  const Description& description = addin.description();
  const std::optional<std::string> result = addin.files().Read(FileNames::ResultFile());
  if (!result) {
    if (!addin.files().IsFile(FileNames::ResultFile())) addin.Tell(slot::kResultMissing);
    // Without a result file the block is still shown and can be saved, just as it was before the
    // pick.
    return {block};
  }

  const std::vector<Record> records = ReadGeometryResult(*result);
  Rows rows = MergeGeometryResult(description, addin.keywords(), options, block, records);
  // An index record with nothing after it brings no geometry that would need a turned table, so no
  // indexing unit is fetched for it.
  if (description.indexing_unit && records.size() > 1 && records[0].kind == Record::kIndex) {
    const FetchedRows unit = description.indexing_unit(addin, options.index_mode, records[0]);
    if (unit.library_missing) return unit;
    if (!unit.rows) {
      // Without its indexing unit, the geometry would be cut on the wrong side of the part.
      addin.TellOfFile(kCannotRead, addin.names().TemplateFile());
      return {block};
    }
    // The machine runs the rows from the top, so the unit that turns the table has to stand before
    // the geometry.
    rows.insert(rows.begin(), unit.rows->begin(), unit.rows->end());
  }
  return {rows};
}

}  // namespace

DLG_ErgLaden::DLG_ErgLaden(const Addin& addin, const Options& options) : addin_(addin) {
  const Rows block = RowsOf(SplitLines(addin.files().Read(addin.names().BlockFile()).value_or("")));
  // The type comes from the block as it was read, since an indexing unit may stand in front of the
  // merged rows.
  unit_type_ = addin.description().RememberedUnit(block);
  FetchedRows rows = WithPickedGeometry(addin, options, block);
  library_missing_ = rows.library_missing;
  rows_ = std::move(rows.rows).value_or(Rows());
}

ui::Description DLG_ErgLaden::Describe() const {
  ui::Description dialog = DescribeRowDialog(19001, addin_.Text(slot::kResultTitle));
  // clang-format off
  dialog.controls.insert(dialog.controls.end(), {
      {Kind::kButton, kSaveAndEnd,     { 60, 270, 65, 14}, addin_.Text(slot::kSaveAndEnd), ui::kDefault},
      {Kind::kButton, kSaveAndGoOn,    {140, 270, 65, 14}, addin_.Text(slot::kSaveAndGoOn)},
      {Kind::kButton, kDiscardAndGoOn, {220, 270, 65, 14}, addin_.Text(slot::kDiscardAndGoOn)},
      {Kind::kButton, kDiscardAndEnd,  {300, 270, 65, 14}, addin_.Text(slot::kDiscardAndEnd)},
      {Kind::kButton, kManage,         {500, 270, 65, 14}, addin_.Text(slot::kManage)},
  });
  // clang-format on
  return dialog;
}

void DLG_ErgLaden::OnOpen(ui::Window& window) { ShowRows(window, rows_); }

void DLG_ErgLaden::OnClick(ui::Window& window, ui::ControlId id) {
  if (id == kManage) {
    // After a missing library, the dialog ends as "Abbruch, Ende" does.
    if (!ManageMacros(addin_)) window.Close(ui::Outcome::kCancel);
    return;
  }
  if (id == kDiscardAndEnd) return window.Close(ui::Outcome::kCancel);
  // The picked geometry exists nowhere else, so the dialog stays until it is saved or discarded.
  if (id != kDiscardAndGoOn && !SaveMacro()) return;
  // Only "go on" buttons set the flag. kDiscardAndEnd has left above with kCancel, and the flag
  // keeps its false.
  continue_flag_ = id != kSaveAndEnd;
  window.Close(ui::Outcome::kOk);
}

bool DLG_ErgLaden::SaveMacro() const {
  std::optional<std::string> path =
      addin_.AskForMacro(ui::FileQuestion::kSave, GetDefaultMacroName());
  // Closing the file question saves nothing and returns false, which brings the user back to the
  // open dialog.
  if (!path) return false;
  const std::string_view extension = addin_.names().macro_extension;
  // On the 640M, a typed "TEIL" becomes "TEIL.mba", while "TEIL.mba" stays as it is.
  if (!path->ends_with(extension)) *path += extension;
  if (addin_.files().Replace(*path, MacroFileOf(rows_)) == Error::kNone) return true;
  addin_.TellOfFile(kCannotWrite, *path);
  return false;
}

std::string DLG_ErgLaden::GetDefaultMacroName() const {
  const Unit* unit = addin_.description().FindUnit(unit_type_);
  if (!unit || unit->first_name_slot == slot::kNone) {
    return Join({"QVR", addin_.names().macro_extension});
  }
  // The names of a unit's types lie side by side in the order of the types. On the 640M, types
  // 0x40 to 0x42 start at slot 83, so type 0x41 gives 83 + 0x41 - 0x40 = 84, "Linie Re".
  return addin_.Text(static_cast<Slot>(unit->first_name_slot + unit_type_ - unit->types.first));
}

}  // namespace qvr::mastercam
