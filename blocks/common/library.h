// A block library: the templates of one control, and how a caller asks for one. The answer is a
// work file, which the caller reads and puts into its program.
#pragma once

#include "blocks/common/block_template.h"
#include "blocks/common/chooser.h"
#include "ui/platform.h"

namespace qvr::blocks {

// The block type that leaves the choice to the user.
inline constexpr int kAskTheUser = 0;

// A template that a caller can ask for by number.
struct BlockType {
  int number;
  std::string_view unit_code;
  Audience audience = kEveryone;
};

struct BlockLibrary {
  // Throws when there is none with this line code.
  const BlockTemplate& Template(std::string_view unit_code) const;

  // Each takes the place of the template with its line code, if there is one.
  void Put(const std::vector<BlockTemplate>& new_templates);

  std::string_view file_name;  // in C:\QVR\TMP
  int language_slots = 0;
  std::optional<int> keyword_id_base;  // only where the templates follow the user's language
  std::vector<BlockType> types;
  Chooser chooser;
  std::vector<BlockTemplate> templates;
};

// The library's texts in the language that QVR.cfg names.
Texts LoadLanguageTexts(const BlockLibrary& library, FileSystem& files, Loader& loader);

// Replaces the library's work file by the template of this type, or by the one that the user
// chooses. True only when this call has written the file.
[[nodiscard]] bool WriteBlockTemplate(Platform platform, const BlockLibrary& library,
                                      const Texts& texts, Caller caller, int block_type);

}  // namespace qvr::blocks
