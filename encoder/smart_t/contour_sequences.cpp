// The contours of the turning units and of the blank: one line for each element.

#include "encoder/smart_t/tables.h"

namespace qvr::encoder::smart_t {
namespace {

// clang-format off
Layout Points(size_t end_z_width = 9, Absence start_point = kStarIsAbsent) {
  return {
      // title  column             conversion     bytes         presence
      {"SPT-X", {27, 10},          Scaled(10000), Bytes(36, 4), Bit(4, 0x40), start_point},
      {"SPT-Z", {37, 10},          Scaled(10000), Bytes(40, 4), Bit(4, 0x80), start_point},
      {"EPT-X", {47, 10},          Scaled(10000), Bytes(44, 4), Bit(5, 0x01)},
      {"EPT-Z", {57, end_z_width}, Scaled(10000), Bytes(48, 4), Bit(5, 0x02)},
  };
}

// "R" before a corner rounds it; "C" or no mark makes it a chamfer.
Layout StartCorner() {
  return {{"S-CNR", {17, 10}, Scaled(10000), Bytes(52, 4), Bit(5, 0x04), Mark(16, 'R', Bit(9, 0x08))}};
}

Layout EndCorner(Bit if_dollar = Bit(9, 0x20)) {
  return {{"E-CNR", {67, 10}, Scaled(10000), Bytes(56, 4), Bit(5, 0x08), Mark(66, 'R', Bit(9, 0x10)),
                                                                         Mark(66, '$', if_dollar)}};
}

// Its last column is also the mark of the roughness, which alone does not make it present.
Layout RadiusOrAngle(std::string_view title) {
  return {{title, {77, 10}, Scaled(10000), Bytes(60, 4), Bit(5, 0x10), kStarIsAbsent, GivenBy({77, 9})}};
}

// After "v" a grade of roughness in one digit, else the finishing feed itself.
Layout Roughness() {
  const Condition grade = UntrimmedTextIn({86, 1}, {"v"});
  const auto feed = [](Cell& cell) {
    cell.StoreNumber(cell.text, 10000);
    cell.line.record.Set(Bit(9, 0x80));
  };
  return {
      {"RT", {87, 1},  Whole(), Byte(64),     Bit(5, 0x20), kStarIsAbsent, grade, GivenBy({87, 10})},
      {"RT", {87, 10}, feed,    Bytes(64, 4), Bit(5, 0x20), kStarIsAbsent, !grade},
  };
}

// WELLE and KOPIEREN. The line of an arc's centre tells on which sides the arc starts and ends.
Layout EncodeLineA800() {
  const Condition centre = ElementIn({kCentre});
  const Conversion side = Codes({{"OBEN", 1}, {"UNTEN", 2}, {"LINKS", 3}, {"RECHTS", 4}});
  return ShapeHead({8, 8}) + StartCorner() + Points() + EndCorner() +
         When(!centre, RadiusOrAngle("R/th") + Roughness()) + When(centre, {
      {"R/th", {77, 10}, side, Byte(13)},
      {"RT",   {87, 10}, side, Byte(14)},
  });
}

// FASE
Layout EncodeLineA900() { return LineNumber() + Points() + EndCorner() + Roughness(); }

// SCHNITT
Layout EncodeLineAA00() { return LineNumber() + Points() + Roughness(); }

// GEWINDE
Layout EncodeLineAB00() { return LineNumber() + Points(); }

// EINSTICH
Layout EncodeLineAC00() {
  return LineNumber() + StartCorner() + Points() + EndCorner(kNoBit) + RadiusOrAngle("WINKL") + Roughness();
}

// T.BOHREN
Layout EncodeLineAD00() { return LineNumber() + Points(9, kBlankIsAbsent).Only({"SPT-Z", "EPT-Z"}); }

// ROU
Layout EncodeLineB800() {
  return ShapeHead({8, 10}) + Points(10) +
         Layout{{"RADIUS", {77, 10}, Scaled(10000), Bytes(60, 4), Bit(5, 0x10), kStarIsAbsent}};
}
// clang-format on

}  // namespace

LineEncoders ContourSequences() {
  return {
      {"A800", EncodeLineA800()}, {"A900", EncodeLineA900()}, {"AA00", EncodeLineAA00()},
      {"AB00", EncodeLineAB00()}, {"AC00", EncodeLineAC00()}, {"AD00", EncodeLineAD00()},
      {"B800", EncodeLineB800()},
  };
}

}  // namespace qvr::encoder::smart_t
