#include "collections/mix/amazing_mix.h"

#include "collections/mix/mix_frame.h"
#include "engine/core/random.h"
#include "engine/nodes/sprite.h"
#include "play/effects/icing.h"

namespace tessaly {
namespace {

constexpr int kColumns = 8;
/// After the starting rows, every eighth tile made comes frozen.
constexpr int kFrozenEvery = 8;
constexpr int kFrozenDepth = 7;

}  // namespace

ModeTraits MixMode3::traits() const {
  return {
      .title = {"Amazing Mode", "地狱模式"},
      .best = Record::highestScore("bestNumMixMode3_8"),
      .help = Help{.beginnerKey = "beginnerMixMode3_8", .shown = Help::Never{}},
      .exits = {kMixExits.returnPage, Exits::kInstantRetry, kMixExits.home},
      .payout = Payout::Badge,
  };
}

Dress MixMode3::dress() const {
  Dress dress = mixDress(ScreenId::Mix3);
  dress.tiles = &bareTiles();
  return dress;
}

StreamBoard::Rules MixMode3::boardRules() const {
  StreamBoard::Rules rules = StreamBoard::gridRules(kColumns, 6, 0.002f);
  rules.rotation = 180;
  return rules;
}

// Which of the starting rows is frozen is drawn, before any tile, by a generator reseeded from the clock.
void MixMode3::CreateTiles() {
  reseedFromClock(context());
  frozenRow_ = random().next() % (kColumns - 2) + 2;
  Mode10::CreateTiles();
}

void MixMode3::onTileMade(ColorLayer& tile, int row) {
  const bool isFrozen = row <= board().startingRows() ? row == frozenRow_ : row % kFrozenEvery == 0;
  if (!isFrozen) return;
  StreamBoard::setState(tile, TileState::Frozen);
  tile.setZ(kFrozenDepth);
  const float fit = 4.0f / kColumns;
  tile.add<Sprite>({.at = tile.size().center(), .z = 1, .scale = Scale{fit, fit}}, "IceBlock.png");
}

// The ice breaks and leaves the tile with its face but without its line; the touch goes on to the next tile.
StreamMode::Reach MixMode3::onTileTouched(ColorLayer& tile, Vec2 at) {
  if (!StreamBoard::is(tile, TileState::Frozen)) return Mode10::onTileTouched(tile, at);
  tile.removeAllChildren();
  board().reface(tile);
  StreamBoard::setState(tile, TileState::Untapped);
  addSplinters(*this, toLocal(tile.toScreen()(tile.size().center())));
  musicManage.play(Effect::brokenSound);
  return Reach::GoOn;
}

void MixMode3::Win() {
  board().setRotation(0);
  if (ending() == Ending::Win) {
    showPoints(drawMixColor(context()));
  } else {
    showPoints(kFailureRed);
  }
}

}  // namespace tessaly
