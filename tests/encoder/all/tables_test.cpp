// Walks every table for the slips that one makes in writing down numbers.

#include <gtest/gtest.h>

#include "encoder/common/conversions.h"
#include "tests/encoder/all/encoders.h"

namespace qvr::encoder {
namespace {

bool Exclude(const Field& a, const Field& b) {
  for (const Condition& first : a.conditions) {
    for (const Condition& second : b.conditions) {
      if (first.Excludes(second)) return true;
    }
  }
  return false;
}

bool Overlap(size_t a, size_t a_end, size_t b, size_t b_end) {
  return std::max(a, b) < std::min(a_end, b_end);
}

bool Covers(Bytes bytes, Bit bit) {
  return bit.mask != 0 && Overlap(bytes.first, bytes.end(), bit.byte, bit.byte + 1);
}

bool Collide(const Field& a, const Field& b) {
  return Overlap(a.column.start, a.column.end(), b.column.start, b.column.end()) ||
         Overlap(a.bytes.first, a.bytes.end(), b.bytes.first, b.bytes.end()) ||
         Covers(a.bytes, b.bit) || Covers(b.bytes, a.bit) ||
         (a.bit.byte == b.bit.byte && (a.bit.mask & b.bit.mask) != 0);
}

std::string Slips(const Layout& layout, size_t record_size) {
  std::string slips;
  const std::vector<Field>& fields = layout.fields;
  for (auto field = fields.begin(); field != fields.end(); ++field) {
    const auto note = [&](std::string_view slip) { slips += Join({field->title, slip, "; "}); };
    if (field->column.end() > kDisplayWidth) note(" ends after the line");
    if (field->bytes.end() > record_size || field->bit.byte >= record_size) note(" is outside");
    if ((field->bit.mask & (field->bit.mask - 1)) != 0) note(" has no single bit");
    for (auto earlier = fields.begin(); earlier != field && !field->overlays; ++earlier) {
      if (Collide(*earlier, *field) && !Exclude(*earlier, *field))
        note(Join({" on ", earlier->title}));
    }
  }
  return slips;
}

TEST(Tables, HaveNoSlips) {
  for (const testing::EncoderDll& dll : testing::kEncoderDlls) {
    const Encoder encoder = dll.describe();
    EXPECT_EQ(encoder.lines.size(), dll.layouts) << dll.file;
    for (auto line = encoder.lines.begin(); line != encoder.lines.end(); ++line) {
      SCOPED_TRACE(Join({dll.file, " ", line->line_code}));
      EXPECT_EQ(Slips(line->layout, encoder.format.record_size), "");
      for (auto earlier = encoder.lines.begin(); earlier != line; ++earlier) {
        EXPECT_TRUE(earlier->line_code != line->line_code || earlier->condition) << "stands twice";
      }
    }
  }
}

TEST(Tables, SlipsAreFound) {
  const Layout layout = {
      {"a", {0, 10}, Whole(), Bytes(8, 4), Bit(4, 0x01), ByteIn(6, {1, 2})},
      {"b", {0, 10}, Whole(), Bytes(8, 4), Bit(4, 0x01), !ByteIn(6, {1, 2})},
      {"c", {10, 10}, Whole(), Byte(11), Bit(4, 0x02), ByteIn(6, {2})},
      {"d", {125, 10}, Whole(), Bytes(48, 4), Bit(4, 0x02)},
  };
  EXPECT_EQ(Slips(layout, 50), "c on a; d ends after the line; d is outside; d on c; ");
}

}  // namespace
}  // namespace qvr::encoder
