/*
 * Runs a climb in which the ball bounces by itself and the player only tilts. Once gameAutoStart
 * has begun the run, three functions work each tick: jump moves the ball up or down, gameLogic
 * steers it, scores and looks for landings, and AutoMoved scrolls the world and replaces platforms
 * that sink out below. They share rise_, fall_ and falling_, which a landing resets through
 * bounce. Ball, platforms and pick-ups live in worldLayer_, so their heights count from that
 * layer, and screenY turns them into window heights.
 */
#include "modes/physics/doodle.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/frame/camera_shock.h"

namespace tessaly {
namespace {

struct Level {
  Text caption;
  std::string_view playCounter;
  Mode36::Features features;
};

// The order matters: levelFeatures reads row level - 1, and GameOver pays differently for sub-mode
// 4, the last row.
constexpr auto kLevels = std::to_array<Level>({
    {{"BASIC", "基础"}, "doodle_basic", {}},
    {{"PRO", "进阶"}, "doodle_pro", {.movers = {true, true, false}, .springs = true, .wings = true}},
    {{"ULTIMATE", "终极"},
     "doodle_ultimate",
     {.movers = {true, true, true}, .springs = true, .bigSprings = true, .wings = true, .rockets = true}},
    {{"SURVIVAL", "生存"},
     "doodle_survival",
     {.movers = {true, true, true}, .bigSprings = true, .rockets = true, .wideStart = true}},
});

// Indexed like Features::movers and speeds_, by Kind less one, so Slow is at 0.
constexpr std::array<Rgb, 3> kMoverColors{Rgb{0, 210, 215}, Rgb{215, 210, 0}, Rgb{215, 0, 0}};
constexpr float kBallScale = 0.9f;
constexpr int kPlatformDepth = 1;
constexpr int kPickupDepth = 5;
constexpr int kFlameDepth = 11;
constexpr int kBallDepth = 18;
constexpr int kStartPlatforms = 15;
constexpr int kColumns = 50;

}  // namespace

ModeTraits Mode36::traits() const {
  const Level& level = subMode.pick(kLevels);
  return {
      .title = {"Doodle Mode", "飞天模式"},
      .caption = Caption{level.caption},
      .playCounter = std::string(subMode.isIn(kLevels) ? level.playCounter : ""),
      .best = Record::highestScore(subMode.key("bestNumMode36")),
      .help = Help{.beginnerKey = subMode.key("beginnerMode36"),
                   .shown = Help::FirstBuilds{subMode.key("playNumberMode36"), 5},
                   .title = {"Doodle Mode is coming", "一飞冲天吧!"},
                   .hint = {"Tilt to steer the ball, no touch needed!", "左右倾斜来控制方向，无需点击屏幕！"},
                   .hintSize = {37, 36},
                   .fadeOut = 1s},
      .thanks = Thanks{.key = subMode.key("isThanksMode36"), .size = {33, 36}},
      .exits = {.returnPage = MenuPage::Second},
      .panelDepth = 18,
      .newBestDepth = 22,
  };
}

Mode36::Features Mode36::features() const { return subMode.pick(kLevels).features; }

// Levels count from 1. Outside 1 to 4, at() throws std::out_of_range; level 0 becomes a huge
// index.
const Mode36::Features& Mode36::levelFeatures(int level) {
  return kLevels.at(static_cast<std::size_t>(level - 1)).features;
}

void Mode36::CreateTiles() {
  features_ = features();
  gap_ = features_.wideStart ? gapMax : 80;
  // A working copy, since AutoMoved flips the signs at the edges and needs moverSpeeds unchanged
  // to restore them.
  speeds_ = moverSpeeds;
  add<Clouds>({.z = kBackgroundDepth}, 40);
  worldLayer_ = &add<Layer>({});

  ball_ = &worldLayer_->add<SmallBall>({.z = kBallDepth, .scale = kBallScale});
  // Rests the scaled ball on top of the first platform, whose lower edge is at platformBaseY.
  ball_->setPosition({kWidth / 2, platformBaseY + kBallScale / 2 * ball_->height() + platformSize.height});
  wings_ = &ball_->addWing(0.03s);
  wings_->setVisible(false);
  ball_->look(true);
  for (std::size_t side = 0; side < 2; ++side) {
    rockets_.at(side) = &ball_->add<Sprite>(
        {.at = Vec2{side == 0 ? -15 : ball_->width() + 15, -20}, .z = 1, .scale = 0.8f, .visible = false},
        "doodle_rokect.png");
  }

  fingers_.addFinger(*this, localPicture(context(), "helpFinger_doodle"), {.at = kWindow.at({0.5f, 0.75f})});
  scorePlate_.emplace(*this, ScorePlate::Look{.depth = 10});
  CreateTilesFirst();
}

void Mode36::CreateTilesFirst() {
  for (int i = 0; i < kStartPlatforms; ++i) {
    int column = kColumns / 2;
    // The second stands well to one side, so that the first jump already needs steering.
    if (i == 1) {
      column = random().getRandomNumber(0, 2) == 0 ? random().getRandomNumber(0, 17) : random().getRandomNumber(34, 51);
    } else if (i > 1) {
      column = random().getRandomNumber(0, kColumns + 1);
    }
    addPlatform(static_cast<float>(column), platformBaseY + static_cast<float>(i) * gap_);
  }
}

void Mode36::addPlatform(float column, float y) {
  // Maps columns 0 to 50 onto left edges that keep the platform 4 clear of either side. Column 25
  // centres it on kWidth / 2, right under the ball at the start.
  const float x = 4 + (kWidth - platformSize.width - 8) * column / kColumns;
  auto& layer =
      worldLayer_->add<ColorLayer>({.at = Vec2{x, y}, .z = kPlatformDepth}, colorManage.nextTileColor(), platformSize);
  platforms_.push_back({&layer, Kind::Still});
}

// Puts one platform above the topmost, which is the last in platforms_. A single draw decides its
// extra, so a platform never both moves and carries a pick-up; that is why a pick-up's position
// can be set once.
void Mode36::newPlatform() {
  // From 80, steps of 0.5 reach the limit of 340 after 520 new platforms; a wide start is there at
  // once.
  if (gap_ < gapMax) gap_ += gapStep;
  const float column = static_cast<float>(random().getRandomNumber(0, kColumns + 1));
  addPlatform(column, platforms_.back().layer->y() + gap_);
  Platform& platform = platforms_.back();

  const auto item = [&](Pickup kind, const PictureName& picture) {
    auto& sprite = worldLayer_->add<Sprite>({.z = kPickupDepth, .anchor = anchor::kBottomLeft}, picture);
    addPickup(kind, sprite, platform);
  };
  const int draw = random().getRandomNumber(0, 10);
  if (draw == 0 && features_.springs) {
    item(Pickup::Spring, "doodle_tanhuang.png");
  } else if (draw >= 1 && draw <= 3) {
    const auto kind = static_cast<Kind>(draw);
    // At most one mover of each kind exists at a time, because speeds_ holds a single speed and
    // direction per kind.
    const bool isNew = std::ranges::none_of(platforms_, [&](const Platform& other) { return other.kind == kind; });
    if (features_.movers.at(draw - 1) && isNew) {
      platform.kind = kind;
      platform.layer->setColor(kMoverColors.at(draw - 1));
    }
  } else if (draw == 7 && features_.wings && random().getRandomNumber(0, 2) == 0) {
    item(Pickup::Wings, PictureName{fmt::format("wing_{}_0.png", ball_->ballKind()), kSmallBallSheet});
  } else if (draw == 8 && features_.rockets && random().getRandomNumber(0, 3) == 0) {
    item(Pickup::Rocket, "doodle_rokect.png");
  } else if (draw == 9 && features_.bigSprings && random().getRandomNumber(0, 3) == 0) {
    item(Pickup::BigSpring, "doodle_tanhuang2.png");
  }
}

void Mode36::addPickup(Pickup kind, Sprite& item, const Platform& on) {
  const Rect top = on.layer->boundingBox();
  // Wings hover half their height above the platform; the rest stand on it.
  const float lift = kind == Pickup::Wings ? item.height() / 2 : 0;
  item.setPosition({top.center().x - item.width() / 2, top.top() + lift});
  pickups_.at(static_cast<std::size_t>(kind)).push_back(&item);
}

void Mode36::onTilt(Vec2 reading) {
  // Smooths the readings: a steady 0.5 gives 9, then 12.6, then 14.04, and settles at 15, which is
  // 30 times the reading. gameLogic adds the result to x each tick.
  tiltVelocity_ = static_cast<float>(0.4 * static_cast<double>(tiltVelocity_) + 18.0 * static_cast<double>(reading.x));
}

void Mode36::gameAutoStart() {
  setTiltEnabled(true);
  startRun();
  everyTick(&Mode36::jump);
  everyTick(&Mode36::gameLogic);
  everyTick(&Mode36::AutoMoved);
  after(0.5s, [this] { fingers_.fadeAway(); });
}

// Rises while rise_ is above 3, then falls. A normal jump from 30, shrinking by 0.93 a tick, lasts
// 32 ticks and climbs about 360, a little more than the widest gap of 340. Lowering jumpRise or
// riseDecay_ can therefore put platforms out of reach.
void Mode36::jump() {
  if (rise_ > 3) {
    falling_ = false;
    rise_ *= riseDecay_;
    ball_->shift({0, rise_});
    for (std::size_t side = 0; side < 2; ++side) {
      if (!rockets_.at(side)->isVisible()) continue;
      worldLayer_->add<Particles>(
          {.at = ball_->position() + Vec2{side == 0 ? -50.0f : 50.0f, 30}, .z = kFlameDepth, .scale = 1.1f},
          "particle_bullet2.plist");
    }
    return;
  }
  falling_ = true;
  // The fall gathers speed quickly at first and more gently later: 1.5 becomes 1.74 on the first
  // tick, and beyond 8 it grows by 4% a tick.
  const double growth = fall_ <= 4 ? 1.16 : fall_ <= 8 ? 1.09 : 1.04;
  fall_ = static_cast<float>(fall_ * growth);
  ball_->shift({0, -fall_});
  // After the run the ball drops out of sight, and there it stops.
  if (hasEnded() && screenY(*ball_) + ball_->height() < 0) unschedule(&Mode36::jump);
}

// Serves platforms and pick-ups alike, as both are placed by their lower left corner. The ball
// must be falling, may overhang either end by less than 20, and may have sunk at most 20 below a
// platform's top: for one at y 100, its underside must still be at 110 or higher.
bool Mode36::landsOn(const Node& item) const {
  const Vec2 corner = item.position();
  const float bx = ball_->x();
  return falling_ && ball_->boundingBox().intersects(item.boundingBox()) && corner.x - landingSlack < bx &&
         bx < corner.x + platformSize.width + landingSlack &&
         ball_->y() >= corner.y + kBallScale / 2 * ball_->height() + platformSize.height - landingSlack;
}

void Mode36::bounce(float newRise) {
  falling_ = false;
  unschedule(&Mode36::jump);
  // Without this the next fall would begin at the speed of the last one.
  fall_ = 1.5f;
  rise_ = newRise;
  everyTick(&Mode36::jump);
}

void Mode36::gameLogic() {
  ball_->look(tiltVelocity_ >= 0);
  const float x = ball_->x() + tiltVelocity_;
  // Leaving by one side brings the ball in at the other.
  ball_->setX(x < 0 ? kWidth : x > kWidth ? 0 : x);

  for (Platform& platform : platforms_) {
    const ColorLayer& layer = *platform.layer;
    // Counted on the way up, once per platform. The starting platform gives the first point, as
    // the ball already sits above its middle.
    if (!falling_ && !platform.passed && layer.y() + platformSize.height / 2 < ball_->y()) {
      platform.passed = true;
      scorePlate_->show(++score);
      scorePlate_->scoreLabel().run(
          sequence(scaleTo(0.05s, 1.4f), scaleTo(0.15s, 0.8f), scaleTo(0.05s, 1.1f), scaleTo(0.05s, 1.0f)));
    }
    if (landsOn(layer)) {
      musicManage.playMusic();
      bounce(jumpRise);
    }
  }

  // Platforms were tried first: a landing there has cleared falling_, so landsOn refuses the
  // pick-ups for this tick.
  for (const Pickup kind : {Pickup::Spring, Pickup::BigSpring, Pickup::Wings, Pickup::Rocket}) {
    // One that has been used is out of sight, and carries the ball no more.
    for (Sprite* item : pickups_.at(static_cast<std::size_t>(kind))) {
      if (item->isVisible() && landsOn(*item)) takeOff(kind, *item);
    }
  }

  // The front platform is the lowest, since new ones join at the back. The list is never empty
  // here, because AutoMoved adds one for each it takes away.
  if (ball_->y() + ball_->height() / 2 < platforms_.front().layer->y()) fallen();
}

void Mode36::takeOff(Pickup kind, Sprite& item) {
  switch (kind) {
    case Pickup::Spring: musicManage.play(Effect::jumpSmallSound); return bounce(springRise);
    case Pickup::BigSpring: musicManage.play(Effect::jumpBigSound); return bounce(bigSpringRise);
    case Pickup::Wings:
    case Pickup::Rocket: break;
  }
  // A pick-up that carries the ball is used up. It stays in its list, out of sight, until it passes the line below
  // which every pick-up goes.
  item.setVisible(false);
  if (kind == Pickup::Wings) {
    wings_->setVisible(true);
    musicManage.play(Effect::swingSound);
    bounce(jumpRise);
  } else {
    for (Sprite* rocket : rockets_) rocket->setVisible(true);
    musicManage.play(Effect::rocketSound);
    bounce(static_cast<float>(jumpRise * 1.4));
  }
  // Without decay the climb keeps its speed, 30 a tick with wings and 42 with rockets. falling_
  // stays false meanwhile, so nothing can be landed on and no second flight can start before
  // restartOverFly.
  riseDecay_ = 1;
  after(flightTime, &Mode36::restartOverFly);
}

// Ends a flight with an ordinary jump. The decay must come back to 0.93, or the ball would climb
// for ever.
void Mode36::restartOverFly() {
  wings_->setVisible(false);
  for (Sprite* rocket : rockets_) rocket->setVisible(false);
  fall_ = 1.5f;
  rise_ = jumpRise;
  riseDecay_ = 0.93f;
}

void Mode36::AutoMoved() {
  // Sinking the world by the ball's own rise holds it still in the window. During a fall rise_
  // keeps its last value of 3 or less, so the world creeps on while the ball is in the upper half.
  if (screenY(*ball_) >= kHeight / 2) worldLayer_->shift({0, -rise_});

  // Goes over a copy, because the body erases from platforms_ and newPlatform appends to it.
  for (const Platform& platform : std::vector(platforms_)) {
    ColorLayer& layer = *platform.layer;
    if (platform.kind != Kind::Still) {
      float& speed = speeds_.at(static_cast<std::size_t>(platform.kind) - 1);
      layer.shift({speed, 0});
      if (layer.x() > kWidth - platformSize.width || layer.x() < 0) speed = -speed;
    }
    if (screenY(layer) > platformBaseY - platformSize.height) continue;
    if (platform.kind != Kind::Still) {
      const auto index = static_cast<std::size_t>(platform.kind) - 1;
      // The next mover of this kind sets out to the right at its starting speed again.
      speeds_.at(index) = moverSpeeds.at(index);
    }
    // Erased before newPlatform runs, so that a departing mover no longer blocks a new one of its
    // kind.
    std::erase_if(platforms_, [&](const Platform& other) { return other.layer == &layer; });
    layer.remove();
    newPlatform();
  }

  for (std::vector<Sprite*>& items : pickups_) {
    std::erase_if(items, [&](Sprite* item) {
      // erase_if drops the pointer in the same pass that removes the sprite, so the list keeps
      // none to a removed one.
      if (screenY(*item) > platformBaseY - item->height()) return false;
      item->remove();
      return true;
    });
  }
}

void Mode36::fallen() {
  // endRun lets only the first call through. jump is left running below, so that the ball goes on
  // falling out of the window.
  if (!endRun()) return;
  unschedule(&Mode36::gameLogic, &Mode36::AutoMoved);
  BiankuangCameraShock(*this);
  musicManage.overSound();
  after(0.3s, &Mode36::GameOver);
}

void Mode36::GameOver() {
  // A score of 80 pays 80 diamonds in sub-mode 4 and 10 elsewhere; the division drops the
  // remainder, so 15 pays 1.
  const bool paysAll = subMode.value() == 4;
  showResult({.color = {203, 178, 150}, .score = score, .diamonds = paysAll ? score : score / 8});
}

}  // namespace tessaly
