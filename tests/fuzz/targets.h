// Everything that reads bytes from outside, as functions for a fuzzer to call. Beyond what the
// sanitizers find, each throws when a promise of its reader is broken; and any other exception
// thrown on the way, even one that is caught, is a failure too (see throw_count.h).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qvr::testing {

struct FuzzTarget {
  std::string_view name;
  void (*run)(std::string_view input);
  std::vector<std::string> (*seeds)();  // well-formed inputs to start from
};

std::span<const FuzzTarget> FuzzTargets();

}  // namespace qvr::testing
