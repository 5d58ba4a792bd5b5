#pragma once

#include <cstdint>
#include <iterator>
#include <random>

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

/// The 32-bit Mersenne Twister as the C++ standard defines it, so its draws are the same everywhere: the 10000th of
/// the default seed is 4123659995. For the draws that a game takes from it and not from `Random`.
class Twister {
 public:
  static constexpr std::uint32_t kDefaultSeed = std::mt19937::default_seed;

  explicit Twister(std::uint32_t seed = kDefaultSeed) : engine_(seed) {}

  void reseed(std::uint32_t seed) { engine_.seed(seed); }

  /// 0 to 2^32 - 1.
  std::uint32_t next() { return static_cast<std::uint32_t>(engine_()); }

  /// `lo` to `hi`, both included, each as likely; `lo` where `hi` is below it. Computed here rather than by the
  /// standard library's distributions, which differ from one library to the next.
  int between(int lo, int hi) {
    if (hi <= lo) return lo;
    const std::uint64_t range = static_cast<std::uint64_t>(std::int64_t{hi} - lo) + 1;
    // The draws above the last whole multiple of the range would favour its low end.
    const std::uint64_t limit = kOutputs - kOutputs % range;
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    return static_cast<int>(lo + static_cast<std::int64_t>(draw % range));
  }

 private:
  static constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;

  std::mt19937 engine_;
};

}  // namespace tessaly
