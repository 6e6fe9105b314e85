// A template must come through its control's encoder, with none of its lines dropped or refused.

#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/640m/library.h"
#include "blocks/640t/library.h"
#include "blocks/m32/library.h"
#include "blocks/smart_m/library.h"
#include "encoder/640m/encoder.h"
#include "encoder/smart_m/encoder.h"
#include "encoder/t_plus_t2/encoder.h"
#include "tests/support/fake_loader.h"
#include "tests/support/memory_file_system.h"

namespace qvr::testing {
namespace {

// Pairs a control's encoder with the library whose templates it must accept. Libraries can serve
// twice: Smart M's also goes through the Matrix M encoder.
struct Control {
  const char* name;
  blocks::BlockLibrary (*library)();
  encoder::Encoder (*encoder)();
};

// clang-format off
constexpr Control kControls[] = {
    {"Smart M",  blocks::SmartMLibrary, encoder::smart_m::Describe},
    {"Matrix M", blocks::SmartMLibrary, encoder::smart_m::DescribeMatrixM},
    {"640M",     blocks::M640Library,   encoder::m640::Describe},
    {"M Plus",   blocks::M32Library,    encoder::m640::DescribeMPlus},
    {"T Plus",   blocks::T640Library,   encoder::t_plus::Describe},
};
// clang-format on

// The low byte of each data line's type, with which its record begins.
std::vector<int> TypesOfLines(std::string_view block) {
  std::vector<int> types;
  for (const std::string_view line : SplitBlock(block)) {
    // Header lines hold only titles and get no record, so they are left out of the expected list.
    if (LineCodeOf(line) != kHeaderCode) types.push_back(UnitTypeOf(LineCodeOf(line)));
  }
  return types;
}

std::vector<int> TypesOfRecords(std::string_view file, const encoder::FileFormat& format) {
  std::vector<int> types;
  // Steps by whole records from the end of the header to the end of the file, so records must be
  // all that follows. A broken last record would add a type and show up in the comparison.
  for (size_t at = format.header_size; at < file.size(); at += format.record_size) {
    // Without the cast a byte from 0x80 up would turn negative where char is signed.
    types.push_back(static_cast<uint8_t>(file[at]));
  }
  return types;
}

TEST(TemplateEncoding, GivesOneRecordForEachDataLine) {
  for (const Control& control : kControls) {
    encoder::Encoder encoder = control.encoder();
    encoder.format.sections = {{encoder::Section::kRecords}};  // and nothing else in the file
    MemoryFileSystem files;
    FakeLoader loader;
    // Both the file system and the loader are new here, with nothing put into them.
    const encoder::Settings settings = LoadSettings(encoder, files, loader);

    const blocks::BlockLibrary library = control.library();
    for (const blocks::BlockTemplate& unit : library.templates) {
      SCOPED_TRACE(Join({control.name, " ", unit.code()}));
      const BlockText block = unit.Render();
      std::string file;
      const auto failure = EncodeProgram(encoder, settings, block, "TEMPLATE", file);
      // The reason is read only if the check fails, when there is a failure to read it from.
      EXPECT_FALSE(failure) << failure->reason;
      // Comparing the types in order finds a dropped, added or swapped line, which a mere count
      // could miss.
      EXPECT_EQ(TypesOfRecords(file, encoder.format), TypesOfLines(block));
    }
  }
}

}  // namespace
}  // namespace qvr::testing
