#include "play/effects/icing.h"

#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/effects/camera_shock.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr Seconds kFallTime = 0.15s;

}  // namespace

Sprite& Icing::freeze(Node& tile, std::function<void()> onFrozen) {
  tile.setTag(kFreezing);
  tile.setZ(7);
  auto& block = tile.add<Sprite>({.at = tile.size().center(), .z = 1, .scale = kStampScale}, "IceBlock.png");
  block.run(sequence(scaleTo(0.1s, 1.2f, easeIn(2)), scaleTo(0.1s, 1.0f)));
  after(kFallTime, &Icing::shake);  // Once, however many tiles freeze together.
  tile.after(kFallTime, [this, &tile, onFrozen = std::move(onFrozen)] {
    tile.setTag(kFrozen);
    music_.play(Effect::newBestSound);
    if (onFrozen) onFrozen();
  });
  return block;
}

void Icing::shake() { BiankuangCameraShock(*parent()); }

void addSplinters(Node& view, Vec2 at, std::string_view file) {
  view.add<Particles>({.at = at, .z = 11, .scale = 2}, file);
}

}  // namespace tessaly
