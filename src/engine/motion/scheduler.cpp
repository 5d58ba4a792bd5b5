#include "engine/motion/scheduler.h"

namespace tessaly {

void Scheduler::schedule(const Actor& owner, std::optional<TimerKey> key, Seconds interval, Repeat repeat,
                         std::function<void()> callback) {
  if (Timer* pending = key ? find(owner, *key) : nullptr) {
    pending->interval = ticksIn(interval);
    pending->repeat = repeat;
    return;
  }
  timers_.push_back(std::make_unique<Timer>(Timer{&owner, key, ticksIn(interval), repeat, std::move(callback)}));
}

void Scheduler::unschedule(const Actor& owner, TimerKey key) {
  if (Timer* timer = find(owner, key)) timer->owner = nullptr;
}

void Scheduler::unscheduleAll(const Actor& owner) {
  for (const auto& timer : timers_) {
    if (timer->owner == &owner) timer->owner = nullptr;
  }
}

void Scheduler::tick() {
  // By index, up to today's count: what a callback schedules is appended, and waits for the next tick.
  for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
    Timer& timer = *timers_[i];
    if (!timer.owner || !timer.owner->isRunning() || ++timer.waited < timer.interval) continue;
    timer.waited = 0;
    if (timer.repeat == Repeat::Once) timer.owner = nullptr;
    timer.callback();
  }
  std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
}

Scheduler::Timer* Scheduler::find(const Actor& owner, TimerKey key) const {
  for (const auto& timer : timers_) {
    if (timer->owner == &owner && timer->key == key) return timer.get();
  }
  return nullptr;
}

}  // namespace tessaly
