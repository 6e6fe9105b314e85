// Each encoder's export beside a bare write, flush and rename of the bytes that it writes, and the
// encoding alone for each line. Encoding should cost little beside the file system, for short
// programs as for long ones.

#include <cstdio>

#include "tests/encoder/all/encoders.h"
#include "tests/support/installation.h"
#include "tests/support/timing.h"

namespace qvr::testing {
namespace {

constexpr int kRuns = 101;

struct Length {
  size_t lines;
  double bound;  // of the ratio
};

constexpr Length kLengths[] = {{100, 1.2}, {400, 1.4}};
constexpr size_t kLongest = 400;
constexpr double kMicrosecondsALine = 1;

// Prints the medians and returns their ratio, or 0 if a call failed.
double ExportBesideWrite(const EncoderDll& dll, Library& library, Installation& installation,
                         size_t lines) {
  const encoder::Encoder encoder = dll.describe();
  const std::string program = FullProgram(encoder, lines);
  const std::string path = Join({"C:\\QVR\\A.", encoder.format.extension});

  std::vector<double> exports, writes;
  bool failed = false;
  for (int run = 0; run < kRuns && !failed; ++run) {
    exports.push_back(Milliseconds([&] {
      failed |= library.Call(dll.export_name, {program, "A", path}) != Error::kNone;
    }));
    const std::string bytes = installation.files.Read(path).value_or("");
    writes.push_back(
        Milliseconds([&] { failed |= installation.files.Replace(path, bytes) != Error::kNone; }));
  }
  if (failed) return 0;
  std::printf(" %22.2f %9.2f", Median(exports), Median(writes));
  return Median(exports) / Median(writes);
}

// The same code as in the DLL, built alike, without the export and the file.
double MicrosecondsALine(const EncoderDll& dll, Installation& installation) {
  const encoder::Encoder encoder = dll.describe();
  const encoder::Settings settings = LoadSettings(encoder, installation.files, installation.loader);
  const encoder::PreparedEncoder prepared(encoder, settings);
  const std::string program = FullProgram(encoder, kLongest);
  std::string file;
  std::vector<double> runs;
  for (int run = 0; run < kRuns; ++run) {
    runs.push_back(Milliseconds([&] { EncodeProgram(prepared, program, "A", file); }));
  }
  return 1000 * Median(runs) / kLongest;
}

int Run() {
  std::printf("%-16s", "Encoding");
  for (const Length& length : kLengths) {
    std::printf("  %3zu lines: export ms  write ms  ratio (at most %.1f)", length.lines,
                length.bound);
  }
  std::printf("  encoding alone: us a line (at most %.0f)\n", kMicrosecondsALine);
  int over = 0;
  const auto print = [&](double value, double bound) {
    std::printf(" %6.2f%-5s", value, value > bound ? " over" : "");
    over += value > bound;
  };
  for (const EncoderDll& dll : kEncoderDlls) {
    Installation installation;
    const auto library = installation.Load(dll.file);
    std::printf("%-16s", dll.file);
    for (const Length& length : kLengths) {
      const double ratio = ExportBesideWrite(dll, *library, installation, length.lines);
      if (ratio == 0) return 1;
      print(ratio, length.bound);
      std::printf("%8s", "");
    }
    std::printf("%16s", "");
    print(MicrosecondsALine(dll, installation), kMicrosecondsALine);
    std::puts("");
  }
  if (over > 0) std::printf("%d figures over their bounds\n", over);
  return 0;
}

}  // namespace
}  // namespace qvr::testing

int main() { return qvr::testing::Run(); }
