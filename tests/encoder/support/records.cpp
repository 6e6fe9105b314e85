/*
 * Turns the short byte listings of the tests into bytes and compares them with what the encoder
 * writes. ExpectRecords runs the cases one by one with shared settings, and ExpectRecord encodes
 * each program into a file with a single section. Both sides of a comparison pass through List, so
 * a mismatch prints as offsets and hex values instead of raw bytes.
 */
#include "tests/encoder/support/records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "tests/support/fake_loader.h"
#include "tests/support/memory_file_system.h"

namespace qvr::testing {
namespace {

using encoder::Section;

// Offsets are decimal and bytes hexadecimal. "36:10 27" puts 0x10 at 36 and 0x27 at 37, because
// the loop moves the offset on after each word.
std::string Parse(std::string_view listing) {
  std::string bytes;
  std::istringstream words{std::string(listing)};
  size_t offset = 0;
  for (std::string word; words >> word; ++offset) {
    // A longer word has an offset in front; stoul stops at the colon, and the last two characters
    // are the byte.
    if (word.size() > 2) offset = std::stoul(word);
    bytes.resize(std::max(bytes.size(), offset + 1));
    bytes[offset] = static_cast<char>(std::stoi(std::string(Right(word, 2)), nullptr, 16));
  }
  return bytes;
}

std::string List(std::string_view bytes) {
  std::string listing;
  for (size_t i = 0; i < bytes.size(); ++i) {
    char entry[32];
    // Without the mask, a byte such as F4 would be sign-extended where char is signed and print as
    // FFFFFFF4.
    std::snprintf(entry, sizeof entry, "%d:%02X ", static_cast<int>(i), bytes[i] & 0xFF);
    if (bytes[i] != 0) listing += entry;
  }
  return listing;
}

// The encoder is taken by value because its sections are replaced below; the caller's description
// must stay intact for the next case.
void ExpectRecord(encoder::Encoder encoder, const encoder::Settings& settings,
                  const RecordCase& test) {
  SCOPED_TRACE(test.what);
  // A file of just one section shows that section without any arithmetic.
  std::string file;
  const auto encode = [&](Section::Content content) {
    encoder.format.sections = {{content}};
    const auto failure = EncodeProgram(encoder, settings, test.text, "", file);
    file.erase(0, encoder.format.header_size);
    return failure;
  };

  const std::optional<encoder::Failure> failure = encode(Section::kRecords);
  // An unexpected refusal also gets here, so that the failed check prints its reason.
  if (failure || test.record.starts_with("line ")) {
    ASSERT_TRUE(failure) << "was not refused";
    EXPECT_TRUE(failure->reason.starts_with(test.record)) << failure->reason;
    return;
  }
  // Earlier lines of a case just set the scene; the last record is the one compared.
  ExpectBytes(Right(file, encoder.format.record_size), encoder.format.record_size, test.record);
  if (test.tool_list) {
    encode(Section::kToolList);
    EXPECT_EQ(List(file), List(Parse(*test.tool_list))) << "in the tool list";
  }
}

}  // namespace

void ExpectBytes(std::string_view bytes, size_t size, std::string_view expected) {
  // List leaves out zero bytes, so missing or surplus zeros at the end would go unnoticed without
  // this check.
  EXPECT_EQ(bytes.size(), size);
  EXPECT_EQ(List(bytes), List(Parse(expected)));
}

encoder::Settings SettingsOf(const encoder::Encoder& encoder, std::string_view configuration) {
  MemoryFileSystem files;
  FakeLoader loader;
  files.Put("C:\\QVR\\QVR.cfg", configuration);
  return LoadSettings(encoder, files, loader);
}

void ExpectRecords(const encoder::Encoder& encoder, const std::vector<RecordCase>& cases,
                   const encoder::Settings& settings) {
  for (const RecordCase& test : cases) ExpectRecord(encoder, settings, test);
}

void ExpectRecords(const encoder::Encoder& encoder, const std::vector<RecordCase>& cases) {
  ExpectRecords(encoder, cases, SettingsOf(encoder));
}

}  // namespace qvr::testing
