// The contours of the turning units and of the blank: one line for each element.

#include "encoder/640mt/tables.h"

namespace qvr::encoder::mt640 {
namespace {

constexpr int kCentreElement = 5;

// clang-format off
Layout Element() {
  const Conversion type = Codes({{"LIN", 1}, {"KGL", 2}, {"VEX", 3}, {"KAV", 4}, {"CTR", kCentreElement}});
  return LineNumber({1, 5}) + Layout{{"PTN", {8, 3}, type, Byte(6), Bit(4, 0x01)}};
}

// Lines that add Corners() must pass a width of 9, which ends EPT-Z at column 65 and leaves 66 for
// the corner's mark. `start_point` says what counts as a missing start; the end point has no such
// rule. A value of 12.5 is stored as 12500.
Layout Points(size_t end_z_width, Absence start_point) {
  return {
      // title  column             conversion    bytes         presence
      {"SPT-X", {27, 10},          Scaled(1000), Bytes(18, 4), Bit(4, 0x40), start_point},
      {"SPT-Z", {37, 10},          Scaled(1000), Bytes(22, 4), Bit(4, 0x80), start_point},
      {"EPT-X", {47, 10},          Scaled(1000), Bytes(26, 4), Bit(5, 0x01)},
      {"EPT-Z", {57, end_z_width}, Scaled(1000), Bytes(30, 4), Bit(5, 0x02)},
  };
}

// "R" before a corner rounds it; without a mark it is a chamfer.
Layout Corners() {
  // Each mark stands in the column just before its value and sets a bit in byte 2; the "$" is
  // looked for at the end corner alone.
  return {
      {"S-CNR", {17, 10}, Scaled(1000), Bytes(34, 4), Bit(5, 0x04), Mark(16, 'R', Bit(2, 0x08))},
      {"E-CNR", {67, 10}, Scaled(1000), Bytes(38, 4), Bit(5, 0x08), Mark(66, 'R', Bit(2, 0x10)),
                                                                    Mark(66, '$', Bit(2, 0x20))},
  };
}

Layout RadiusOrAngle(std::string_view title, Absence absence) {
  return {{title, {77, 9}, Scaled(1000), Bytes(42, 4), Bit(5, 0x10), absence}};
}

// ROU
Layout EncodeLine4000() {
  return Element() + Points(9, kBlankIsAbsent) +
         When(!ByteIn(6, {kCentreElement}), RadiusOrAngle("RADIUS", kBlankIsAbsent));
}

// WEL and KOP
Layout EncodeLine5000() {
  // A centre element skips the roughness as well as the radius. Element() comes first because it
  // writes the byte that is tested.
  return Element() + Points(9, kStarIsAbsent) + Corners() +
         When(!ByteIn(6, {kCentreElement}), RadiusOrAngle("R/th", kStarIsAbsent) + Roughness());
}

// FAS
Layout EncodeLine5100() {
  // Without Element() no type is written to byte 6, so nothing later in this line may test it.
  return LineNumber({1, 5}) + Points(9, kStarIsAbsent) + Corners().Only({"E-CNR"}) + Roughness();
}

// SCH
Layout EncodeLine5200() { return LineNumber({1, 5}) + Points(10, kStarIsAbsent) + Roughness(); }

// GEW
Layout EncodeLine5300() { return LineNumber({1, 5}) + Points(10, kStarIsAbsent); }

// EST
Layout EncodeLine5400() {
  return LineNumber({1, 5}) + Points(9, kStarIsAbsent) + Corners() +
         RadiusOrAngle("WINKL", kStarIsAbsent) + Roughness();
}

// T-BOH and T-GBO
Layout EncodeLine5500() {
  // The two Z values keep the bytes and bits they have in the other contour lines.
  return LineNumber({1, 5}) + Points(10, kBlankIsAbsent).Only({"SPT-Z", "EPT-Z"});
}
// clang-format on

}  // namespace

// clang-format off
Layout Roughness(std::string_view title, size_t start, Absence absence) {
  // A "v" in the column before `start` makes the value a grade, one digit in byte 46. Otherwise it
  // is a feed in thousandths in bytes 46 to 49, 0.2 as 200, and bit 0x80 of byte 2 tells the two
  // apart.
  const Column column = {start, 10};
  const Condition grade = UntrimmedTextIn({start - 1, 1}, {"v"});
  const auto feed = [](Cell& cell) {
    cell.StoreNumber(cell.text, 1000);
    cell.line.record.Set(Bit(2, 0x80));
  };
  return {
      {title, {start, 1}, Whole(), Byte(46),     Bit(5, 0x20), absence, grade, GivenBy(column)},
      {title, column,     feed,    Bytes(46, 4), Bit(5, 0x20), absence, !grade},
  };
}
// clang-format on

LineEncoders ContourSequences() {
  return {
      {"4000", EncodeLine4000()}, {"5000", EncodeLine5000()}, {"5100", EncodeLine5100()},
      {"5200", EncodeLine5200()}, {"5300", EncodeLine5300()}, {"5400", EncodeLine5400()},
      {"5500", EncodeLine5500()},
  };
}

}  // namespace qvr::encoder::mt640
