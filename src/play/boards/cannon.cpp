/*
 * Turns each touch into one slope, and from it works out a target above the window, a flight time
 * and the turn of the cannon. The constructor builds either a lone base or a bridge with a base at
 * each end, and every base carries a barrel. The flights end in callbacks that hold `this` and the
 * bullet, so the cannon must stay at its address, and its bullets must exist, until they have
 * landed.
 */
#include "play/boards/cannon.h"

#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kTargetHeight = kHeight + 46;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr std::array kBullets{"sBall01.png", "sBall02.png", "sBall03.png", "sBall04.png"};

}  // namespace

Cannon::Cannon(Node& screen, const Rules& rules, std::function<void(Sprite&)> onLanded)
    : screen_(screen), rules_(rules), onLanded_(std::move(onLanded)) {
  // The barrel is a child of its base, so turning the base or the bridge turns it too.
  const auto addBarrel = [this](Sprite& base) {
    bases_.push_back(&base);
    barrels_.push_back(&base.add<Sprite>({.at = Vec2{base.width() / 2, base.height()}, .z = 1}, "canon2.png"));
  };
  if (!rules_.twin) {
    turner_ = &screen_.add<Sprite>({.at = rules_.at, .z = kDepth, .scale = rules_.scale}, "canon.png");
    addBarrel(*turner_);
    return;
  }
  turner_ = &screen_.add<Sprite>({.at = rules_.at, .z = kDepth, .scale = rules_.scale}, "canonBridge.png");
  const Size bridge = turner_->size();
  // The left end comes first, and fire() relies on that order to tell the two sides apart.
  for (const float end : {0.0f, bridge.width}) {
    addBarrel(turner_->add<Sprite>({.at = Vec2{end, bridge.height / 2}, .z = -1}, "canon.png"));
  }
}

Cannon::Shot Cannon::fire(Vec2 toward) {
  recoil();
  const Vec2 from = rules_.at;
  // A touch level with the muzzle would divide by nothing: the divisor keeps its sign and at least one unit.
  const float rise = std::trunc(toward.y - from.y);
  const float divisor = std::abs(rise) < 1 ? std::copysign(1.0f, toward.y - from.y) : rise;
  const float slope = std::trunc(toward.x - from.x) / divisor;
  const Vec2 target{kWidth / 2 + kTargetHeight * slope, kTargetHeight};
  // The length is taken from the screen's corner: a target at (900, 1200) is 1500 away, so at
  // speed 1200 the flight lasts 1.25 seconds.
  const Seconds flight{std::sqrt(target.x * target.x + target.y * target.y) / rules_.bulletSpeed};
  // The slope is sideways way over rise, so the angle is measured from the vertical: 0 points
  // straight up, 1 gives 45 degrees.
  const float turn = std::atan(slope) * kDegreesPerRadian;
  turner_->setRotation(turn);

  Shot shot{.flies = toward.y > from.y};
  if (!rules_.twin) {
    shot.bullets.push_back(&addBullet(from, turn));
  } else if (shot.flies) {
    // Half the scaled bridge, widened to the level distance between slanting parallel paths. At
    // slope 1 the cosine is about 0.71, so the spread is about 1.41 times that half.
    const float spread = turner_->width() * rules_.scale / (2 * std::cos(std::atan(slope)));
    for (Sprite* base : bases_) {
      // The bridge has to be turned already, since its transform gives where the end now lies on
      // the screen.
      Sprite& bullet = addBullet(turner_->toParent()(base->position()), turn);
      const float side = base == bases_.front() ? -1.0f : 1.0f;
      bullet.run(
          sequence(moveTo(flight, target + Vec2{side * spread, 0}), call([this, &bullet] { onLanded_(bullet); })));
      shot.bullets.push_back(&bullet);
    }
    return shot;
  }
  // Twin shots that fly have returned above, so the front bullet here is the single cannon's.
  if (shot.flies) {
    Sprite& bullet = *shot.bullets.front();
    bullet.run(sequence(moveTo(flight, target), call([this, &bullet] { onLanded_(bullet); })));
  }
  return shot;
}

Sprite& Cannon::addBullet(Vec2 at, float turn) {
  const auto scale = static_cast<float>(0.85 * rules_.scale);
  return screen_.add<Sprite>({.at = at, .z = kBulletDepth, .scale = scale, .rotation = turn},
                             screen_.random().pick(kBullets));
}

void Cannon::recoil() {
  for (Sprite* barrel : barrels_) barrel->run(sequence(moveBy(0.05s, {0, -20}), moveBy(0.05s, {0, 20})));
}

}  // namespace tessaly
