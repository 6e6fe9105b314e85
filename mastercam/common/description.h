// All in which one control's add-in differs from another's. The rest of this folder reads it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/paths.h"
#include "mastercam/common/option_panel.h"
#include "mastercam/common/rows.h"
#include "mastercam/common/shape.h"

namespace qvr::mastercam {

class Addin;

struct FileNames {
  std::string_view control_folder;    // under C:\QVR; it holds the macros
  std::string_view macro_extension;   // with its point; also that of three work files
  std::string_view machine_list;      // a full path
  std::string_view target_extension;  // with its point
  std::string_view host_editor;       // in C:\QVR\Edit
  std::string_view host_editor_text;  // in C:\QVR\TMP

  std::string MacroFolder() const { return QvrPath(Join({control_folder, "\\"})); }
  std::string RequestFile() const { return WorkFilePath(Join({"Anfrage", macro_extension})); }
  std::string BlockFile() const { return WorkFilePath(Join({"chook", macro_extension})); }
  std::string TemplateFile() const { return WorkFilePath("BAU" + ToUpper(macro_extension)); }
  static std::string ResultFile() { return WorkFilePath("Ergebnis.dat"); }
};

struct Export {
  std::string library;  // a full path
  std::string name;
};

// A library that turns the finished program file into another form.
struct Converter {
  std::string_view caption;
  Export start;
  std::string_view control_name;
};

struct Libraries {
  Export blocks;
  Export editor;
  Export encoder;
  bool encoder_sets_last_error = true;  // QVR's own do
  std::vector<Converter> converters = {};
};

struct TextSlots {
  // How far the two ranges of the language library are read.
  int last_dialog_slot;
  int last_name_slot;
  int filter_slot;
  bool translates_folder_message = false;
  std::optional<int> keyword_id_base = {};  // for controls whose programs follow the language
};

// Resource ids of the arrows in the macro manager.
struct Bitmaps {
  int up;
  int down;
};

// The program head and the end block, which the join asks the block library for.
struct ProgramFrame {
  int head_type;
  int end_type;
  std::string_view end_unit_code;
  TypeSet ending_types;  // a row of these ends what is taken from either
};

// Unit rows that decide which geometry is requested, and where they hold their plane.
struct PlaneField {
  TypeSet types;
  Column column;
  bool upper_case = false;
};

struct Unit {
  enum Chains { kBlockPerChain, kOneBlock };

  TypeRange types;
  int first_name_slot;  // each further type has the next slot; slot::kNone for no name
  Shapes shapes;
  Chains chains = kBlockPerChain;
};

struct Description {
  FileNames files;
  Libraries libraries;
  TextSlots texts;
  Bitmaps bitmaps;
  ProgramFrame frame;

  std::shared_ptr<const OptionPanel> option_panel;

  // The block dialog lists a block up to its first row of these types.
  TypeSet shape_row_types;

  // The block's last row of each kind decides: on the request, and on the merge and the name.
  std::vector<PlaneField> requesting_rows;
  TypeSet merging_rows;

  std::vector<Unit> units;

  // Only for controls whose pickers can ask for a zero point, or report the view's angles.
  bool (*asks_for_zero_point)(FileSystem&) = nullptr;
  FetchedRows (*indexing_unit)(const Addin&, IndexMode, const Record& angles) = nullptr;

  // Null for a type that takes no geometry, or none in this plane.
  const Unit* FindUnit(int type) const;
  const Shape* FindShape(int type, std::string_view plane) const;

  // The type of the unit that geometry is merged into; 0 when the block has none.
  int RememberedUnit(const Rows& block) const;
};

}  // namespace qvr::mastercam
