// The configuration file and the machine lists. Both are sections of "key|value" lines.
#pragma once

#include <string>
#include <vector>

#include "core/file_system.h"

namespace qvr {

struct CommonSettings {
  std::string lang = "DEU";  // "DEU" or "ENG"
  std::string spec = "MM";   // the unit of length, "MM" or "INCH"
};

// What C:\QVR\QVR.cfg does not set keeps its default.
CommonSettings ReadConfiguration(FileSystem& files);

struct Machine {
  std::string name;
  std::string directory;

  bool operator==(const Machine&) const = default;
};

using MachineList = std::vector<Machine>;

// The first hundred machines of the file, in its order.
MachineList ReadMachineList(FileSystem& files, const std::string& path);

}  // namespace qvr
