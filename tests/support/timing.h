/*
 * Times work on the steady clock, which never runs backwards, and reduces samples to a median.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace qvr::testing {

template <typename Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

inline double Median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  // Needs a sample at least; of 1, 2, 3, 4 it takes 3.
  return samples[samples.size() / 2];
}

}  // namespace qvr::testing
