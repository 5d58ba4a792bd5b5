/*
 * Shoots at falling tiles by reckoning bullet and stream forward together. Each tick, play renews
 * the measured speed and lowers its claims with the tiles, then fires at the first target that is
 * unclaimed and has a clear path. The helpers share one model: a bullet in straight flight to a
 * point above the screen. The speed feeds the aiming, the bomb check and the claims, so it is
 * measured first.
 */
#include "bots/fire_bot.h"

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

constexpr Rgb kBombRed{255, 0, 0};
constexpr float kTargetHeight = kHeight + 46;
constexpr float kBulletSpeed = 1200;  // Units a second, as the flight time is reckoned.
constexpr float kTicksASecond = 60;
constexpr int kTicksBetweenShots = 3;

bool isBomb(const SeenTile& tile) { return tile.view.color == kBombRed; }
// A tile that has begun to fade, or has shrunk to half scale, no longer counts as a target.
bool isUnshot(const SeenTile& tile) { return tile.view.opacity == 255 && tile.view.scale.x > 0.5f; }

/// Where a bullet fired at slope `slope` is, `t` seconds after it left `muzzle`.
Vec2 bulletAt(Vec2 muzzle, float slope, float t) {
  const Vec2 target{kWidth / 2 + kTargetHeight * slope, kTargetHeight};
  // The flight time goes by the target's distance from the origin, not from the muzzle. timeTo
  // reckons it the same way, and the two must stay alike.
  const float flight = std::hypot(target.x, target.y) / kBulletSpeed;
  return muzzle + (target - muzzle) * std::min(t / flight, 1.0f);
}

/// The slope that takes a bullet from `muzzle` through `point`.
float slopeThrough(Vec2 muzzle, Vec2 point) {
  const Vec2 target{kWidth / 2, kTargetHeight};
  // Solves the line of bulletAt for its slope, taking the muzzle to stand at kWidth / 2. The point
  // must not be level with the muzzle, as its rise is a divisor.
  return (point.x - muzzle.x) * (target.y - muzzle.y) / ((point.y - muzzle.y) * kTargetHeight);
}

/// How long a bullet at `slope` takes to rise to `height`.
float timeTo(Vec2 muzzle, float slope, float height) {
  const Vec2 target{kWidth / 2 + kTargetHeight * slope, kTargetHeight};
  const float flight = std::hypot(target.x, target.y) / kBulletSpeed;
  return flight * (height - muzzle.y) / (target.y - muzzle.y);
}

}  // namespace

std::optional<Vec2> FireBot::cannon() const {
  for (const NodeView& view : game.tree()) {
    if (view.picture == "canon.png" || view.picture == "canonBridge.png") return view.box.center();
  }
  return std::nullopt;
}

std::vector<SeenTile> FireBot::targets() const {
  std::vector<SeenTile> found;
  for (const SeenTile& tile : seenTiles(game)) {
    if (isUnshot(tile) && !isBomb(tile)) found.push_back(tile);
  }
  std::ranges::sort(found, {}, [](const SeenTile& tile) { return tile.view.box.bottom(); });
  return found;
}

std::optional<Vec2> FireBot::aimAt(const SeenTile& tile) const {
  const std::optional<Vec2> muzzle = cannon();
  if (!muzzle) return std::nullopt;
  const Vec2 middle = tile.view.box.center();
  // Where the tile will be when the bullet rises to it.
  float height = middle.y;
  // Height and flight time depend on each other, so each round times the last guess and lets the
  // tile fall that long. At 8 units a tick, half a second lowers it by 8 * 60 * 0.5 = 240.
  for (int round = 0; round < 6; ++round) {
    const float slope = slopeThrough(*muzzle, {middle.x, height});
    height = middle.y - speed_ * kTicksASecond * timeTo(*muzzle, slope, height);
  }
  if (height < muzzle->y + 60) return std::nullopt;
  const float slope = slopeThrough(*muzzle, {middle.x, height});
  constexpr float kRise = 400;
  // Slope 0.1 gives a touch 40 to the right and 400 up, from which crossesABomb gets the slope
  // back.
  return Vec2{muzzle->x + std::round(slope * kRise), muzzle->y + kRise};
}

bool FireBot::crossesABomb(Vec2 muzzle, Vec2 touch) const {
  const float slope = std::trunc(touch.x - muzzle.x) / std::trunc(touch.y - muzzle.y);
  for (const SeenTile& tile : seenTiles(game)) {
    if (!isBomb(tile)) continue;
    for (float t = 0; t < 1.2f; t += 1 / kTicksASecond) {
      const Rect box = tile.view.box;
      // The bomb sinks with the stream, and its box is grown by 40 on each side.
      const Rect then{{box.left() - 40, box.bottom() - speed_ * kTicksASecond * t - 40},
                      {box.size.width + 80, box.size.height + 80}};
      if (then.contains(bulletAt(muzzle, slope, t))) return true;
    }
  }
  return false;
}

bool FireBot::isClaimed(const SeenTile& tile) const {
  const Vec2 middle = tile.view.box.center();
  return std::ranges::any_of(claims_, [&](const Claim& claim) {
    // A claim holds no tile, so the same column and a middle within half a tile's height make the
    // match.
    return std::abs(claim.x - middle.x) < 1 && std::abs(middle.y - claim.y) < tile.view.box.size.height / 2;
  });
}

void FireBot::watchSpeed(const std::vector<SeenTile>& tiles) {
  std::vector<Vec2> now;
  for (const SeenTile& tile : tiles) now.push_back(tile.view.box.origin);
  for (const Vec2 corner : now) {
    for (const Vec2 before : lastTiles_) {
      const float fall = before.y - corner.y;
      // A drop of 60 or more is not taken for one tile's fall. The speed can only grow, so a
      // slower tick leaves it as it was.
      if (before.x == corner.x && fall > 0 && fall < 60) speed_ = std::max(speed_, fall);
    }
  }
  lastTiles_ = std::move(now);
}

void FireBot::play() {
  watchSpeed(seenTiles(game));
  for (Claim& claim : claims_) {
    --claim.ticksLeft;
    claim.y -= speed_;
  }
  std::erase_if(claims_, [](const Claim& claim) { return claim.ticksLeft < 0; });
  // Set to 3 by a shot, this skips two ticks and allows the next shot on the third.
  if (resting_ > 0 && --resting_ > 0) return;

  const std::optional<Vec2> muzzle = cannon();
  if (!muzzle) return;
  for (const SeenTile& tile : targets()) {
    if (isClaimed(tile)) continue;
    const std::optional<Vec2> touch = aimAt(tile);
    if (!touch || crossesABomb(*muzzle, *touch)) continue;
    game.tap(*touch);
    const float slope = slopeThrough(*muzzle, *touch);
    const float ticks = kTicksASecond * timeTo(*muzzle, slope, tile.view.box.center().y);
    // The claim starts at the tile's present middle and is lowered from there. It lapses a few
    // ticks after the flight should end, and a tile still unshot may then be aimed at again.
    claims_.push_back({tile.view.box.center().x, tile.view.box.center().y, static_cast<int>(ticks) + 4});
    resting_ = kTicksBetweenShots;
    return;
  }
}

void FireBot::blunder() {
  const std::optional<Vec2> muzzle = cannon();
  if (!muzzle) return;
  const bool inChinese = game.context().language == Language::Chinese;
  if (game.shows(inChinese ? "开火" : "Shoot")) game.tap({muzzle->x, kHeight - 10});
}

}  // namespace tessaly
