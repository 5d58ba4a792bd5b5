#include "engine/motion/animator.h"

namespace tessaly {

void Animator::run(const Actor& owner, Node& node, ActionPtr action, std::optional<int> tag) {
  action->start(node);
  entries_.add(owner, {tag, std::move(action), {node}});
}

void Animator::stop(const Actor& owner, std::optional<int> tag) {
  entries_.forEach(owner, [tag](Entry& entry) {
    if (!tag || entry.tag == tag) entry.performance.stopped = true;
  });
}

void Animator::tick() {
  // By index, up to today's count: what a callback starts is appended, and waits for the next tick.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    auto& slot = entries_[i];
    Entry& entry = slot.item;
    if (entry.performance.stopped || !slot.owner->isRunning()) continue;
    if (entry.action->advance(entry.performance, kTick)) entry.performance.stopped = true;
  }
  entries_.sweep([](const Entry& entry) { return entry.performance.stopped; });
}

}  // namespace tessaly
