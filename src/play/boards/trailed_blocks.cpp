/*
 * Keeps moving blocks in two maps, by number and by lane, and gives each a trail that renews
 * itself. A copy slides back from the block for shadowTime, then its own action calls renew, which
 * starts the next copy and nests the old one in it. Those actions hold a pointer to this object,
 * so it must outlive them.
 */
#include "play/boards/trailed_blocks.h"

#include <vector>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

std::uint8_t share(const Node& block, float part) { return static_cast<std::uint8_t>(part * block.opacity()); }

}  // namespace

ColorLayer& TrailedBlocks::add(Node& parent, int number, const Look& look, Vec2 at, int lane) {
  auto& block = parent.add<ColorLayer>({.at = at}, look.color, look.size);
  // Numbers must be unique among the known blocks, and must rise for byNumber to run oldest first,
  // since the map sorts by key.
  byNumber_[number] = &block;
  lanes_[&block] = lane;

  auto& first = block.add<ColorLayer>({.opacity = share(block, 0.6f), .tag = kCopyTag}, look.color, look.size);
  first.add<ColorLayer>({.at = look.trail, .opacity = share(block, 0.2f), .tag = kCopyTag}, look.color, look.size);
  first.run(
      sequence(moveTo(look.shadowTime, look.trail), call([this, &first, &block, look] { renew(first, block, look); })));
  return block;
}

/// The copy that has drawn out its length fades behind a new one, and the one behind it fades away with it.
void TrailedBlocks::renew(ColorLayer& copy, ColorLayer& block, const Look& look) {
  // Detach comes before removeAllChildren, which would otherwise destroy the copy whose action is
  // making this call.
  std::unique_ptr<Node> kept = copy.detach();
  block.removeAllChildren();

  auto& next = block.add<ColorLayer>({.opacity = share(block, 0.4f), .tag = kCopyTag}, look.color, look.size);
  Node& older = *kept;
  next.adopt(std::move(kept));
  older.run(fadeTo(look.shadowTime, 25));
  if (Node* oldest = older.childByTag(kCopyTag)) {
    oldest->run(sequence(fadeOut(look.shadowTime), call([&older] { older.remove(); })));
  }
  next.run(
      sequence(moveTo(look.shadowTime, look.trail), call([this, &next, &block, look] { renew(next, block, look); })));
}

void TrailedBlocks::erase(const Node& block) {
  std::erase_if(byNumber_, [&](const auto& entry) { return entry.second == &block; });
  lanes_.erase(&block);
}

void TrailedBlocks::remove(Node& block) {
  // Forget first: the maps are searched by the block's address, and neither may keep a pointer to
  // a removed node.
  erase(block);
  block.remove();
}

void TrailedBlocks::stop(bool copiesToo) {
  for (const auto& [number, block] : byNumber_) {
    block->stopAllActions();
    if (!copiesToo) continue;
    // Only the newest copy is a direct child; older ones are nested inside it, and their fades are
    // not stopped here.
    for (const auto& child : block->children()) child->stopAllActions();
  }
}

}  // namespace tessaly
