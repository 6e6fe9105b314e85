// Every encoder, for the tests and the benchmark that hold for them all.
#pragma once

#include "encoder/640m/encoder.h"
#include "encoder/640mt/encoder.h"
#include "encoder/smart_m/encoder.h"
#include "encoder/smart_t/encoder.h"
#include "encoder/t_plus_t2/encoder.h"

namespace qvr::testing {

struct EncoderDll {
  const char* file;
  const char* export_name;
  encoder::Encoder (*describe)();
  size_t layouts;
};

inline constexpr EncoderDll kEncoderDlls[] = {
    {"QVR_Txt_I64.dll", "Bin640MTStart", encoder::mt640::Describe, 77},
    {"QVR_Txt_TSM.dll", "BinSmartTStart", encoder::smart_t::Describe, 78},
    {"QVR_Txt_MSM.dll", "BinSmartMStart", encoder::smart_m::Describe, 51},
    {"QVR_Txt_MMA.dll", "BinMatrixMStart", encoder::smart_m::DescribeMatrixM, 51},
    {"QVR_Txt_M64.dll", "Bin640MStart", encoder::m640::Describe, 49},
    {"QVR_Txt_MP0.dll", "BinMplusStart", encoder::m640::DescribeMPlus, 49},
    {"QVR_Txt_TP0.dll", "BinTplusStart", encoder::t_plus::Describe, 45},
    {"QVR_Txt_T20.dll", "BinT2Start", encoder::t2::Describe, 27},
};

// The head, then the other types of line in turn, with a value in every field.
inline std::string FullProgram(const encoder::Encoder& encoder, size_t line_count) {
  std::string head;
  std::vector<std::string> others;
  for (const encoder::LineEncoder& type : encoder.lines) {
    std::string line = ComposeLine({});
    for (const encoder::Field& field : type.layout.fields) WriteField(line, field.column, "0.1");
    (type.line_code == encoder.head_code ? head : others.emplace_back()) =
        Join({line, type.line_code, "\n"});
  }
  for (size_t i = 1; i < line_count; ++i) head += others[i % others.size()];
  return head;
}

}  // namespace qvr::testing
