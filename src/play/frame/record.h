#pragma once

#include <string>

namespace tessaly {

class Settings;

/// A mode's best result: where it is stored, as what, and which way is better.
class Record {
 public:
  /// The best time of a mode that has never been finished.
  static constexpr float kNoTime = 600;

  /// For a mode that keeps none.
  Record() = default;
  static Record highestScore(std::string key) { return {Kind::HighestInt, std::move(key)}; }
  static Record highestFloat(std::string key) { return {Kind::HighestFloat, std::move(key)}; }
  static Record lowestTime(std::string key) { return {Kind::LowestFloat, std::move(key)}; }

  /// A double holds either stored type exactly.
  double best(const Settings& settings) const;
  /// Stores `result` and returns true if it beats the best. Equalling it is not enough.
  bool submit(Settings& settings, double result) const;

 private:
  enum class Kind { None, HighestInt, HighestFloat, LowestFloat };

  Record(Kind kind, std::string key) : kind_(kind), key_(std::move(key)) {}

  Kind kind_ = Kind::None;
  std::string key_;
};

}  // namespace tessaly
