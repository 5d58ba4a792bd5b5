/*
 * Counts whole ticks for each timer and calls back when its interval is full. Stopping a timer
 * only marks it as over, and the sweep that ends `tick` removes it, so a callback may stop timers
 * or add new ones during the walk.
 */
#include "engine/motion/scheduler.h"

namespace tessaly {

void Scheduler::schedule(const Actor& owner, std::optional<TimerKey> key, Seconds interval, Repeat repeat,
                         std::function<void()> callback) {
  // The new `callback` is dropped here. A timer without a key is always added.
  if (Timer* pending = key ? find(owner, *key) : nullptr) {
    pending->interval = ticksIn(interval);
    pending->repeat = repeat;
    return;
  }
  timers_.add(owner, {key, ticksIn(interval), repeat, std::move(callback)});
}

void Scheduler::unschedule(const Actor& owner, TimerKey key) {
  if (Timer* timer = find(owner, key)) timer->over = true;
}

void Scheduler::unscheduleAll(const Actor& owner) {
  timers_.forEach(owner, [](Timer& timer) { timer.over = true; });
}

void Scheduler::tick() {
  // By index, up to today's count: what a callback schedules is appended, and waits for the next tick.
  for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
    auto& slot = timers_[i];
    Timer& timer = slot.item;
    // The count comes last in the test, so time stands still for a paused owner. An interval of
    // 0.05 s is 3 ticks.
    if (timer.over || !slot.owner->isRunning() || ++timer.waited < timer.interval) continue;
    timer.waited = 0;
    // Marked before the call, so that a callback scheduling its own key again gets a fresh timer.
    if (timer.repeat == Repeat::Once) timer.over = true;
    timer.callback();
  }
  timers_.sweep([](const Timer& timer) { return timer.over; });
}

Scheduler::Timer* Scheduler::find(const Actor& owner, TimerKey key) const {
  return timers_.find(owner, [key](const Timer& timer) { return !timer.over && timer.key == key; });
}

}  // namespace tessaly
