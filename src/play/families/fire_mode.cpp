/*
 * Runs a stream whose tiles are shot with bullets from a cannon. Each touch fires through
 * `cannon_` and adds the bullets to `bullets_`; the first one also starts the stream and the run.
 * From then on `bulletUpdate` tests the bullets against the tiles in every tick, until the run
 * ends.
 */
#include "play/families/fire_mode.h"

#include <fmt/core.h>

#include <algorithm>

namespace tessaly {
namespace {

constexpr Rgb kPanelColor{69, 184, 183};
/// Below the stream, the start bar, and the two lines under it.
constexpr int kLift = 2;

}  // namespace

// `modeName` ends the stored keys: "X" gives "bestNumX", "beginnerX" and "playNumberX". Another
// name therefore reads other records.
ModeTraits FireMode::fireTraits(std::string_view counter, std::string_view modeName, const Caption& caption,
                                const Text& hint, Localized<float> hintSize) {
  const std::string name(modeName);
  return {
      .title = {"Fire Mode", "开炮模式"},
      .caption = caption,
      .playCounter = fmt::format("fire_{}", counter),
      .best = Record::highestScore("bestNum" + name),
      .help = Help{.beginnerKey = "beginner" + name,
                   .shown = Help::FirstBuilds{.counterKey = "playNumber" + name, .builds = 4},
                   .title = {"Ready Aim Fire!!!", "尽情开炮吧!"},
                   .hint = hint,
                   .hintSize = hintSize},
      .exits = {.retry = Exits::kInstantRetry},
  };
}

Dress FireMode::dress() const {
  return {.panelPicture = [](ResultPanel& panel, Ending /*ending*/) { panel.addBackdrop("fireBg.png"); }};
}

StreamBoard::Rules FireMode::boardRules() const {
  return {.columns = rules_.columns,
          .speed = rules_.speed,
          .hitTolerance = {},
          .startFontSize = rules_.startFontSize,
          .startText = {"Shoot", "开火"},
          .lift = kLift,
          .laterLines = rules_.laterLines};
}

void FireMode::CreateTiles() {
  // The base call builds the board through `boardRules`, which reads `rules_`. Asked for any
  // later, the board would get the defaults.
  rules_ = fireRules();
  StreamMode::CreateTiles();
  const float row = board().cell().height;
  for (const float y : {row, 2 * row})
    board().addBlock({.at = Vec2{0, y}, .z = 1, .opacity = 150}, kBlack, {kWidth, 1});
  cannon_ = std::make_unique<Cannon>(*this, rules_.cannon, [this](Sprite& bullet) { RemoveBullet(bullet); });
  hints_.addFinger(*this, rules_.finger, {.at = Vec2{kWidth / 2, 0.7f * kHeight}});
}

bool FireMode::onTouchBegan(const Touch& touch) {
  if (hasEnded()) return true;
  musicManage.playMusic();
  if (!hasStarted()) {
    hints_.fadeAway();
    startStream();
  }
  const Cannon::Shot shot = cannon_->fire(toLocal(touch.at));
  bullets_.insert(bullets_.end(), shot.bullets.begin(), shot.bullets.end());
  onFired(shot);
  return true;
}

// After the stream has moved in each tick.
void FireMode::onRunStarted() { everyTick(&FireMode::bulletUpdate); }

void FireMode::onRunEnded() { unschedule(&FireMode::bulletUpdate); }

void FireMode::bulletUpdate() {
  // In a window 1000 high with cells of 200, `top` is 900, and a tile can be hit while its y is
  // from 0 to 900.
  const float top = kHeight - board().cell().height / 2;
  // On copies: a hit takes a bullet away, and an ending may change the tiles.
  for (Sprite* bullet : std::vector(bullets_)) {
    for (ColorLayer* tile : std::vector(board().tiles())) {
      if (rules_.shootsOnlyInView && (tile->y() < 0 || tile->y() > top)) continue;
      // `onHit` is asked only where the two boxes meet. If it refuses, the bullet flies on and the
      // search goes on with the next tile.
      if (!bullet->boundingBox().intersects(tile->boundingBox()) || !onHit(*tile)) continue;
      RemoveBullet(*bullet);
      break;
    }
  }
}

// A tile that is already shot, or was never a target, lets the bullet through.
bool FireMode::onHit(ColorLayer& tile) {
  if (!board().isUntapped(tile)) return false;
  board().markTapped(tile);
  addScore(1);
  return true;
}

// Serves both a hit and the cannon's callback. Both steps belong together, as `bullets_` must not
// keep a pointer to a sprite that is gone.
void FireMode::RemoveBullet(Sprite& bullet) {
  std::erase(bullets_, &bullet);
  bullet.remove();
}

StreamMode::Fate FireMode::onTileLeft(ColorLayer& tile) {
  // The start lines, and a tile on its way elsewhere, fall on for ever.
  const bool isTile = board().isUntapped(tile) || board().isTapped(tile);
  return isTile ? StreamMode::onTileLeft(tile) : Fate::Keep;
}

void FireMode::Win() { showPoints(kPanelColor, rules_.pointsPerDiamond, kBlack); }

}  // namespace tessaly
