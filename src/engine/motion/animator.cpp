#include "engine/motion/animator.h"

namespace tessaly {

void Animator::run(const Actor& owner, Node& node, ActionPtr action, std::optional<int> tag) {
  action->start(node);
  entries_.push_back(std::make_unique<Entry>(Entry{&owner, tag, std::move(action), {node}}));
}

void Animator::stop(const Actor& owner, std::optional<int> tag) {
  for (const auto& entry : entries_) {
    if (entry->owner == &owner && (!tag || entry->tag == tag)) entry->performance.stopped = true;
  }
}

void Animator::tick() {
  // By index, up to today's count: what a callback starts is appended, and waits for the next tick.
  for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.performance.stopped || !entry.owner->isRunning()) continue;
    if (entry.action->advance(entry.performance, kTick)) entry.performance.stopped = true;
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->performance.stopped; });
}

}  // namespace tessaly
