// Expected bytes, written as a reader would look them up: "0:30 4:07 18:58 1B 00 00" is 0x30 at
// offset 0, 0x07 at offset 4 and four bytes from offset 18. Every byte that is not named is 0.
#pragma once

#include <string>
#include <vector>

#include "encoder/common/encoder.h"
#include "tests/support/lines.h"

namespace qvr::testing {

// Fails the test unless `bytes` has this size and these contents.
void ExpectBytes(std::string_view bytes, size_t size, std::string_view expected);

// The settings of an installation with this QVR.cfg and no language library.
encoder::Settings SettingsOf(const encoder::Encoder& encoder, std::string_view configuration = "");

struct RecordCase {
  const char* what;
  std::string text;         // one line, or some; the last record is compared
  std::string_view record;  // or the start of the reason for a refusal: "line 1: AVS"
  std::optional<std::string_view> tool_list;  // all of it, to its last byte that is not 0
};

void ExpectRecords(const encoder::Encoder& encoder, const std::vector<RecordCase>& cases,
                   const encoder::Settings& settings);
void ExpectRecords(const encoder::Encoder& encoder, const std::vector<RecordCase>& cases);

}  // namespace qvr::testing
