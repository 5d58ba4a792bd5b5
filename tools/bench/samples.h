/*
 * Times pieces of work and keeps the durations in ascending order, so that medians, percentiles
 * and the worst are read by position.
 */
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/time.h"

namespace tessaly {

template <class Work>
Seconds timeOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

/// Times of one kind. The figures are in milliseconds.
class Samples {
 public:
  void add(Seconds time) {
    // Inserting at the upper bound keeps the order that percentile() and worst() rely on.
    sorted_.insert(std::ranges::upper_bound(sorted_, time.count() * 1000), time.count() * 1000);
  }

  int size() const { return static_cast<int>(sorted_.size()); }
  double mean() const { return std::reduce(sorted_.begin(), sorted_.end()) / static_cast<double>(sorted_.size()); }
  // Rounds the position down, without interpolating: of 900 samples, the 99th percentile is at 899
  // * 99 / 100 = 890, with nine after it. Needs at least one sample.
  double percentile(std::size_t percent) const { return sorted_[(sorted_.size() - 1) * percent / 100]; }
  double median() const { return percentile(50); }
  double worst() const { return sorted_.back(); }

 private:
  std::vector<double> sorted_;
};

}  // namespace tessaly
