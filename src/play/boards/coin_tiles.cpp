/*
 * Gives some tiles a coin and collects it on a later touch. The tile's state says whether a coin
 * is there, and the child's tag finds its sprite, so both are set together in draw().
 */
#include "play/boards/coin_tiles.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/actions.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr int kCoinTag = 666;

/// A coin fills about as much of a cell whatever the number of columns of its row.
float coinScale(const Node& tile) {
  // The extra 5 keeps rounding from losing a column: a tile a quarter of the window wide gives
  // slightly over 4, cut to 4.
  switch (static_cast<int>((kWidth + 5) / tile.width())) {
    case 2: return 1.5f;
    case 3: return 1.2f;
    case 4: return 1.0f;
    case 5: return 0.9f;
    default: return 0.8f;
  }
}

}  // namespace

void CoinTiles::draw(ColorLayer& tile, Random& random) const {
  if (random.getRandomNumber(0, 2) != 0) return;
  StreamBoard::setState(tile, StreamBoard::TileState::Coin);
  const Size size = tile.size();
  tile.add<Sprite>(
          {.at = Vec2{size.width / 2, size.height / 2 - 10}, .z = 2, .scale = coinScale(tile), .tag = kCoinTag},
          "coin.png")
      .run(bob(0.5s, {0, 18}));
}

StreamBoard::Reach CoinTiles::touch(ColorLayer& tile) {
  if (!hasCoin(tile)) return StreamBoard::Reach::Stop;
  ++collected_;
  tile.childByTag(kCoinTag)->remove();
  tile.add<Label>({.at = tile.size().center(), .z = 2, .color = Rgb{14, 143, 253}}, "+1", arial(50))
      .run(together(moveBy(0.5s, {0, 120}), fadeOut(0.5s)));
  music_.play(Effect::getScoreSound);
  // Leaving the Coin state makes the next touch stop here instead of collecting again.
  StreamBoard::setState(tile, StreamBoard::TileState::Tapped);
  return StreamBoard::Reach::GoOn;
}

}  // namespace tessaly
