// A sound file as the game's mixer decodes it, and what can be measured of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tessaly {

class Recording {
 public:
  static constexpr int kRate = 44100;

  // Throws if the mixer cannot read the file.
  explicit Recording(const std::filesystem::path& file);
  // What the mixer put out.
  explicit Recording(std::vector<std::int16_t> played);

  // As the mixer plays them.
  const std::vector<std::int16_t>& played() const { return played_; }
  // With full scale at 1.
  const std::vector<float>& samples() const { return samples_; }
  double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
  double peak() const;
  double peakOfLast(double seconds) const;

  // When it first reaches a tenth of its peak, in seconds.
  double onset() const;
  // The level of 300 ms from `from` seconds, silence after the end included, in decibels below full scale.
  double level(double from = 0) const;
  // The amplitude of one frequency over the first third of a second.
  double strengthAt(double hertz) const;
  // How far the strongest frequency within a semitone of `hertz` lies from it.
  int centsFrom(double hertz) const;
  // 1 for the same wave at any level, near 0 for unrelated ones.
  double likenessTo(const Recording& other) const;

 private:
  std::vector<std::int16_t> played_;
  std::vector<float> samples_;
};

}  // namespace tessaly
