#include "mastercam/common/block_dialog.h"

#include "mastercam/common/macro_manager.h"
#include "mastercam/common/request.h"
#include "mastercam/common/row_list.h"

namespace qvr::mastercam {
namespace {

using ui::Kind;

enum : ui::ControlId { kNewCycle = 19005, kLoadCycle = 19006, kEdit = 19010, kManage = 19025 };

}  // namespace

ui::Description DLG_BauLaden::Describe() const {
  ui::Description dialog = DescribeRowDialog(19000, addin_.Text(slot::kBlockTitle));
  for (ui::Control& option : panel().Controls(addin_)) dialog.controls.push_back(std::move(option));
  // clang-format off
  dialog.controls.insert(dialog.controls.end(), {
      {Kind::kButton, kNewCycle,   {  7, 270, 65, 14}, addin_.Text(slot::kNewCycle)},
      {Kind::kButton, kLoadCycle,  { 87, 270, 65, 14}, addin_.Text(slot::kLoadCycle)},
      {Kind::kButton, kEdit,       {167, 270, 65, 14}, addin_.Text(slot::kEdit), ui::kDisabled},
      {Kind::kButton, ui::kOk,     {300, 270, 65, 14}, "OK"},
      {Kind::kButton, ui::kCancel, {380, 270, 65, 14}, "Cancel"},
      {Kind::kButton, kManage,     {500, 270, 65, 14}, addin_.Text(slot::kManage)},
  });
  // clang-format on
  return dialog;
}

void DLG_BauLaden::OnOpen(ui::Window& window) { panel().OnOpen(window); }

void DLG_BauLaden::OnClick(ui::Window& window, ui::ControlId id) {
  switch (id) {
    case kNewCycle:
      return NewCycle(window);
    case kLoadCycle:
      return LoadCycle(window);
    case kEdit:
      return Edit(window);
    case kManage:
      if (!ManageMacros(addin_)) EndAtMissingLibrary(window);
      return;
    default:
      return panel().OnClick(window, id);
  }
}

void DLG_BauLaden::OnOk(ui::Window& window) {
  if (rows_.empty()) return addin_.Tell(slot::kBlockIsEmpty);

  options_ = panel().Read(window);
  int unit_type = 0;
  for (const std::string& row : rows_) {
    for (const PlaneField& field : addin_.description().requesting_rows) {
      if (!HasTypeIn(row, field.types)) continue;
      unit_type = UnitTypeOfRow(row);
      const std::string_view plane = ReadField(row, field.column);
      options_.request_plane = field.upper_case ? ToUpper(plane) : plane;
    }
  }
  if (!WriteRequest(unit_type)) return addin_.Tell(slot::kRequestNotWritten);
  window.Close(ui::Outcome::kOk);
}

void DLG_BauLaden::NewCycle(ui::Window& window) {
  const FetchedRows chosen = addin_.CallBauVavaChooser();
  if (chosen.library_missing) return EndAtMissingLibrary(window);
  if (chosen.rows) TakeIn(window, *chosen.rows, BlockSource::kTemplate);
}

void DLG_BauLaden::LoadCycle(ui::Window& window) {
  const std::optional<std::string> path = addin_.AskForMacro(ui::FileQuestion::kOpen, "");
  const std::optional<std::string> file = path ? addin_.files().Read(*path) : std::nullopt;
  if (!file) return;
  const std::optional<Rows> macro = ReadMacro(*file);
  if (!macro) return addin_.Tell(slot::kWrongFormat);
  TakeIn(window, *macro, BlockSource::kMacro);
}

void DLG_BauLaden::Edit(ui::Window& window) {
  const std::optional<BlockText> edited = addin_.CallEditVava(BlockTextOf(rows_));
  if (!edited) return EndAtMissingLibrary(window);
  rows_ = RowsOf(SplitBlock(*edited));
  ShowRows(window, rows_);
}

// As on Cancel, which ends the main loop as well.
void DLG_BauLaden::EndAtMissingLibrary(ui::Window& window) { window.Close(ui::Outcome::kCancel); }

// Lists the block without its shape rows, which the pick is to make anew.
void DLG_BauLaden::TakeIn(ui::Window& window, const Rows& block, BlockSource source) {
  rows_.clear();
  for (const std::string& row : block) {
    const bool opens_macro = source == BlockSource::kMacro && rows_.empty();
    if (!opens_macro) {
      if (HasTypeIn(row, addin_.description().shape_row_types)) break;
      panel().OnRow(window, row, source);
    }
    rows_.push_back(row);
  }
  ShowRows(window, rows_);
  window.Enable(kEdit, rows_.size() > 1);
}

bool DLG_BauLaden::WriteRequest(int unit_type) const {
  const Shape* shape = addin_.description().FindShape(unit_type, options_.request_plane);
  return WriteRequestFile(addin_, shape ? shape->request.keyword : "") &&
         addin_.files().Replace(addin_.names().BlockFile(), WithCrLf(BlockTextOf(rows_))) ==
             Error::kNone;
}

}  // namespace qvr::mastercam
