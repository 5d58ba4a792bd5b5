#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/motion/actor.h"

namespace tessaly {

/// Items in the order in which they were added, each with its owner. An owner's items are found at the cost of
/// those alone, however many others there are, so that taking out a large subtree is no slower for the rest.
template <class Item>
class Roster {
 public:
  struct Slot {
    const Actor* owner;
    Item item;
    Slot* newer = nullptr;  ///< Of the same owner.
    Slot* older = nullptr;
  };

  Item& add(const Actor& owner, Item item) {
    Slot& slot = *slots_.emplace_back(std::make_unique<Slot>(Slot{&owner, std::move(item)}));
    const auto [newest, isFirst] = newest_.try_emplace(&owner, &slot);
    if (!isFirst) {
      slot.older = std::exchange(newest->second, &slot);
      slot.older->newer = &slot;
    }
    return slot.item;
  }

  /// The first of the owner's items, newest first, that is `wanted`, those that are over included until the next
  /// `sweep`. Null if there is none.
  template <class Wanted>
  Item* find(const Actor& owner, const Wanted& wanted) const {
    const auto found = newest_.find(&owner);
    for (Slot* slot = found == newest_.end() ? nullptr : found->second; slot; slot = slot->older) {
      if (wanted(slot->item)) return &slot->item;
    }
    return nullptr;
  }
  template <class Visit>
  void forEach(const Actor& owner, const Visit& visit) const {
    find(owner, [&](Item& item) {
      visit(item);
      return false;
    });
  }

  std::size_t size() const { return slots_.size(); }
  /// Stays in place while others are added.
  Slot& operator[](std::size_t index) { return *slots_[index]; }

  /// Drops the items that are over and keeps the order of the rest. The dropped ones are destroyed last, when the
  /// roster is whole again, since what they hold may reach back into it.
  template <class IsOver>
  void sweep(const IsOver& isOver) {
    auto kept = slots_.begin();
    for (std::unique_ptr<Slot>& slot : slots_) {
      if (isOver(slot->item)) {
        unlist(*slot);
        dropped_.push_back(std::move(slot));
      } else {
        if (&*kept != &slot) *kept = std::move(slot);
        ++kept;
      }
    }
    slots_.erase(kept, slots_.end());
    dropped_.clear();
  }

 private:
  void unlist(const Slot& slot) {
    if (slot.older) slot.older->newer = slot.newer;
    if (slot.newer) {
      slot.newer->older = slot.older;
    } else if (slot.older) {
      newest_[slot.owner] = slot.older;
    } else {
      newest_.erase(slot.owner);
    }
  }

  std::vector<std::unique_ptr<Slot>> slots_;
  std::unordered_map<const Actor*, Slot*> newest_;  ///< Of each owner, the newest of its items.
  std::vector<std::unique_ptr<Slot>> dropped_;      ///< Kept between sweeps, for its room.
};

}  // namespace tessaly
