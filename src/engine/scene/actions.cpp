/*
 * Builds the actions that change a node over time. Most are a Tween around a function that reads
 * the node at the start and returns another that shows a share of the change; Sequence and
 * Together combine actions into larger ones. An action must be started before it is advanced, and
 * starting it again runs it afresh. Advancing returns nothing while it still runs, and otherwise
 * the time it did not need, which the next step of a sequence uses up.
 */
#include "engine/scene/actions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/node.h"

namespace tessaly {
namespace {

/// An action of a fixed duration. `begin` looks at the node and returns the function that shows a share of the change.
template <class Begin>
class Tween final : public Action {
 public:
  Tween(Seconds duration, Ease ease, Begin begin)
      : duration_(fineTime(duration)), ease_(ease), begin_(std::move(begin)) {}

  void start(Node& node) override {
    elapsed_ = {};
    // Looks at the node now, not when the action was built, so a relative change counts from where
    // earlier steps left it. The new function also forgets what the last run had done.
    show_.emplace(begin_(node));
  }

  std::optional<FineTime> advance(Performance& performance, FineTime time) override {
    elapsed_ += time;
    // A duration of zero skips this branch, so it is never divided by. The end is shown as exactly
    // 1, past the easing, because mover and blink test for that value.
    if (elapsed_ < duration_) {
      (*show_)(performance.node, ease_(Seconds(elapsed_) / duration_));
      return std::nullopt;
    }
    (*show_)(performance.node, 1.0);
    // With a duration of 1 s, 0.9 s gone and 0.3 s more, 0.2 s is left over.
    return elapsed_ - duration_;
  }

 private:
  FineTime duration_;
  FineTime elapsed_{};
  Ease ease_;
  Begin begin_;
  // Empty until the first start, and advance reads it unchecked.
  std::optional<std::invoke_result_t<Begin, Node&>> show_;
};

template <class Begin>
ActionPtr tween(Seconds duration, Ease ease, Begin begin) {
  return std::make_unique<Tween<Begin>>(duration, ease, std::move(begin));
}

// The effect runs at the first advance, not at the start, and passes on all the time it was given.
template <class Effect>
ActionPtr instant(Effect effect) {
  return tween(0s, {}, [effect](Node&) { return [effect](Node& node, double) { effect(node); }; });
}

// At a share of 1 std::lerp gives exactly `to`, so colours and opacities, whose fractions are cut
// off, still end on their targets.
float mix(float from, float to, double share) { return std::lerp(from, to, static_cast<float>(share)); }

/// On its way a move keeps to a grid of 1/256 unit. Such steps add up without rounding, even in a float that a mode
/// has read and written back, so a row that has made any number of overlapping moves rests exactly where it should.
auto mover(double dx, double dy) {
  // Keeps what it has moved so far and shifts the node by the difference only, so moves that
  // overlap add up. For 10 units, a share of 0.333 gives 852/256 = 3.328125, and the last shift is
  // the remaining 6.671875.
  return [dx, dy, doneX = 0.0, doneY = 0.0](Node& node, double share) mutable {
    const auto along = [share](double whole) { return share == 1 ? whole : std::round(whole * share * 256) / 256; };
    const double x = along(dx);
    const double y = along(dy);
    node.shiftExactly(x - std::exchange(doneX, x), y - std::exchange(doneY, y));
  };
}

// Sets the scale outright, as turner and tinter set theirs: of two that overlap, the one that runs
// later in a tick wins.
auto scaler(Scale from, Scale to) {
  return [=](Node& node, double share) { node.setScale({mix(from.x, to.x, share), mix(from.y, to.y, share)}); };
}

auto turner(float from, float by) {
  return [=](Node& node, double share) { node.setRotation(mix(from, from + by, share)); };
}

auto tinter(Rgb from, Rgb to) {
  return [=](Node& node, double share) {
    const auto channel = [share](std::uint8_t start, std::uint8_t end) {
      return static_cast<std::uint8_t>(mix(start, end, share));
    };
    node.setColor({channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)});
  };
}

/// Runs its steps in turn, `rounds` times over, or for ever if that is not given.
class Sequence final : public Action {
 public:
  Sequence(std::vector<ActionPtr> steps, std::optional<int> rounds) : steps_(std::move(steps)), rounds_(rounds) {}

  void start(Node& node) override {
    current_ = 0;
    round_ = 0;
    // Only the first step starts here; each later one starts when its turn comes.
    if (!isOver()) steps_.front()->start(node);
  }

  std::optional<FineTime> advance(Performance& performance, FineTime time) override {
    // If two rounds running end with the same time left, the second took none. An endless call
    // therefore runs twice in one advance and then waits for the next.
    std::optional<FineTime> leftAtLastRound;
    while (!isOver() && !performance.stopped) {
      // Steps of 1 s and 2 s advanced by 1.5 s: the first ends and leaves 0.5 s, which the second
      // gets in the same pass.
      const std::optional<FineTime> left = steps_[current_]->advance(performance, time);
      if (!left) return std::nullopt;
      time = *left;
      if (++current_ == steps_.size()) {
        current_ = 0;
        // Endless rounds are not counted, so the counter cannot overflow.
        if (rounds_) ++round_;
      }
      // Must come before the start below, which would otherwise start the first step once more
      // after the last round.
      if (isOver()) break;
      steps_[current_]->start(performance.node);
      // An endless round that takes no time must not hold up the tick.
      if (!rounds_ && current_ == 0 && std::exchange(leftAtLastRound, time) == time) return std::nullopt;
    }
    return time;
  }

 private:
  // Without steps, or with zero rounds or fewer, it is over at once and hands back all its time.
  bool isOver() const { return steps_.empty() || (rounds_ && round_ >= *rounds_); }

  std::vector<ActionPtr> steps_;
  std::optional<int> rounds_;
  std::size_t current_ = 0;
  int round_ = 0;
};

// Runs its parts side by side, each given the same time, and is over when the last of them is.
class Together final : public Action {
 public:
  explicit Together(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

  void start(Node& node) override {
    running_.clear();
    for (const ActionPtr& part : parts_) {
      part->start(node);
      running_.push_back(part.get());
    }
  }

  std::optional<FineTime> advance(Performance& performance, FineTime time) override {
    // The part that ends last leaves the least: parts of 1 s and 2 s advanced by 3 s leave 2 s and
    // 1 s, so 1 s is passed on.
    FineTime leastLeft = time;
    std::erase_if(running_, [&](Action* part) {
      // Once the performance is stopped, the parts still to come in this pass count as over
      // without being advanced.
      const std::optional<FineTime> left = performance.stopped ? time : part->advance(performance, time);
      if (left) leastLeft = std::min(leastLeft, *left);
      return left.has_value();
    });
    return running_.empty() ? std::optional(leastLeft) : std::nullopt;
  }

 private:
  std::vector<ActionPtr> parts_;
  // Points into `parts_`, which owns the actions and keeps those that are over for another start.
  std::vector<Action*> running_;
};

}  // namespace

// Halfway through, SineIn has reached about 0.29 and SineOut about 0.71.
double Ease::operator()(double t) const {
  switch (curve) {
    case Curve::SineIn: return 1 - std::cos(t * std::numbers::pi / 2);
    case Curve::SineOut: return std::sin(t * std::numbers::pi / 2);
    case Curve::Power: break;
  }
  return power == 1 ? t : std::pow(t, power);
}

ActionPtr moveBy(Seconds duration, Vec2 offset, Ease ease) {
  return tween(duration, ease, [offset](Node&) { return mover(offset.x, offset.y); });
}

// The way is measured once, at the start. Another move that overlaps adds to it, so the node then
// rests beside the target by that much.
ActionPtr moveTo(Seconds duration, Vec2 target, Ease ease) {
  return tween(duration, ease,
               [target](Node& node) { return mover(double{target.x} - node.x(), double{target.y} - node.y()); });
}

ActionPtr scaleTo(Seconds duration, Scale target, Ease ease) {
  return tween(duration, ease, [target](Node& node) { return scaler(node.scale(), target); });
}

ActionPtr scaleBy(Seconds duration, Scale factor, Ease ease) {
  return tween(duration, ease, [factor](Node& node) {
    const Scale from = node.scale();
    return scaler(from, {from.x * factor.x, from.y * factor.y});
  });
}

ActionPtr rotateBy(Seconds duration, float degrees, Ease ease) {
  return tween(duration, ease, [degrees](Node& node) { return turner(node.rotation(), degrees); });
}

ActionPtr rotateTo(Seconds duration, float degrees, Ease ease) {
  return tween(duration, ease, [degrees](Node& node) {
    // Whole turns are dropped first, then the shorter way is taken: from 350 to 10 degrees it
    // turns by 20 and ends at 370, not back by 340.
    const float from = std::fmod(node.rotation(), 360.0f);
    return turner(from, std::remainder(degrees - from, 360.0f));
  });
}

ActionPtr fadeTo(Seconds duration, std::uint8_t opacity, Ease ease) {
  return tween(duration, ease, [opacity](Node& start) {
    return [from = start.opacity(), opacity](Node& node, double share) {
      node.setOpacity(static_cast<std::uint8_t>(mix(from, opacity, share)));
    };
  });
}

ActionPtr tintTo(Seconds duration, Rgb color, Ease ease) {
  return tween(duration, ease, [color](Node& node) { return tinter(node.color(), color); });
}

ActionPtr tintBy(Seconds duration, int red, int green, int blue, Ease ease) {
  return tween(duration, ease, [=](Node& node) {
    const auto add = [](std::uint8_t channel, int change) {
      // Added as int and clamped before the cast, so 200 + 100 ends at 255 and does not wrap
      // round.
      return static_cast<std::uint8_t>(std::clamp(channel + change, 0, 255));
    };
    const Rgb from = node.color();
    return tinter(from, {add(from.r, red), add(from.g, green), add(from.b, blue)});
  });
}

ActionPtr blink(Seconds duration, int times) {
  return tween(duration, {}, [times](Node& start) {
    return [found = start.isVisible(), times](Node& node, double share) {
      // With two times, the node is hidden up to a share of 0.25, shown until 0.5, then the same
      // again. The end restores the visibility found at the start.
      node.setVisible(share == 1 ? found : std::fmod(share * times, 1.0) > 0.5);
    };
  });
}

ActionPtr delay(Seconds duration) {
  return tween(duration, {}, [](Node&) { return [](Node&, double) {}; });
}

ActionPtr call(std::function<void()> callback) {
  // The callback is copied at each start, so what it holds by value is fresh in every round.
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr removeSelf() {
  return instant([](Node& node) { node.remove(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps), 1); }

ActionPtr together(std::vector<ActionPtr> parts) { return std::make_unique<Together>(std::move(parts)); }

// One action serves all rounds, started anew for each.
ActionPtr repeat(int times, ActionPtr action) { return std::make_unique<Sequence>(listOf(std::move(action)), times); }

ActionPtr forever(ActionPtr action) { return std::make_unique<Sequence>(listOf(std::move(action)), std::nullopt); }

// The factor must not be 0. With 1.25 a scale of 2 grows to 2.5, and 0.8 brings it back to 2.
ActionPtr pulse(Seconds duration, float factor) {
  return forever(sequence(scaleBy(duration, factor), scaleBy(duration, 1 / factor)));
}

// As moves add up, the node can be moved elsewhere meanwhile and bobs on from there.
ActionPtr bob(Seconds duration, Vec2 offset) {
  return forever(sequence(moveBy(duration, offset), moveBy(duration, -offset)));
}

}  // namespace tessaly
