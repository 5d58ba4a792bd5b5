#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

namespace tessaly {

/// Looks ahead for taps that keep a ball alive. A `World` is the bot's idea of the game:
///
///     struct State;
///     bool advance(State& state, bool tap, int tick) const;  // false if the ball dies
///     bool favoursTap(const State& state, int tick) const;   // the move to try first
///     std::int64_t key(const State& state) const;            // equal for states that play alike
///     float margin;                                          // how far to stay from danger; set by the planner
template <class World>
class TapPlanner {
 public:
  using State = typename World::State;

  explicit TapPlanner(int horizon) : horizon_(horizon) {}

  /// Whether to tap now. The last plan is kept for as long as it still works.
  bool decide(World& world, const State& now) {
    world.margin = margin_;
    if (std::ssize(plan_) < horizon_ * 7 / 8 || !works(world, now)) replan(world, now);
    if (plan_.empty()) return false;
    const bool tap = plan_.front();
    plan_.pop_front();
    return tap;
  }

 private:
  static constexpr std::size_t kPatience = 5'000;

  void replan(World& world, const State& now) {
    for (const float margin : {16.0f, 6.0f, 1.0f}) {
      world.margin = margin_ = margin;
      plan_.clear();
      tried_.clear();
      search(world, now);
      if (std::ssize(plan_) == horizon_) return;
    }
  }

  bool works(const World& world, State state) const {
    int tick = 0;
    return std::ranges::all_of(plan_, [&](bool tap) { return world.advance(state, tap, ++tick); });
  }

  /// Leaves the longest-lived line that it finds in `plan_`.
  bool search(const World& world, const State& state) {
    if (line_.size() > plan_.size()) plan_.assign(line_.begin(), line_.end());
    const int tick = static_cast<int>(line_.size()) + 1;
    if (tick > horizon_ || tried_.size() > kPatience) return true;
    const bool favoured = world.favoursTap(state, tick);
    for (const bool tap : {favoured, !favoured}) {
      State next = state;
      if (!world.advance(next, tap, tick) || !tried_.insert(world.key(next) * 256 + tick).second) continue;
      line_.push_back(tap);
      const bool done = search(world, next);
      line_.pop_back();
      if (done) return true;
    }
    return false;
  }

  int horizon_;
  float margin_ = 0;
  std::deque<bool> plan_;
  std::vector<bool> line_;
  std::unordered_set<std::int64_t> tried_;
};

}  // namespace tessaly
