// The tools that the dialogs offer: those of a machine's tool file, or a list of bare tool names.
#pragma once

#include "editor/common/block.h"
#include "editor/common/session.h"

namespace qvr::editor {

// One tool in a control's tool file.
class ToolDataRecord {
 public:
  static constexpr size_t kSize = 256;

  explicit ToolDataRecord(std::string_view bytes) : bytes_(bytes) {}

  // A little-endian number of up to four bytes.
  uint32_t Number(size_t offset, size_t size = 1) const;

  int Type() const { return static_cast<int>(Number(8)); }
  bool IsTap() const { return Type() >= 4 && Type() <= 8; }

  // The nominal diameter, such as "12." or "8.5", or a tap's thread designation.
  std::string Size() const;
  std::string_view SuffixLetter() const;

 private:
  std::string_view bytes_;
};

// An entry for each of the file's first 199 tools; nothing if it is missing, unreadable or damaged.
std::optional<NameList> ReadToolData(FileSystem& files, const std::string& path,
                                     const std::function<std::string(ToolDataRecord)>& entry_of);

// An entry of the tool list consists of pieces, each padded to ten characters.
std::string JoinToolEntry(std::initializer_list<std::string_view> pieces);
std::string_view ToolEntryPiece(std::string_view entry, size_t index);

struct DefaultTools {
  TypeRange units;
  List<Text> names;
};

// The names of the first row for this unit type.
NameList LoadDefaultTools(int unit_type, const Texts& texts, List<DefaultTools> table);

}  // namespace qvr::editor
