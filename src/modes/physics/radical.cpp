/*
 * Lowers rows of wall past a ball that keeps its height and only moves sideways, each row with one
 * gate to steer through. Held touches set ballVx_, updateBallPosX applies it and wraps the ball
 * round the edges, and AutoMoved moves the walls and coins and judges hits, points and pickings.
 * gameLogic then clears what has sunk away and stacks a new row on top. The Piece tags in walls_
 * tell these functions what each strip is and whether its row has been counted.
 */
#include "modes/physics/radical.h"

#include <fmt/core.h>

#include <array>
#include <cstdlib>

#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/boards/obstacles.h"
#include "play/frame/camera_shock.h"

namespace tessaly {

struct Mode55::Pace {
  Text caption;
  std::string_view playCounter;
  float wallSpeed;
  float moveSpeed;
  // How far each end of a strip is pulled in for the hit test; a larger value forgives more.
  float hitInset;
  Rgb panel;
  Rgb stripes;
  float coinRise;
  std::array<std::string_view, 2> fingers;
};

namespace {

constexpr auto kPaces = std::to_array<Mode55::Pace>({
    {{"NORMAL", "温顺"},
     "radical_normal",
     5.3f,
     5.5f,
     30,
     {0, 140, 158},
     {0, 95, 107},
     50,
     {"helpFinger_radical1.png", "helpFinger_radical2.png"}},
    {{"FASTER", "狂野"},
     "radical_faster",
     8,
     8.5f,
     50,
     {245, 99, 74},
     {237, 48, 60},
     45,
     {"helpFinger_radical1_2.png", "helpFinger_radical2_2.png"}},
});

constexpr float kBallScale = 0.36f;
constexpr float kThickness = 20;
// Five gate slots share the width left between two edges of kThickness.
constexpr float kSlotWidth = (kWidth - 40) / 5;
constexpr float kRowSpacing = kHeight / 4;
constexpr int kPieceDepth = 1;
constexpr int kBobTag = 1001;

}  // namespace

const Mode55::Pace& Mode55::pace() const { return subMode_.pick(kPaces); }

ModeTraits Mode55::traits() const {
  return {
      .title = {"Radical Mode", "激进模式"},
      .caption = Caption{pace().caption},
      .playCounter = std::string(subMode_.isIn(kPaces) ? pace().playCounter : ""),
      .best = Record::highestScore(subMode_.key("bestNumMode55")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode55"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode55"), 15},
                   .title = {"Take a Breath!", "别激动，骚年!"},
                   .hint = {"Hold Left or Right to Move.", "按住屏幕左边或右边来控制方向."},
                   .hintSize = {36, 33}},
      .exits = {.returnPage = MenuPage::Third},
      .panelDepth = 18,
      .newBestDepth = 22,
  };
}

void Mode55::CreateTiles() {
  add<Clouds>({.z = kBackgroundDepth}, 60);
  ball_ = &add<SmallBall>({.at = kCenter, .z = 8, .scale = kBallScale});
  ball_->look(true);
  // Tagged so that the first touch can stop the bobbing alone.
  ball_->run(bob(0.3s, {0, 20}), kBobTag);
  tail_ = &add<Particles>({.at = ball_->position() - Vec2{0, 8}, .z = 7},
                          fmt::format("ballTailParticle{}.plist", ball_->ballKind() + 1), Particles::WhenDone::Stay);
  tail_->setPositions(Particles::Positions::Free);
  everyTick(&Mode55::updateBallTailParticle);
  fingers_.addFinger(*this, pace().fingers[0], {.at = Vec2{kWidth / 4, 0.3f * kHeight}});
  fingers_.addFinger(*this, pace().fingers[1], {.at = Vec2{3 * kWidth / 4, 0.3f * kHeight}});
  scorePlate_.emplace(*this, ScorePlate::Look{.depth = 10});
  CreateBasicWall();
}

// Builds five rows from the bottom up at height 0, then lifts them together by two row spacings.
// The first bars then lie just under three quarters of the way up the window, leaving the ball
// room to start.
void Mode55::CreateBasicWall() {
  edgeArrow_ = &add<Sprite>({.z = 9, .scale = 0.4f, .visible = false}, "xiaojiantou.png");
  edgeArrow_->run(bob(0.3s, {20, 0}));
  for (int row = 0; row < 5; ++row) {
    getGateNum();
    // The first gate is always the middle one, above the ball. The second is then at most two
    // slots away, so its row has posts too.
    if (row == 0) gate_ = 3;
    // Gates up to two slots apart are reached across the window, and posts shut the edges. From 1
    // to 4 or 5, say, the edges stay open and the short way is round them.
    const bool nearGate = std::abs(gate_ - lastGate_) <= 2;
    const float y = static_cast<float>(row) * kRowSpacing;
    const bool coin = row > 0 && random().getRandomNumber(0, 2) == 0;
    if (row >= 2 && !nearGate && arrowPending_) showArrow(y + kRowSpacing / 2);
    addRow(y + kRowSpacing - kThickness, row == 0 || nearGate, coin);
  }
  // Whatever was placed against the rows has to rise with them, the arrow included.
  const Vec2 raise{0, 2 * kRowSpacing};
  for (ColorLayer* piece : walls_) piece->shift(raise);
  for (Node* coin : coins_) coin->shift(raise);
  edgeArrow_->shift(raise);
  plusLabel_ = &add<Label>({.z = 9, .color = Rgb{14, 143, 253}, .opacity = 0}, "+1", Font{"Arial", 50});
}

void Mode55::getGateNum() {
  do {
    gate_ = 1 + random().getRandomNumber(0, 5);
  } while (gate_ == lastGate_);
}

// The posts of a row close both edges from the row below up to its bars.
void Mode55::addRow(float barsY, bool withPosts, bool withCoin) {
  if (colorManage.tilesColorMode() == ColorMode::Family) colorManage.getTileColors();
  wallColor_ = colorManage.tileColor();
  if (withPosts) {
    for (const float x : {0.0f, kWidth - kThickness}) {
      addPiece(Piece::Post, {x, barsY - kRowSpacing + kThickness}, {kThickness, kRowSpacing});
    }
  }
  const float gate = static_cast<float>(gate_);
  // With a kWidth of 640, slots are 120 wide; gate 3 leaves the left bar at 0 to 260 and the right
  // one at 380 to 640, with a coin at 320.
  addPiece(Piece::LeftBar, {0, barsY}, {kSlotWidth * (gate - 1) + kThickness, kThickness});
  addPiece(Piece::RightBar, {kSlotWidth * gate + kThickness, barsY},
           {kSlotWidth * (5 - gate) + kThickness, kThickness});
  if (withCoin) {
    auto& coin = add<Sprite>(
        {.at = Vec2{kThickness + kSlotWidth * (gate - 0.5f), barsY + 3}, .z = kPieceDepth, .scale = 0.8f}, "coin.png");
    coin.run(bob(0.5s, {0, 18}));
    coins_.push_back(&coin);
  }
  lastGate_ = gate_;
}

void Mode55::addPiece(Piece piece, Vec2 at, Size size) {
  walls_.push_back(&add<ColorLayer>({.at = at, .z = kPieceDepth, .tag = static_cast<int>(piece)}, wallColor_, size));
}

// Shown once a run, at the first gate that lies across the edge from the one before.
void Mode55::showArrow(float y) {
  arrowPending_ = false;
  edgeArrow_->setVisible(true);
  // Called only for gates three or more slots apart, so a last gate of 3 or more means 4 or 5. The
  // new gate is then far to the left, and the arrow stands at the right edge, the shorter way
  // there.
  const bool jumpsLeft = lastGate_ >= 3;
  edgeArrow_->setFlippedX(!jumpsLeft);
  edgeArrow_->setPosition({jumpsLeft ? kWidth - 40 : 30, y});
}

bool Mode55::onTouchBegan(const Touch& touch) {
  // Steers before the check below, so the touch that starts the run already moves the ball, and
  // later touches steer as well.
  steer(halves_.press(touch.id, toLocal(touch.at).x));
  if (!startRun()) return true;
  fingers_.fadeAway();
  // From here on nothing may change the ball's height, as the walls come down past it.
  ball_->stopAction(kBobTag);
  everyTick(&Mode55::AutoMoved);
  everyTick(&Mode55::gameLogic);
  everyTick(&Mode55::updateBallPosX);
  every(0.2s, &Mode55::autoPlayMusic);
  return true;
}

void Mode55::onTouchEnded(const Touch& touch) { steer(halves_.release(touch.id)); }

void Mode55::steer(HeldHalves::Way way) {
  ballVx_ = static_cast<float>(way) * pace().moveSpeed;
  // A way of 0 stops the ball but leaves it facing as it was.
  if (way != 0) ball_->look(way > 0);
}

// The wrap itself is unconditional; only the posts keep the ball from using an edge.
void Mode55::updateBallPosX() {
  ball_->shift({ballVx_, 0});
  if (ball_->x() < 0) ball_->setX(kWidth);
  if (ball_->x() > kWidth) ball_->setX(0);
}

void Mode55::updateBallTailParticle() { tail_->setPosition(ball_->position() - Vec2{0, 8}); }

void Mode55::AutoMoved() {
  const float r = ball_->width() * kBallScale / 2;
  const Vec2 ball = ball_->position();
  const float inset = pace().hitInset;
  for (ColorLayer* piece : walls_) {
    piece->shift({0, -pace().wallSpeed});
    const Vec2 at = piece->position();
    // Posts are shortened at top and bottom, bars at their two ends. With an inset of 30, a left
    // bar ending at 260 is hit only once the ball's left side is at 230 or less, so it may brush
    // the gate's corners.
    const bool hit = piece->tag() == static_cast<int>(Piece::Post)
                         ? at.x <= ball.x + r && ball.x - r <= at.x + kThickness && ball.y + r >= at.y + inset &&
                               ball.y - r <= at.y + kRowSpacing - inset
                         : ball.x + r >= at.x + inset && ball.x - r <= at.x + piece->width() - inset &&
                               ball.y + r >= at.y && ball.y - r <= at.y + kThickness;
    // The loop runs on after a hit; gameIsOver ignores repeats, and a bar passed in this same tick
    // still scores.
    if (hit) gameIsOver();
    // One bar per row is counted, when it reaches the ball's height. The new tag prevents a second
    // point and also tells gameLogic that the bar may go.
    if (piece->tag() == static_cast<int>(Piece::RightBar) && at.y <= ball.y) {
      piece->setTag(static_cast<int>(Piece::PassedBar));
      scorePlate_->show(++score_);
      scorePlate_->pop();
    }
  }
  // The test moves the coins as well, which works because erase_if applies it exactly once to
  // each.
  std::erase_if(coins_, [&](Node* coin) {
    coin->shift({0, -pace().wallSpeed});
    if (!meet(*coin, *ball_)) return false;
    ++coinsCollected_;
    addScoreAni(coin->position());
    coin->remove();
    return true;
  });
  edgeArrow_->shift({0, -pace().wallSpeed});
  if (edgeArrow_->y() < -kRowSpacing) edgeArrow_->setVisible(false);
}

// A new row comes on top as each one leaves the window below.
void Mode55::gameLogic() {
  const auto isTag = [](const Node& node, Piece piece) { return node.tag() == static_cast<int>(piece); };
  std::erase_if(coins_, [](Node* coin) {
    if (coin->y() > -kRowSpacing) return false;
    coin->remove();
    return true;
  });
  // Collected first and handled afterwards, since addRow appends to walls_ and would upset a loop
  // over it.
  std::vector<ColorLayer*> gone;
  for (ColorLayer* piece : walls_) {
    if (isTag(*piece, Piece::Post)
            ? piece->y() <= -kRowSpacing
            : (isTag(*piece, Piece::LeftBar) || isTag(*piece, Piece::PassedBar)) && piece->y() <= -kThickness) {
      gone.push_back(piece);
    }
  }
  for (ColorLayer* piece : gone) {
    // Each row has one left bar, so exactly one new row replaces it.
    if (isTag(*piece, Piece::LeftBar)) {
      // Measured from the present top row rather than from a fixed height, so the spacing stays
      // even whatever the wall speed.
      const float top = walls_.back()->y();
      getGateNum();
      const bool nearGate = std::abs(gate_ - lastGate_) <= 2;
      // Has to come before addRow, which overwrites lastGate_.
      if (!nearGate && arrowPending_) showArrow(top + kRowSpacing / 2);
      addRow(top + kRowSpacing, nearGate, random().getRandomNumber(0, 2) == 0);
    }
    std::erase(walls_, piece);
    piece->remove();
  }
}

void Mode55::addScoreAni(Vec2 at) {
  musicManage.play(Effect::getScoreSound);
  // One label serves all coins; a float still running from the last coin would otherwise go on
  // moving and fading it.
  plusLabel_->stopAllActions();
  plusLabel_->setOpacity(255);
  plusLabel_->setPosition(at);
  plusLabel_->run(together(moveBy(0.5s, {0, pace().coinRise}), fadeOut(0.5s)));
}

void Mode55::gameIsOver() {
  // Several strips can be hit in one tick, but only the first call gets past this.
  if (!endRun()) return;
  musicManage.overSound();
  add<ColorLayer>({.z = 16}, Rgba{kWhite, 150}).run(fadeOut(0.3s));
  BiankuangCameraShock(*this);
  tail_->setVisible(false);
  unschedule(&Mode55::updateBallTailParticle, &Mode55::AutoMoved, &Mode55::gameLogic, &Mode55::updateBallPosX,
             &Mode55::autoPlayMusic);
  // The burst comes first and the panel 0.4 s after it; the ball stays in sight until the burst
  // takes its place.
  after(0.1s, &Mode55::bombParticle);
  after(0.5s, &Mode55::Win);
}

void Mode55::bombParticle() {
  ball_->setVisible(false);
  add<Particles>({.at = ball_->position(), .z = 8, .scale = 1.5f},
                 fmt::format("ballBomb{}.plist", ball_->ballKind() + 1));
}

void Mode55::Win() {
  ResultPanel& panel = showResult({.color = pace().panel, .score = score_, .diamonds = coinsCollected_});
  // Stripes the panel over the second and fourth slots: with a kWidth of 640, from 140 and from
  // 380, each 120 wide.
  for (const float x : {20 + kSlotWidth, 20 + 3 * kSlotWidth}) {
    panel.add<ColorLayer>({.at = Vec2{x, 0}, .z = 1}, pace().stripes, Size{kSlotWidth, kHeight});
  }
}

}  // namespace tessaly
