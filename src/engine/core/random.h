#pragma once

#include <cstdint>
#include <iterator>

namespace tessaly {

/// A 31-bit generator that gives the same draws on every machine. Neighbouring seeds give unrelated draws.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  void reseed(std::uint64_t seed) { state_ = seed; }

  /// 0 to 2^31 - 1. The mixing is SplitMix64.
  int next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return static_cast<int>((z ^ (z >> 31)) >> 33);
  }

  /// `lo` to `hi` - 1, never `hi`.
  int getRandomNumber(int lo, int hi) { return lo + static_cast<int>((std::int64_t{hi} - lo) * next() / kRange); }

  /// -1 to 1.
  float spread() { return static_cast<float>(2.0 * next() / kRange - 1); }

  template <class Items>
  const auto& pick(const Items& items) {
    return std::begin(items)[getRandomNumber(0, static_cast<int>(std::size(items)))];
  }

 private:
  static constexpr std::int64_t kRange = std::int64_t{1} << 31;

  std::uint64_t state_;
};

}  // namespace tessaly
