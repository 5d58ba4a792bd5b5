/*
 * Keeps a ball in the upper half of the window among boxes that bounce off its edges, while the
 * lower half is a panel for the finger. Nothing moves but the waiting bob and the clouds until a
 * first touch on the panel, which starts the run, the score timer and the first coin. From then on
 * step confines the ball, moves the boxes, and tests for the coin before the hit. Dragging only
 * shifts the ball and leaves the limits to step. The first hit ends the run and leads to GameOver;
 * hasEnded then holds back the score, the boxes and further hits.
 */
#include "modes/physics/dodge.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/frame/auto_play_music.h"
#include "play/frame/camera_shock.h"
#include "play/frame/plus_label.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

struct BoxStart {
  Vec2 velocity;
  Size size;
  // Chosen with the size so that the box starts flush with an edge of the upper half: one 80 by
  // 120 at (40, H - 60) touches the left and top edges.
  Vec2 center;
};

constexpr float W = kWidth;
constexpr float H = kHeight;

// Fewer boxes than the other levels, but faster: 260 along each axis against 200.
constexpr std::array kEasy{
    BoxStart{{260, -260}, {80, 120}, {40, H - 60}},
    BoxStart{{-260, -260}, {80, 80}, {W - 40, H - 40}},
    BoxStart{{-260, 260}, {130, 80}, {W - 65, H / 2 + 40}},
};
constexpr std::array kNormal{
    BoxStart{{200, -200}, {80, 80}, {40, H - 40}},
    BoxStart{{-200, -200}, {80, 80}, {W - 40, H - 40}},
    BoxStart{{-200, 200}, {110, 80}, {W - 55, H / 2 + 40}},
    BoxStart{{200, 200}, {160, 60}, {80, H / 2 + 30}},
};
// HARD takes the first six of these and SERIOUS all eight, so the order matters and a change to
// the first six alters both levels.
constexpr std::array kSerious{
    BoxStart{{200, -200}, {80, 80}, {40, H - 40}},          BoxStart{{-200, -200}, {80, 70}, {W - 40, H - 35}},
    BoxStart{{-200, 200}, {110, 80}, {W - 55, H / 2 + 40}}, BoxStart{{200, 200}, {160, 60}, {80, H / 2 + 30}},
    BoxStart{{200, -200}, {60, 80}, {30, 3 * H / 4}},       BoxStart{{-200, -200}, {60, 60}, {W - 30, 3 * H / 4}},
    BoxStart{{-200, -200}, {40, 40}, {W / 2, H - 20}},      BoxStart{{200, 200}, {30, 30}, {W / 2, H / 2 + 15}},
};

struct Level {
  Text caption;
  std::string_view playCounter;
  std::span<const BoxStart> boxes;
  // Zero brings the next coin at once.
  Seconds nextCoin;  ///< After a pickup.
};

const auto kLevels = std::to_array<Level>({
    {{"EASY", "简单"}, "dodge_easy", kEasy, 2s},
    {{"NORMAL", "中等"}, "dodge_normal", kNormal, 0s},
    {{"HARD", "困难"}, "dodge_hard", std::span(kSerious).first(6), 0s},
    {{"SERIOUS", "灾难"}, "dodge_serious", kSerious, 0s},
});

constexpr std::array kPanelColors{Rgb{0, 198, 234}, Rgb{138, 123, 194}, Rgb{203, 178, 150}};
constexpr std::array kTouchPanelColors{Rgb{244, 164, 96}, Rgb{138, 123, 194}, Rgb{0, 198, 234}};
constexpr float kBallScale = 0.85f;
// The side of the square tested around the ball's centre. It is fixed and doesn't follow
// kBallScale.
constexpr float kHitSquare = 46;

}  // namespace

Box60::Box60(Context& context, Vec2 velocity, Size size) : VelocitySprite(context, "pix1.png"), boxSize(size) {
  // The parameter hides the member of the same name, hence `this`.
  this->velocity = velocity;
  // The picture is stretched by its scale to the wanted size, which boxSize keeps in units for the
  // bounces in step.
  setScale({size.width, size.height});
}

ModeTraits Mode60::traits() const {
  const Level& level = subMode.pick(kLevels);
  return {
      .title = {"Dodge Mode", "躲避模式"},
      .caption = Caption{.text = level.caption, .offset = {{0.45f, 0.6f}, {0.5f, 0.64f}}},
      .playCounter = std::string(level.playCounter),
      .best = Record::highestScore(subMode.key("bestNumMode60")),
      .help = Help{.beginnerKey = subMode.key("beginnerMode60"),
                   .shown = Help::Always{},
                   .title = {"AVOID THE TILES", "千万别碰到方块"},
                   .titleSize = {50, 55},
                   .hint = {"TAP AND SLIDE HERE TO MOVE", "在这里拖动来控制小球"},
                   .hintSize = {35, 45},
                   .middle = kHeight / 4 + 50,
                   .plate = false,
                   .bold = true,
                   .titleInk = kWhite,
                   .hintInk = kWhite,
                   .fadeOut = 0.5s},
      .exits = {.returnPage = MenuPage::Third},
      .panelDepth = 18,
      .newBestDepth = 22,
  };
}

Parts Mode60::parts() const { return {AutoPlayMusic::Rules{}}; }

void Mode60::CreateTiles() {
  // GameMode reads the colour, so it must be drawn first.
  boxColor_ = colorManage.tileColor();
  ball_ = &add<SmallBall>({.at = kWindow.at({0.5f, 0.75f}), .z = 8, .scale = kBallScale});
  ball_->run(bob(0.5s, {0, 25}));
  ballRadius_ = ball_->width() / 2;
  // At depth 10 the panel covers the ball at 8 and the boxes at 9 wherever they reach below the
  // middle; the score labels at 12 stay above it.
  add<ColorLayer>({.z = 10}, random().pick(kTouchPanelColors), Size{kWidth, kHeight / 2});
  add<Clouds>({.z = kBackgroundDepth}, 60);
  GameMode();
  scorePlate_.emplace(*this, ScorePlate::Look{.depth = 12, .plateDepth = 11});
  bigScoreLabel_ =
      &add<Label>({.at = kWindow.at({0.5f, 0.25f}), .z = 12, .opacity = 0, .visible = false}, "0", arialBold(300));
  everyTick(&Mode60::step);
}

void Mode60::GameMode() {
  for (const BoxStart& start : subMode.pick(kLevels).boxes) {
    auto& box =
        add<Box60>({.at = start.center, .z = 9, .color = boxColor_, .opacity = 220}, start.velocity, start.size);
    boxes_.push_back(&box);
  }
}

bool Mode60::onTouchBegan(const Touch& touch) {
  if (hasEnded()) return false;
  musicManage.playMusic();
  if (waitingForTouch_) {
    // Only the touch that starts the run has to be on the panel; later ones may begin anywhere.
    if (toLocal(touch.at).y > kHeight / 2) return false;
    startRun();
    ball_->stopAllActions();
    // Two points a second: ten seconds survived make 20.
    every(0.5s, &Mode60::rushScore);
    addCoin();
    bigScoreLabel_->setVisible(true);
    bigScoreLabel_->run(sequence(delay(0.5s), fadeTo(0.5s, 80)));
    waitingForTouch_ = false;
  }
  return true;
}

void Mode60::onTouchMoved(const Touch& touch) {
  if (waitingForTouch_ || hasEnded()) return;
  // The ball follows the finger's movement, not its place, at one and a half times the distance: a
  // drag of 40 shifts it by 60.
  ball_->shift((toLocal(touch.at) - toLocal(touch.previous)) * 1.5f);
}

void Mode60::step() {
  if (waitingForTouch_) return;
  const float r = ballRadius_;
  // Runs before the hit tests, so a fast drag can't carry the ball out of the field. Vertically a
  // tenth of the radius may pass the edge.
  ball_->setX(std::max(std::min(ball_->x(), kWidth - r), r));
  ball_->setY(std::max(std::min(ball_->y(), kHeight - 0.9f * r), midline + 0.9f * r));

  for (Box60* box : boxes_) {
    if (!hasEnded()) box->step();
    const Size half{box->boxSize.width / 2, box->boxSize.height / 2};
    if (box->x() > kWidth - half.width) {
      // Setting the box back on the edge before turning it matters: one left beyond it could be
      // turned again on the next tick and stick there.
      box->setX(kWidth - half.width);
      box->velocity.x = -box->velocity.x;
    }
    if (box->x() < half.width) {
      box->setX(half.width);
      box->velocity.x = -box->velocity.x;
    }
    if (box->y() > kHeight - half.height) {
      box->setY(kHeight - half.height);
      box->velocity.y = -box->velocity.y;
    }
    if (box->y() < midline + half.height) {
      box->setY(midline + half.height);
      box->velocity.y = -box->velocity.y;
    }
  }
  // The coin comes first, so one reached in the tick of the fatal hit still counts.
  coinCollosion();
  ballCollosion();
}

void Mode60::addCoin() {
  if (coin_) coin_->remove();
  // Keeps the coin's centre at least 80 from the edges of the upper half: x runs from 80 to kWidth
  // - 81.
  const int x = 80 + random().next() % static_cast<int>(kWidth - 160);
  const int y = static_cast<int>(kHeight / 2 + 80) + random().next() % static_cast<int>(kHeight / 2 - 160);
  coin_ = &add<Sprite>({.at = Vec2{static_cast<float>(x), static_cast<float>(y)}, .opacity = 0}, "coin.png");
  coin_->run(fadeIn(0.8s));
  coin_->run(bob(0.5s, {0, 25}));
}

void Mode60::coinCollosion() {
  if (hasEnded() || !coin_) return;
  // The opacity test makes a coin that has just appeared out of reach until it has mostly faded
  // in, about 0.63 s of the 0.8 s. Without it a coin that appears on the ball would be taken at
  // once.
  if ((coin_->position() - ball_->position()).length() > 50 || coin_->opacity() <= 200) return;
  musicManage.play(Effect::getScoreSound);
  ++coinsCollected;
  addPlusLabel(*this, coin_->position(), 1);
  musicManage.play(Effect::mergeSound);
  coin_->remove();
  // Must be cleared before addCoin, which removes whatever coin_ still points to.
  coin_ = nullptr;
  const Seconds wait = subMode.pick(kLevels).nextCoin;
  if (wait == 0s) return addCoin();
  after(wait, &Mode60::addCoin);
}

void Mode60::ballCollosion() {
  if (hasEnded()) return;
  const Rect hitArea{ball_->position() - Vec2{kHitSquare / 2, kHitSquare / 2}, {kHitSquare, kHitSquare}};
  const bool isHit =
      std::ranges::any_of(boxes_, [&](const Box60* box) { return box->boundingBox().intersects(hitArea); });
  if (!isHit) return;
  // Ending the run first makes the later ticks return early, so the shock, the burst and GameOver
  // come once.
  endRun();
  musicManage.overSound();
  CameraShockBig(*this, 2.5f);
  after(0.3s, &Mode60::GameOver);
  ball_->setVisible(false);
  // The files count from 1 and the kinds from 0: kind 0 bursts with ballBomb1.plist.
  add<Particles>({.at = ball_->position(), .z = 12, .scale = Scale{-2.2f, -2.2f}},
                 fmt::format("ballBomb{}.plist", ball_->ballKind() + 1));
}

void Mode60::rushScore() {
  // The half-second timer isn't stopped by the hit, so without this the score would go on rising
  // until the result shows.
  if (hasEnded()) return;
  scorePlate_->show(++score);
  bigScoreLabel_->setText(std::to_string(score));
}

void Mode60::GameOver() {
  showResult({.color = random().pick(kPanelColors), .score = score, .diamonds = coinsCollected});
}

}  // namespace tessaly
