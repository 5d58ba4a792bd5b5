/*
 * Splits the handling of each tile between the stream's own rules and `coins_`, according to
 * whether it is tapped and holds a coin.
 */
#include "play/families/coin_stream.h"

namespace tessaly {

StreamMode::Reach CoinStream::onTileTouched(ColorLayer& tile, Vec2 at) {
  return board().isUntapped(tile) ? StreamMode::onTileTouched(tile, at) : coins_.touch(tile);
}

void CoinStream::Moved(ColorLayer& tile) {
  coins_.draw(tile, random());
  StreamMode::Moved(tile);
}

StreamMode::Fate CoinStream::onTileLeft(ColorLayer& tile) {
  // A tile with its coin still on is renewed without asking the parts laid over the game.
  return CoinTiles::hasCoin(tile) ? Fate::Renew : StreamMode::onTileLeft(tile);
}

ResultPanel& CoinStream::showCoins(Rgb color) {
  return showResult({.ending = ending(), .color = color, .score = score, .diamonds = coins_.collected()});
}

}  // namespace tessaly
