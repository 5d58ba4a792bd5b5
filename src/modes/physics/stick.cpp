/*
 * Plays rounds in which a held finger grows a stick that must bridge a gap to the next platform. A
 * touch starts the growth, the release calls judge, and from there delayed calls chain the steps:
 * lay the stick, roll the ball, shift the scene back, drop the old ground and add a platform.
 * nextGap_ and nextWidth_ describe the coming platform from the edge the stick stands on, and
 * every step reads them. groundReady_ falls when a stick starts and rises only when a new platform
 * has arrived, so no touch can break into the chain.
 */
#include "modes/physics/stick.h"

#include <array>
#include <limits>

#include "engine/scene/actions.h"
#include "play/boards/balls.h"
#include "play/boards/clouds.h"
#include "play/frame/camera_shock.h"

namespace tessaly {

// The fields after the counter default to false, so a row of kRules names only what sets its
// sub-mode apart.
struct Mode41::Rules {
  Text caption;
  std::string_view playCounter;
  bool thinner = false;
  bool feeling = false;
  bool drop = false;
};

namespace {

constexpr auto kRules = std::to_array<Mode41::Rules>({
    {{"CLASSIC", "经典"}, "stick_classic"},
    {{"THINNER", "减肥"}, "stick_thinner", true},
    {{"FEELING", "感觉"}, "stick_feeling", false, true},
    {{"DROP", "空投"}, "stick_drop", false, false, true},
});

// The edge lies kBallToStick beyond kBallX, so the stick of the first round stands where
// RemovePreGround puts the later ones.
constexpr float kCliffWidth = 0.15f * kWidth + 25;
constexpr float kGroundHeight = 0.35f * kHeight;
constexpr float kBallX = 0.15f * kWidth;
constexpr float kBallToStick = 25;
constexpr float kMaxGroundWidth = 200;
constexpr float kMinGroundWidth = 30;
constexpr float kThinnerMinWidth = 30;
constexpr float kThinnerSpan = 300;
constexpr float kDropHeight = 300;
constexpr float kLandTolerance = 10;
constexpr Size kPerfectZone{20, 8};
constexpr int kFullGrowth = 100;

}  // namespace

const Mode41::Rules& Mode41::rules() const { return subMode_.pick(kRules); }

ModeTraits Mode41::traits() const {
  return {
      .title = {"Stick Mode", "金箍棒模式"},
      .caption = Caption{rules().caption},
      .playCounter = std::string(subMode_.isIn(kRules) ? rules().playCounter : ""),
      .best = Record::highestScore(subMode_.key("bestNumMode41")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode41"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode41"), std::numeric_limits<int>::max()},
                   .title = {"Hold Your Finger", "长点，再长点！"},
                   .titleSize = 56,
                   .hint = {"Hold on screen to stretch out the stick.", "按住屏幕让金箍棒变长，变得更长。"},
                   .hintSize = {34, 35},
                   .fadeOut = 0.8s},
      .exits = {.returnPage = MenuPage::Second},
  };
}

void Mode41::CreateTiles() {
  // Anchored at its left end and turned by -90, so scaling its x makes it grow upwards from the
  // edge.
  stick_ = &add<Sprite>({.at = Vec2{kCliffWidth, kGroundHeight},
                         .z = 9,
                         .anchor = anchor::kLeft,
                         .scale = Scale{0.01f, 1},
                         .rotation = -90,
                         .visible = false},
                        "stick.png");
  add<Clouds>({.z = kBackgroundDepth}, 60);
  ball_ = &add<SmallBall>({.at = Vec2{kBallX, kGroundHeight}, .z = 8, .anchor = Vec2{0.5f, 0}, .scale = 0.5f});
  grounds_.push_back(&add<ColorLayer>({.z = 1}, kBlack, Size{kCliffWidth, kGroundHeight}));
  addPlatform();
  scorePlate_.emplace(*this);
  perfectLabel_ =
      &add<Label>({.z = 8, .color = kRed, .opacity = 0}, tr(Text{"PERFECT!!", "完美无瑕!!"}), headline(context(), 45));
  bonusLabel_ = &add<Label>({.at = Vec2{kWidth / 2, 0.2f * kHeight}, .z = 9, .color = kBlack, .opacity = 0}, "+1",
                            Font{"Arial", 35});
}

// Gap and width are drawn in the same second, and so from the same draw.
void Mode41::addPlatform() {
  // The thinner game keeps this gap, so its first platform, 300 wide, ends at the right side of
  // the screen.
  float gap = kWidth - kThinnerSpan - kCliffWidth;
  float width = thinnerWidth_;
  if (!rules().thinner) {
    reseedFromClock(context());
    const int forGap = random().next();
    // Runs from 20 to a gap that still leaves room on screen for a platform of the greatest width.
    gap = (kWidth - kMaxGroundWidth - kCliffWidth - 20) * static_cast<float>(forGap % 16) / 15 + 20;
    reseedFromClock(context());
    const int forWidth = random().next();
    // Six widths from 30 to about 171.7; the remainder is at most 5, so 200 itself is not reached.
    width = kMinGroundWidth + (kMaxGroundWidth - kMinGroundWidth) * static_cast<float>(forWidth % 6) / 6;
  }
  auto& platform = add<ColorLayer>({.at = Vec2{1.5f * kWidth, 0}, .z = 1}, kBlack, Size{width, kGroundHeight});
  grounds_.push_back(&platform);
  // A child of the platform, so it slides in and scrolls along with it.
  perfectMark_ = &platform.add<ColorLayer>(
      {.at = Vec2{width / 2 - kPerfectZone.width / 2, kGroundHeight - kPerfectZone.height}, .z = 1}, kRed,
      kPerfectZone);
  platform.run(moveTo(0.2s, {kCliffWidth + gap, 0}, kSineOut));
  nextGap_ = gap;
  nextWidth_ = width;
  after(0.2s, &Mode41::setGroundReadyTrue);
  // Shrinks after use: 300, 270, 243 and so on, until the width is no longer above 30, at about
  // 29.5. Other sub-modes shrink it too but do not read it.
  if (thinnerWidth_ > kThinnerMinWidth) thinnerWidth_ *= 0.9f;
}

// Only the finger that starts a stick grows it, and its release lays it down.
bool Mode41::onTouchBegan(const Touch& touch) {
  if (groundReady_ && !growingFinger_) {
    growingFinger_ = touch.id;
    groundReady_ = false;
    if (rules().feeling) stick_->setOpacity(0);
    stick_->setVisible(true);
    stick_->setRotation(rules().drop ? 0 : -90);
    // Raises the flat stick; StickPutDown lowers it by the same amount, so both must use
    // kDropHeight.
    if (rules().drop) stick_->shift({0, kDropHeight});
    everyTick(&Mode41::StickGrow);
    every(0.08s, &Mode41::StickGrowSound);
  }
  startRun();
  return true;
}

void Mode41::StickGrow() {
  if (growth_ >= kFullGrowth) return;
  ++growth_;
  stick_->setScale({static_cast<float>(growth_) / kFullGrowth, 1});
}

void Mode41::StickGrowSound() { musicManage.play(Effect::stickUpSound); }

// Taken from growth_, not from the scale on screen, so it still gives the grown length while a
// snap rescales the stick.
float Mode41::stickLength() const { return stick_->width() * static_cast<float>(growth_) / kFullGrowth; }

void Mode41::onTouchEnded(const Touch& touch) {
  if (growingFinger_ != touch.id) return;
  growingFinger_.reset();
  stick_->setOpacity(255);
  // Growth must stop before judge runs, as StickGrow would overwrite the scale of a snap.
  unschedule(&Mode41::StickGrow, &Mode41::StickGrowSound);
  judge();
}

void Mode41::judge() {
  const float length = laidLength_ = stickLength();
  const float gap = nextGap_;
  const float width = nextWidth_;
  const float middle = gap + width / 2;
  // With a gap of 100 and a width of 60, lengths from 90 to 170 carry the ball and 120 to 140 are
  // perfect. From 90 to 100 the stick is stretched to 100, and from 160 to 170 it is cut back to
  // 160.
  if (length < gap - kLandTolerance || length > gap + width + kLandTolerance) {
    endRun();
    after(0.2s, &Mode41::putDownSound);
    after(0.3s, &Mode41::BallMovingGameOver);
    return StickPutDown(false, 1);
  }
  if (length >= middle - kPerfectZone.width / 2 && length <= middle + kPerfectZone.width / 2) {
    // Adds a point of its own to the one for crossing, so a perfect stick is worth two.
    after(0.2s, &Mode41::perfect);
  } else {
    after(0.2s, &Mode41::putDownSound);
  }
  if (length < gap) {
    StickPutDown(true, gap / stick_->width());
  } else if (length > gap + width) {
    StickPutDown(true, (gap + width) / stick_->width());
  } else {
    StickPutDown(false, 1);
  }
  // Starts once the stick, which takes 0.25 seconds, is down.
  after(0.3s, &Mode41::BallMoving);
}

void Mode41::StickPutDown(bool snap, float scale) {
  ActionPtr lay = rules().drop ? moveBy(0.25s, {0, -kDropHeight}, kSineIn) : rotateTo(0.25s, 0, kSineIn);
  if (snap) lay = together(std::move(lay), scaleTo(0.25s, {scale, 1}, kSineIn));
  stick_->run(std::move(lay));
}

void Mode41::putDownSound() { musicManage.play(Effect::putDownSound); }

void Mode41::perfect() {
  musicManage.play(Effect::perfectScoreSound);
  PerfectAni();
  bonusLabel_->setOpacity(255);
  bonusLabel_->setPosition({kBallX + laidLength_ + 15, kGroundHeight + 20});
  bonusLabel_->run(together(moveBy(0.5s, {0, 80}), fadeOut(0.5s)));
  scorePlate_->show(++score_);
  scorePlate_->pop();
}

void Mode41::PerfectAni() {
  perfectLabel_->setPosition({kWidth / 2, kHeight - 200});
  perfectLabel_->setScale(0.1f);
  perfectLabel_->setOpacity(255);
  perfectLabel_->run(sequence(labelPop(), delay(1.0s), scaleTo(0.1s, 1.3f), scaleTo(0.2s, 0.1f), fadeOut(0.05s)));
}

void Mode41::BallMoving() {
  // Stops the ball kBallToStick short of the platform's far edge, the same place it held on the
  // ground it left.
  ball_->run(moveBy(0.5s, {nextGap_ + nextWidth_, 0}));
  after(0.5s, &Mode41::ResetCamera);
}

void Mode41::ResetCamera() {
  musicManage.buttonSound();
  musicManage.play(Effect::getScoreSound);
  scorePlate_->show(++score_);
  scorePlate_->pop();
  // Moving everything back by the distance the ball rolled returns it to kBallX and brings the
  // platform's far edge to the old cliff edge, so the next gap is measured from the same point.
  const Vec2 back{-(nextGap_ + nextWidth_), 0};
  ball_->run(moveBy(0.2s, back));
  stick_->run(moveBy(0.2s, back));
  for (ColorLayer* ground : grounds_) ground->run(moveBy(0.2s, back));
  perfectMark_->remove();
  after(0.2s, &Mode41::RemovePreGround);
}

void Mode41::RemovePreGround() {
  // grounds_ holds the ground left behind first and the one under the ball second; addPlatform
  // then appends the next target.
  grounds_.front()->remove();
  grounds_.erase(grounds_.begin());
  growth_ = 1;
  stick_->setPosition({ball_->x() + kBallToStick, kGroundHeight});
  stick_->setScale({0.01f, 1});
  stick_->setVisible(false);
  addPlatform();
}

void Mode41::BallMovingGameOver() {
  // Takes the ball from its place to the tip of the stick, whose base is kBallToStick ahead.
  ball_->run(moveBy(0.5s, {laidLength_ + kBallToStick, 0}));
  after(0.5s, &Mode41::ballDown);
}

void Mode41::ballDown() {
  ball_->run(moveBy(0.2s, {0, -kGroundHeight}));
  // Swings the stick on around its base until it hangs down.
  stick_->run(rotateBy(0.15s, 90));
  after(0.2s, &Mode41::GameOver);
}

void Mode41::GameOver() {
  musicManage.overSound();
  BiankuangCameraShock(*this);
  showResult({.color = {24, 219, 99}, .score = score_, .diamonds = score_});
}

}  // namespace tessaly
