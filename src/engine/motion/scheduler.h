#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>

#include "engine/core/time.h"
#include "engine/motion/roster.h"

namespace tessaly {

/// Tells one member function from another, whatever its class.
class TimerKey {
 public:
  template <class Owner>
  explicit TimerKey(void (Owner::*callback)()) {
    static_assert(sizeof callback <= sizeof bytes_);
    std::memcpy(bytes_.data(), &callback, sizeof callback);
  }
  friend bool operator==(const TimerKey&, const TimerKey&) = default;

 private:
  std::array<std::byte, 2 * sizeof(void*)> bytes_{};
};

/// Runs the timers of all nodes, in the order in which they were scheduled.
class Scheduler {
 public:
  enum class Repeat { Once, Forever };

  /// Where the owner has a timer of this key pending, that one stays, with its place and the time it has waited.
  void schedule(const Actor& owner, std::optional<TimerKey> key, Seconds interval, Repeat repeat,
                std::function<void()> callback);
  void unschedule(const Actor& owner, TimerKey key);
  void unscheduleAll(const Actor& owner);
  bool isScheduled(const Actor& owner, TimerKey key) const { return find(owner, key) != nullptr; }

  void tick();

 private:
  struct Timer {
    std::optional<TimerKey> key;
    std::int64_t interval;
    Repeat repeat;
    std::function<void()> callback;
    std::int64_t waited = 0;
    bool over = false;  ///< It is swept after the tick, as its callback may be running.
  };

  Timer* find(const Actor& owner, TimerKey key) const;

  Roster<Timer> timers_;
};

}  // namespace tessaly
