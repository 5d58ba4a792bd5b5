/*
 * Steers a ball sideways between sinking rows by a constant pull that each tap reverses. HoresDown
 * integrates the pull into speed and position, while AutoMoved sinks the hammers along with the
 * rows. Score tests the hammers after the shared bar test, and HoresDownGround ends the game near
 * the side edges. After a crash, drop closes the distance to the ground, then onLanded hides the
 * obstacles and schedules the result. The chosen sub-mode sets the strength of the pull and
 * whether hammers hang beside the gaps.
 */
#include "modes/flyjump/swing.h"

#include <array>
#include <cmath>

#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"

namespace tessaly {
namespace {

struct Level {
  Text caption;
  std::string_view playCounter;
  float swingAccel;
  bool hasHammers;
};

constexpr auto kLevels = std::to_array<Level>({
    {{"NOVICE", "入门"}, "swing_novice", 0.4f, false},
    {{"MASTER", "大师"}, "swing_master", 0.5f, true},
});

constexpr std::array kPanelColors{Rgb{0, 198, 234}, Rgb{138, 123, 194}, Rgb{203, 178, 150}};
constexpr float kBallScale = 0.8f;
constexpr float kHammerHead = 76;

/// The foot of a hammer's handle, in the hammer's own space: the middle of the square that hits.
Vec2 handleFoot(const Node& hammer) { return {hammer.width() / 2 - 2, 40}; }

}  // namespace

// The play counter is left empty when the stored sub-mode lies outside kLevels.
ModeTraits Mode31::traits() const {
  const Level& level = subMode_.pick(kLevels);
  return {
      .title = {"Swing Mode", "摇摆模式"},
      .caption = Caption{level.caption},
      .playCounter = std::string(subMode_.isIn(kLevels) ? level.playCounter : ""),
      .best = Record::highestScore(subMode_.key("bestNumMode31")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode31"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode31"), 10},
                   .title = {"Swing Dots!", "摇摇欲坠了!"},
                   .hint = {"Tap to change direction.", "点击屏幕改变飞行方向，不要摔手机哦"}},
      .exits = {.returnPage = MenuPage::Second},
      .panelDepth = kPanelDepth,
      .newBestDepth = kNewBestDepth,
  };
}

// createField comes first: it creates the ball that gets the wing and the rows that CreateZhuzi
// adds to.
void Mode31::CreateTiles() {
  createField({.barHeight = 52, .gapWidth = 330, .cap = {30, 52}}, kBallScale, 0.5s, "helpFinger_swing.png");
  ballWing_ = &smallBall().addWing();
  CreateZhuzi(0.9f * kHeight);
}

void Mode31::CreateZhuzi(float y) {
  const Rgb color = colorManage.nextTileColor();
  const Rect gap = rows->addRow(y, color);
  if (!subMode_.pick(kLevels).hasHammers) return;
  // The pivots lie 30 outside the gap on either side, level with its middle, and the hammers take
  // the row's colour.
  addHammer({gap.right() + 30, gap.center().y}, color);
  addHammer({gap.left() - 30, gap.center().y}, color);
}

void Mode31::addHammer(Vec2 pivot, Rgb color) {
  Node& hammer = hammers_.add(
      add<Sprite>({.at = pivot, .z = 1, .anchor = Vec2{0.5f, 1}, .rotation = -20, .tag = 80}, "chuizi.png"));
  // The foot lies 2 left of the hammer's middle, half the handle's width of 4, which centres the
  // handle.
  hammer.add<ColorLayer>({.at = handleFoot(hammer), .z = 1, .tag = 88}, color, Size{4, 150});
  hammer.add<ColorLayer>({.z = 1, .tag = 88}, color, Size{kHammerHead, kHammerHead});
  // The turns are relative, so the starting rotation of -20 matters: +40 leads to 20 and -40 back
  // to -20, an even swing about the pivot at the top.
  hammer.run(forever(sequence(rotateBy(1.6s, 40), rotateBy(1.6s, -40))));
}

void Mode31::onRunStarted() {
  RowsMode::onRunStarted();
  swingAccel_ = subMode_.pick(kLevels).swingAccel * (random().getRandomNumber(0, 2) == 0 ? -1.0f : 1.0f);
}

void Mode31::onTap() {
  // Before the run starts the pull is 0, and negating it would do nothing but turn the eye the
  // wrong way.
  if (swingAccel_ == 0) return;
  swingAccel_ = -swingAccel_;
  eyeOnRight_ = !eyeOnRight_;
  smallBall().look(eyeOnRight_);
}

void Mode31::AutoMoved() {
  RowsMode::AutoMoved();
  // Hammers are nodes of their own, not children of the bars, so they need the same speed and the
  // same removal rule to stay with their row.
  hammers_.shift({0, -kScrollSpeed});
  hammers_.removeIf(FallingRows::isGone);
}

void Mode31::HoresDown() {
  // Moves before accelerating, so a novice's first steps are 0, 0.4 and 0.8. A tap flips the pull
  // but keeps the speed: at 4 against -0.4, the ball drifts another 22 over ten ticks before it
  // turns back.
  ball->shift({swingSpeed_, 0});
  swingSpeed_ += swingAccel_;
}

void Mode31::HoresDownGround() {
  const float margin = ball->width() / 3;
  if (ball->x() <= margin || ball->x() >= kWidth - margin) GameOver();
}

void Mode31::Score() {
  RowsMode::Score();
  // Half the scaled ball plus half the hammer's square, tested per axis as boxes. For a ball
  // width() of 50 it is (40 + 76) / 2 = 58.
  const float reach = (kBallScale * ball->width() + kHammerHead) / 2;
  for (const Node* hammer : hammers_) {
    // toParent() carries the foot through the hammer's current rotation into the space the ball's
    // position is in, so the test follows the swing.
    const Vec2 apart = hammer->toParent()(handleFoot(*hammer)) - ball->position();
    if (std::abs(apart.x) <= reach && std::abs(apart.y) <= reach) GameOver();
  }
}

// The world rises to bring the ground back under the ball.
void Mode31::drop(float way) {
  rows->raise(way);
  hammers_.shift({0, way});
  // The ball sinks by half of what the world rises, so a way of 10 closes the distance by 15.
  ball->shift({0, -way / 2});
}

void Mode31::onLanded() {
  for (Node* bar : *rows) bar->setVisible(false);
  for (Node* hammer : hammers_) hammer->setVisible(false);
  CameraShockBig(*this, crashShake());
  after(0.1s, &Mode31::GameOver2);
}

void Mode31::GameOver2() { showResult({.color = random().pick(kPanelColors), .score = score, .diamonds = score}); }

}  // namespace tessaly
