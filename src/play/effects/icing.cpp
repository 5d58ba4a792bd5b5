/*
 * Freezes tiles in two steps, with the stage kept in the tile's own StreamBoard state. Freeze
 * picks the tiles, and freeze marks each as Freezing, drops a block on it and turns it Frozen
 * after kFallTime. A touch on a Frozen tile then breaks the ice if the rules allow it.
 */
#include "play/effects/icing.h"

#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/boards/stream_board.h"
#include "play/frame/camera_shock.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

using TileState = StreamBoard::TileState;

constexpr Seconds kFallTime = 0.15s;
constexpr int kFreezingDepth = 7;

}  // namespace

void Icing::begin() {
  repeat(rules_.first, rules_.every, [this] { Freeze(); });
}

void Icing::Freeze() {
  TileField* field = host().field();
  if (!field) return;
  for (ColorLayer* tile : field->fieldTiles()) {
    // Takes tiles whose lower edge is at least one tile height up and still below the window's
    // top.
    if (field->isUntapped(*tile) && tile->y() >= tile->height() && tile->y() < kHeight) freeze(*tile);
  }
}

void Icing::freeze(ColorLayer& tile) {
  StreamBoard::setState(tile, TileState::Freezing);
  tile.setZ(kFreezingDepth);
  auto& block = tile.add<Sprite>({.at = tile.size().center(), .z = 1, .scale = kStampScale}, "IceBlock.png");
  block.run(sequence(scaleTo(0.1s, 1.2f, easeIn(2)), scaleTo(0.1s, 1.0f)));
  after(kFallTime, &Icing::shake);  // Once, however many tiles freeze together.
  // The block's two scalings take 0.2 s, so the jolt and the Frozen state come at 0.15 s, while it
  // settles from 1.2 to 1.0.
  tile.after(kFallTime, [this, &tile] {
    StreamBoard::setState(tile, TileState::Frozen);
    host().music().play(Effect::newBestSound);
    // Both callbacks are optional, and calling an empty std::function throws. This one runs after
    // the state change, so it finds the tile Frozen.
    if (rules_.onFrozen) rules_.onFrozen(tile);
  });
  if (rules_.onStrike) rules_.onStrike(tile, block);
}

void Icing::shake() { BiankuangCameraShock(host().view()); }

bool Icing::takeTouch(ColorLayer& tile) {
  // False leaves the touch unused; true means it was spent on the ice, and the tile still needs a
  // tap of its own.
  if (!rules_.breakable || !StreamBoard::is(tile, TileState::Frozen)) return false;
  tile.removeAllChildren();
  StreamBoard::setState(tile, TileState::Untapped);
  addSplinters(host().view(), tile.center());
  host().music().play(Effect::brokenSound);
  return true;
}

bool Icing::holds(const Node& tile) const { return StreamBoard::is(tile, TileState::Freezing); }

void addSplinters(Node& view, Vec2 at, std::string_view file) {
  view.add<Particles>({.at = at, .z = 11, .scale = 2}, file);
}

}  // namespace tessaly
