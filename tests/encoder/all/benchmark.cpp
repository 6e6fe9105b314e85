// Each encoder's export beside a bare write, flush and rename of the bytes that it writes.

#include <cstdio>

#include "tests/encoder/all/encoders.h"
#include "tests/support/installation.h"
#include "tests/support/timing.h"

int main() {
  using namespace qvr;
  using namespace qvr::testing;
  constexpr int kRuns = 101;
  std::puts("Encoding 400 lines   export ms   bare write ms   ratio (at most 2)");
  for (const EncoderDll& dll : kEncoderDlls) {
    Installation installation;
    const auto library = installation.Load(dll.file);
    const encoder::Encoder encoder = dll.describe();
    const std::string program = FullProgram(encoder, 400);
    const std::string path = Join({"C:\\QVR\\A.", encoder.format.extension});

    std::vector<double> exports, writes;
    bool failed = false;
    for (int run = 0; run < kRuns && !failed; ++run) {
      exports.push_back(Milliseconds([&] {
        failed |= library->Call(dll.export_name, {program, "A", path}) != Error::kNone;
      }));
      const std::string bytes = installation.files.Read(path).value_or("");
      writes.push_back(
          Milliseconds([&] { failed |= installation.files.Replace(path, bytes) != Error::kNone; }));
    }
    if (failed) return 1;
    std::printf("%-18s %11.2f %15.2f %7.2f\n", dll.file, Median(exports), Median(writes),
                Median(exports) / Median(writes));
  }
}
