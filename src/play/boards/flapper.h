#pragma once

namespace tessaly {

/// The up and down of a ball that is kept in the air by taps: a rise that dies away, then an ever faster fall.
/// Speeds are multiplied as doubles and kept as floats.
class Flapper {
 public:
  struct Rules {
    float impulse;
    float fallStart;
    double riseEnd;  ///< The rise is over once it is no faster than this.
    double (*fallGrowth)(float fallSpeed);
  };
  static constexpr Rules kFlight{20, 1.5f, 1.4, [](float speed) {
                                   return speed <= 4 ? 1.16 : speed <= 8 ? 1.09 : 1.04;
                                 }};
  static constexpr Rules kLeap{35, 2, 1.6, [](float speed) { return speed <= 15 ? 1.11 : 1.05; }};

  explicit Flapper(const Rules& rules) : rules_(&rules) { flap(); }

  void flap() {
    riseSpeed_ = rules_->impulse;
    fallSpeed_ = rules_->fallStart;
  }
  /// Ends any rise.
  void fallAt(float speed) {
    riseSpeed_ = 0;
    fallSpeed_ = speed;
  }
  /// The way of one tick, upwards.
  float step() {
    if (riseSpeed_ > rules_->riseEnd) return riseSpeed_ = static_cast<float>(riseSpeed_ * 0.85);
    return -(fallSpeed_ = static_cast<float>(fallSpeed_ * rules_->fallGrowth(fallSpeed_)));
  }

 private:
  const Rules* rules_;
  float riseSpeed_ = 0;
  float fallSpeed_ = 0;
};

}  // namespace tessaly
