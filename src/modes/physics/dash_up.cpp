/*
 * Runs a ball up an endless shaft by holding it at half height and scrolling the obstacles down
 * past it. Everything hangs on one tick: step turns the windmills and flies the coins, moves the
 * ball, scrolls, clears what has sunk away, then tests for hits before points and coins. A point
 * calls addBox, so an obstacle passed below brings a new one above. Death only changes the ball's
 * motion: the same tick then follows its fall, brings the ground back and calls land, which leads
 * to GameOver. The first tap sets all this going.
 */
#include "modes/physics/dash_up.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"
#include "play/frame/plus_label.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr float W = kWidth;
constexpr float H = kHeight;

struct Level {
  Text caption;
  std::string_view playCounter;
  float barHeight;
  Mode61::Windmills windmills;
};

// The caption and counter in traits and the obstacles in CreateTiles are picked from the same
// entry, so they can't disagree.
const auto kLevels = std::to_array<Level>({
    {{"EASY", "愉悦"}, "dashup_easy", 60, Mode61::Windmills::None},
    {{"NORMAL", "紧张"}, "dashup_normal", 40, Mode61::Windmills::TwoArmed},
    {{"HARD", "劫难"}, "dashup_hard", 40, Mode61::Windmills::All},
});

constexpr int kBarDepth = 1;
constexpr int kGroundDepth = 2;
constexpr int kPieceDepth = 8;
constexpr int kScoreDepth = 10;
constexpr float kGroundHeight = 125;
// More than the band's height of 125, so the ground drops wholly out of the window.
constexpr float kGroundDrop = 200;
constexpr float kBallScale = 0.85f;
constexpr float kJump = 1000;
// An open left bar has its centre at -40 and a closed one at W / 4, where it spans from 0 to W / 2
// and meets its partner in the middle.
constexpr float kBarReach = W / 4 + 40;  ///< How far a bar slides.
constexpr float kNewObstacleHeight = 1.7f * H;
// Measured from the knob to the ball's centre, not to its edge.
constexpr float kTipReach = 50;
constexpr Vec2 kArmTip{135, 15};  ///< The knob of "pix2.png".
constexpr Rgb kPanelColor{0, 198, 234};

}  // namespace

RoteBox61::RoteBox61(Context& context, float startAngle, float speed)
    : Sprite(context, "pix2.png"), tipNode_(add<Node>({.at = kArmTip})), rotationSpeed_(speed), angle_(startAngle) {
  setRotation(angle_);
}

void RoteBox61::step(float dt) {
  angle_ += rotationSpeed_ * dt;
  setRotation(angle_);
  if (!fading_) return;
  // Takes 255 a second, so a fade lasts one second, the same as the timer in deleteRoteBox. Change
  // both together.
  fadeLevel_ = std::max(fadeLevel_ - 255 * dt, 0.0f);
  setOpacity(static_cast<std::uint8_t>(fadeLevel_));
}

ModeTraits Mode61::traits() const {
  const Level& level = subMode.pick(kLevels);
  return {
      .title = {"DashUp Mode", "擎天模式"},
      .caption = Caption{.text = level.caption, .offset = {{0.45f, 0.6f}, {0.5f, 0.64f}}},
      .playCounter = std::string(level.playCounter),
      .best = Record::highestScore(subMode.key("bestNumMode61")),
      .help = Help{.beginnerKey = subMode.key("beginnerMode61"),
                   .title = {"Up Up Up !", "直上云霄!"},
                   .hint = {"Tap to Jump, GoGoGoGo!.", "撞死，摔死，夹死，晕死，非死不可。"},
                   .hintSize = {35, 33}},
      .thanks = Thanks{.key = subMode.key("isThanksMode61"),
                       .style = Thanks::Style::PictureAndTwoLines,
                       .size = 35,
                       .picture = "thanks02.png",
                       .secondLine = {"this amazing idea!", "提供玩法建议!"}},
      .exits = {.returnPage = MenuPage::Third},
      .panelDepth = 18,
      .newBestDepth = 22,
  };
}

void Mode61::CreateTiles() {
  const Level& level = subMode.pick(kLevels);
  // The bar height, windmill kind and colour must be set before createBox and the ground band read
  // them.
  barHeight_ = level.barHeight;
  windmills_ = level.windmills;
  obstacleColor_ = colorManage.tileColor();

  helpFinger_.addFinger(*this, "helpFinger.png", {.at = Vec2{W / 2, H / 2 + 30}, .anchor = Vec2{0.5f, 0}});
  scoreLabel_ = &addScoreLabel(*this, kScoreDepth);
  addPlate(*this);
  groundBand_ = &add<Sprite>({.at = Vec2{0, 0},
                              .z = kGroundDepth,
                              .anchor = anchor::kBottomLeft,
                              .scale = Scale{W, kGroundHeight},
                              .color = obstacleColor_},
                             "pix1.png");
  clouds_ = &add<Clouds>({.z = kBackgroundDepth}, 60);
  createBall();
  createBox();
  everyTick(&Mode61::step);
}

void Mode61::createBall() {
  ball_ = &add<Ball61>({.at = Vec2{W / 2, H / 2 - 50}, .z = kPieceDepth, .scale = kBallScale});
  ball_->look(true);
  ball_->run(bob(0.5s, {0, 25}));
}

// The draws of obstacles made in the same second are the same.
void Mode61::createBox() {
  for (const float y : {H, 1.6f * H}) {
    reseedFromClock(context());
    const Seconds move{random().getRandomNumber(4, 5) / 5.0};
    const Seconds rest{random().getRandomNumber(0, 3) / 10.0};
    addBarPair(y, false, move, rest);
  }
}

// Called for each point, so the stock of obstacles ahead stays level.
void Mode61::addBox() {
  if (bars_.empty()) return;
  reseedFromClock(context());
  const Seconds move{random().getRandomNumber(4, 5) / 5.0};
  const Seconds rest{random().getRandomNumber(0, 6) / 10.0};
  // Kinds 0 and 1 are bar pairs, first open or first closed; 2 and 3 are windmills. Without
  // windmills only the first two can come up, and with them half of the obstacles are windmills.
  const int kind = random().next() % (windmills_ == Windmills::None ? 2 : 4);
  if (kind >= 2) return addRoteBox();
  addBarPair(kNewObstacleHeight, kind == 1, move, rest);
}

// Both bars run the same timing with mirrored ways. A full cycle takes twice the move and rest
// together: 0.8 s and 0.2 s make 2 s.
void Mode61::addBarPair(float y, bool closedFirst, Seconds move, Seconds rest) {
  const float left = closedFirst ? W / 4 : -40;
  const float offset = closedFirst ? -kBarReach : kBarReach;
  for (const float side : {1.0f, -1.0f}) {
    auto& bar = add<Box61>({.at = Vec2{side > 0 ? left : W - left, y},
                            .z = kBarDepth,
                            .scale = Scale{W / 2, barHeight_},
                            .color = obstacleColor_});
    const Vec2 way{side * offset, 0};
    bar.run(forever(sequence(delay(rest), moveBy(move, way), delay(rest), moveBy(move, -way))));
    // Only the left bar scores, so that a pair counts once.
    bar.scores = side > 0;
    bars_.push_back(&bar);
  }
}

void Mode61::addRoteBox() {
  // Only at the All level is the second draw made, and then either number of arms can come up.
  boxCombination(kNewObstacleHeight, windmills_ == Windmills::All && random().next() % 2 == 1);
}

void Mode61::boxCombination(float y, bool threeArms) {
  const Vec2 left{W / 3 - 30, y};
  const Vec2 right{2 * W / 3 + 30, y};
  // The two windmills turn against each other at 50 degrees a second, a full turn in 7.2 s.
  const float speed = random().next() % 2 == 0 ? 50 : -50;
  static constexpr std::array<float, 3> kThreeLeft{0, 120, 240};
  // The right angles are the left ones mirrored, 180 less each: 0, 120 and 240 become 180, 60 and
  // -60, here written as 180, 420 and 300. With opposite speeds the two sides stay mirror images.
  static constexpr std::array<float, 3> kThreeRight{180, 300, 420};
  static constexpr std::array<float, 2> kTwo{0, 180};
  const std::span<const float> leftAngles = threeArms ? std::span<const float>(kThreeLeft) : kTwo;
  const std::span<const float> rightAngles = threeArms ? std::span<const float>(kThreeRight) : kTwo;
  for (const float angle : leftAngles) createRoteBox(left, angle, speed);
  // Beams reach from the hubs out past the walls. No hit test looks at them; the left one serves
  // rushScore as the line to pass.
  Sprite& leftBeam = addBeam(left, {1, 0.5f});
  for (const float angle : rightAngles) createRoteBox(right, angle, -speed);
  Sprite& rightBeam = addBeam(right, anchor::kLeft);
  windmillParts_.push_back({&leftBeam, nullptr, WindmillPart::Role::LeftBeam});
  windmillParts_.push_back({&rightBeam, nullptr, WindmillPart::Role::RightBeam});
}

void Mode61::createRoteBox(Vec2 at, float angle, float speed) {
  auto& arm =
      add<RoteBox61>({.at = at, .z = kPieceDepth, .anchor = anchor::kLeft, .color = obstacleColor_}, angle, speed);
  // The arm is stored twice: as a sprite to be scrolled and removed like a beam, and as an arm to
  // be turned, faded and tested for hits.
  windmillParts_.push_back({&arm, &arm, WindmillPart::Role::Arm});
}

Sprite& Mode61::addBeam(Vec2 at, Vec2 anchor) {
  return add<Sprite>({.at = at, .z = kPieceDepth, .anchor = anchor, .scale = Scale{W / 2, 40}, .color = obstacleColor_},
                     "pix1.png");
}

void Mode61::coinFly(Vec2 at) {
  auto& coin = add<Coin61>({.at = at, .z = kPieceDepth});
  coin.velocity = {static_cast<float>(random().getRandomNumber(200, 500)),
                   static_cast<float>(random().getRandomNumber(50, 100))};
  coin.run(forever(sequence(scaleTo(0.8s, 1.2f), scaleTo(0.8s, 0.8f))));
  flyingCoins_.push_back(&coin);
}

// Off the walls, rising across the right half and sinking across the left: it keeps its height while the view
// brings it down.
void Mode61::keepLooping(Coin61& coin) const {
  const float half = coin.width() / 2;
  if (coin.x() >= W - half) {
    coin.setX(W - half - 5);
    coin.velocity.x = -coin.velocity.x;
  }
  if (coin.x() <= half) {
    coin.setX(half + 5);
    coin.velocity.x = -coin.velocity.x;
  }
  Vec2& v = coin.velocity;
  // From the middle the coin rises to the right wall and back, sinks to the left wall and back,
  // and is then at its old height, apart from the scroll.
  if (v.x > 0 && v.y < 0 && coin.x() > W / 2) v.y = -v.y;
  if (v.x < 0 && v.y > 0 && coin.x() < W / 2) v.y = -v.y;
}

bool Mode61::onTouchBegan(const Touch& /*touch*/) {
  if (ball_->dead) return false;
  musicManage.playMusic();
  if (std::exchange(waitingForFirstTap_, false)) {
    startRun();
    helpFinger_.fadeAway();
    // The waiting bob has to stop here, or it would go on moving the ball along with its velocity.
    ball_->stopAllActions();
    groundBand_->run(moveBy(0.5s, {0, -kGroundDrop}));
  }
  // Sets the speed rather than adding to it, so a tap lifts the ball equally from a fall or a
  // climb: about 278 units, 1000² / (2 × 1800).
  ball_->velocity.y = kJump;
  ball_->run(sequence(scaleTo(0.1s, 0.8f), scaleTo(0.1s, 1.1f), scaleTo(0.1s, 1.0f)));
  return true;
}

void Mode61::step() {
  constexpr float dt = VelocitySprite::kTickSeconds;
  for (const WindmillPart& part : windmillParts_) {
    if (part.arm && !part.leaving) part.arm->step(dt);
  }
  for (Coin61* coin : flyingCoins_) {
    coin->step(dt);
    keepLooping(*coin);
  }
  if (waitingForFirstTap_) return;

  ball_->step(dt);
  const float vy = ball_->velocity.y;
  // The view keeps the ball halfway up; once dead, it follows the fall until the fall is fast.
  const bool isFollowed = ball_->dead ? ball_->y() <= H / 2 && vy > -2500 : ball_->y() >= H / 2;
  if (isFollowed) {
    // The ball's own step has already moved it; putting it back and shifting the rest by the same
    // distance turns its climb into a scroll.
    ball_->setPosition({W / 2, H / 2});
    scroll(-vy * dt);
  }
  // ballDead starts the fall at -600 with -3500 a second squared, so this comes after about 0.4 s.
  // The ground is up 0.3 s later, while the view stops following at about 0.54 s.
  if (vy < -2000 && std::exchange(groundPending_, false)) groundBand_->run(moveBy(0.3s, {0, kGroundDrop}));
  if (ball_->dead) {
    if (!ball_->landed && ball_->hasReached(*groundBand_)) land();
  } else if (ball_->y() < 0) {
    ballDead();
  }
  // Integer halves: a score of 4 gives 2, so each second point sends one coin.
  if (score / 2 > coinsSpawned_) {
    coinsSpawned_ = score / 2;
    coinFly({W / 2, 1.4f * H});
  }
  deleteBox();
  deleteRoteBox();
  // Hits are tested before points and coins, and those return once the ball is dead, so the tick
  // that kills pays nothing.
  Collision();
  rBoxCollision();
  rushScore();
  coinCollision();
}

void Mode61::scroll(float dy) {
  for (Box61* bar : bars_) bar->shift({0, dy});
  for (Coin61* coin : flyingCoins_) coin->shift({0, dy});
  for (const WindmillPart& part : windmillParts_) part.sprite->shift({0, dy});
  // The clouds move at half speed and so look farther away.
  clouds_->scroll(0.5f * dy);
}

// One bar a tick goes, and one always stays.
void Mode61::deleteBox() {
  if (bars_.size() < 2) return;
  for (Box61* bar : bars_) {
    // Bars are kept for half a window below, since the fall after a death scrolls upwards and can
    // bring them back into sight. The mark stays set, so the second bar of a pair goes on the next
    // tick.
    if (bar->y() < -H / 2) bar->leaving = true;
  }
  if (const auto gone = std::ranges::find_if(bars_, &Box61::leaving); gone != bars_.end()) {
    (*gone)->remove();
    bars_.erase(gone);
  }
}

// An arm fades from a third of the way up, and goes a second later; a beam goes well below the window.
void Mode61::deleteRoteBox() {
  for (WindmillPart& part : windmillParts_) {
    if (part.leaving) continue;
    if (part.arm) {
      RoteBox61* arm = part.arm;
      if (arm->isFading() || arm->y() >= H / 3) continue;
      arm->startFading();
      arm->after(1s, [this, arm] {
        // The timer only marks the part. The erase below then takes it out of the scene and the
        // list together, so that no pointer to a removed arm stays in windmillParts_.
        for (WindmillPart& other : windmillParts_) other.leaving = other.leaving || other.arm == arm;
      });
    } else if (part.sprite->y() < -H / 2) {
      part.leaving = true;
    }
  }
  if (const auto gone = std::ranges::find_if(windmillParts_, &WindmillPart::leaving); gone != windmillParts_.end()) {
    gone->sprite->remove();
    windmillParts_.erase(gone);
  }
}

void Mode61::Collision() {
  if (ball_->dead || bars_.size() < 2) return;
  const Rect me = ball_->boundingBox();
  if (std::ranges::any_of(bars_, [&](const Box61* bar) { return bar->boundingBox().intersects(me); })) crash();
}

void Mode61::rBoxCollision() {
  if (ball_->dead) return;
  const bool isHit = std::ranges::any_of(windmillParts_, [&](const WindmillPart& part) {
    // The tip is given in the parent's space, the same as the ball's position, so the two can be
    // subtracted.
    return part.arm && !part.leaving && !part.arm->isFading() &&
           (part.arm->tip() - ball_->position()).length() < kTipReach;
  });
  if (isHit) crash();
}

void Mode61::rushScore() {
  if (ball_->dead) return;
  // point can add bars through addBox, so the loop walks a copy.
  for (Box61* bar : std::vector(bars_)) {
    if (bar->scores && ball_->y() > bar->y()) {
      bar->scores = false;
      point();
    }
  }
  // point can also append windmill parts and move the vector's storage. Hence the index, the count
  // taken beforehand, and the mark set before the call, after which `part` may no longer be valid.
  for (std::size_t i = 0, count = windmillParts_.size(); i < count; ++i) {
    WindmillPart& part = windmillParts_[i];
    if (part.role == WindmillPart::Role::LeftBeam && !part.scored && ball_->y() > part.sprite->y()) {
      part.scored = true;
      point();
    }
  }
}

void Mode61::point() {
  ++score;
  musicManage.play(Effect::coinSound);
  addBox();
  scoreLabel_->setText(std::to_string(score));
  scoreLabel_->run(labelPop());
}

void Mode61::coinCollision() {
  if (ball_->dead || flyingCoins_.empty()) return;
  const Rect me = ball_->boundingBox();
  // Caught coins and those more than 100 below the window leave by the same path, but only the
  // caught ones pay.
  std::erase_if(flyingCoins_, [&](Coin61* coin) {
    const bool isCaught = coin->boundingBox().intersects(me);
    if (isCaught) {
      coinsCollected += 2;
      addPlusLabel(*this, coin->position(), 2);
      musicManage.play(Effect::mergeSound);
    }
    if (!isCaught && coin->y() >= -100) return false;
    coin->remove();
    return true;
  });
}

// However many bars or tips it meets at once, the ball dies once.
void Mode61::crash() {
  if (ball_->dead) return;
  musicManage.overSound();
  BiankuangCameraShock(*this);
  ballDead();
}

void Mode61::ballDead() {
  // endRun tells whether this call ended the run; a later one changes nothing.
  if (!endRun()) return;
  ball_->dead = true;
  ball_->velocity.y = -600;
  ball_->acceleration.y = -3500;
  // Wherever it died, the ball starts its fall from just above the middle, where step begins to
  // follow it.
  ball_->setPosition({W / 2, H / 2 + 20});
  ball_->run(rotateBy(2s, 3600));
  groundPending_ = true;
}

void Mode61::land() {
  // Stops the ball's step but leaves its velocity below -2500. Setting that to zero would make
  // step follow the ball again and lift it back to the middle.
  ball_->landed = true;
  // Puts the ball's bottom at 124, one unit into the ground band.
  ball_->setPosition({W / 2, ball_->height() / 2 + kGroundHeight - 1});
  ball_->stopAllActions();
  ball_->acceleration.y = 0;
  musicManage.overSound();
  CameraShockBig(*this, 1);
  after(0.5s, &Mode61::GameOver);
}

void Mode61::GameOver() { showResult({.color = kPanelColor, .score = score, .diamonds = coinsCollected}); }

}  // namespace tessaly
