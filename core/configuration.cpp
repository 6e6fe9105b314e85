#include "core/configuration.h"

#include "core/paths.h"
#include "core/text.h"

namespace qvr {
namespace {

// Visits the lines of every section with this heading. A line without "|" has an empty key.
template <typename Visit>
void ForEachEntry(FileSystem& files, const std::string& path, std::string_view heading,
                  Visit visit) {
  const std::string file = files.Read(path).value_or("");
  bool in_section = false;
  for (const std::string_view line : SplitLines(file)) {
    if (line == heading || line == "[Ende]") {
      in_section = line == heading;
    } else if (in_section) {
      const size_t bar = line.find('|');
      if (bar == std::string_view::npos) {
        visit(std::string_view(), line);
      } else {
        visit(line.substr(0, bar), line.substr(bar + 1));
      }
    }
  }
}

}  // namespace

CommonSettings ReadConfiguration(FileSystem& files) {
  CommonSettings settings;
  ForEachEntry(files, QvrPath("QVR.cfg"), "[Common]", [&](auto key, auto value) {
    if (key == "Lang") settings.lang = value;
    if (key == "Spec") settings.spec = value;
  });
  return settings;
}

MachineList ReadMachineList(FileSystem& files, const std::string& path) {
  constexpr size_t kMaxMachines = 100;
  MachineList machines;
  ForEachEntry(files, path, "[Maschinen]", [&](auto name, auto directory) {
    if (machines.size() == kMaxMachines) return;
    machines.push_back({std::string(name), std::string(directory)});
  });
  return machines;
}

}  // namespace qvr
