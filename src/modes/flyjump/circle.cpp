/*
 * Sends rings towards the ball, each made of a back and a front picture with the ball's depth
 * between them, and pairs them with two transparent bars that do the hit testing. The back half of
 * a ring carries its state in its tag, and a bar carries its own as a barrier state. Each tick the
 * rings are judged first and the bars after them.
 */
#include "modes/flyjump/circle.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kGapHeight = 230;
constexpr float kBarWidth = 40;
constexpr float kRimMargin = 40;
constexpr float kRingBand = 121.36f;
constexpr int kPenalty = 5;

// The back half of a ring carries the first tag until the ball has passed it.
constexpr int kRingAhead = 8;
// The front half has this tag from the start, so a ring is counted by its back half alone.
constexpr int kRingDone = 80;

}  // namespace

ModeTraits Mode43::traits() const {
  return {
      .title = {"Circle Mode", "圈圈模式"},
      .playCounter = "circle",
      .best = Record::highestScore("bestNumMode43"),
      .help = Help{.beginnerKey = "beginnerMode43",
                   .title = {"Lord of the Circle", "圈圈圆圆圈圈"},
                   .hint = {"Go through the circles, do not miss one.", "愉快的钻圈圈吧，骚年。"},
                   .hintSize = {35, 38}},
      .thanks = Thanks{.key = "isThanksMode43"},
      .exits = {.returnPage = MenuPage::Second},
      .panelDepth = kPanelDepth,
      .newBestDepth = kNewBestDepth,
  };
}

void Mode43::CreateTiles() {
  createField({.cloudOpacity = 80, .showsGround = false});
  penaltyLabel_ = &add<PenaltyLabel>({.z = 9}, kPenalty);
}

// Unseen bars above and below the ring tell whether the ball went past it or into its rim.
void Mode43::Zhuzi() {
  // The ring is centred in the gap between the bars: with the gap's top at 600, its middle is at
  // 600 - 230 / 2 = 485.
  const PillarScroller::Gap gap{kPillarStartX, PillarScroller::drawGapTop(random()), kGapHeight};
  const auto [upper, lower] = pillars.addPair(*this, gap, {kBarWidth, kPillarHeight}, colorManage.nextTileColor());
  upper.setOpacity(0);
  lower.setOpacity(0);

  const Vec2 middle{gap.x + kBarWidth / 2, gap.top - gap.height / 2};
  Node& back = rings_.add(add<Sprite>({.at = middle, .z = 1, .scale = 0.74f, .tag = kRingAhead}, "circle1.png"));
  Node& front = rings_.add(add<Sprite>({.at = middle, .z = 10, .scale = 0.74f, .tag = kRingDone}, "circle1_2.png"));
  // All four parts get the same bob. With different ones the bars would drift away from the ring
  // that they stand for.
  for (Node* part : std::initializer_list<Node*>{&upper, &lower, &back, &front}) {
    part->run(bob(0.8s, {0, 50 * gap.bobDirection()}));
  }
}

// The rings are in a list of their own, so they have to be moved and cleared here as well.
void Mode43::AutoMoved() {
  PillarMode::AutoMoved();
  rings_.shift({-scrollSpeed, 0});
  rings_.removeIf(isGone);
}

void Mode43::Score() {
  for (Node* ring : rings_) {
    if (ring->tag() != kRingAhead || ring->x() >= ball->x()) continue;
    // The tag changes before the height is tested, so a ring is judged once, at the first tick
    // that finds it behind the ball. A ball 100 above the middle scores, one 130 above it does
    // not.
    ring->setTag(kRingDone);
    if (std::abs(ball->y() - ring->y()) >= kRingBand) continue;
    addScore(1);
    musicManage.play(Effect::coinSound);
  }
  for (Node* bar : pillars) {
    if (!hasState(*bar, Barrier::State::Disarmed) && meet(*bar, *ball)) isAtRim(*bar) ? GameOver() : graze(*bar);
    keepUnderCeiling();
  }
}

// Tells a hit near the gap from one farther out. The upper bar begins at its own y and the lower
// one ends at y plus height; within 40 of that edge, or on the gap's side of it, the ball is at
// the rim.
bool Mode43::isAtRim(const Node& bar) const {
  const bool isUpper = hasState(bar, Barrier::State::Scoring);
  return isUpper ? ball->y() <= bar.y() + kRimMargin : ball->y() >= bar.y() + bar.height() - kRimMargin;
}

// Disarming the bar makes it cost its five points once, not again on every tick that the ball
// overlaps it.
void Mode43::graze(Node& bar) {
  setState(bar, Barrier::State::Disarmed);
  addScore(-kPenalty);
  musicManage.play(Effect::dropSound);
  penaltyLabel_->pop();
}

// Penalties can take the score below zero, but the panel shows no less than 0.
void Mode43::GameOver2() { showResult({.color = {35, 214, 145}, .score = std::max(score, 0), .diamonds = score / 2}); }

}  // namespace tessaly
