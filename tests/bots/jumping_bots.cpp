/*
 * Taps runs clear of what comes next, judging from the boxes and pictures on screen.
 * JumperBot::play first does what blunder does, so that a waiting run gets its starting touch,
 * then hands a fresh view to the dodge of the derived bot. The dodges keep no state between ticks:
 * each decides from the current positions alone.
 */
#include "bots/jumping_bots.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaly {

void JumperBot::blunder() {
  const auto isWaiting = [](const NodeView& view) { return view.showsPicture("helpFinger") && view.opacity == 255; };
  if (std::ranges::any_of(game.onScreen(), isWaiting)) game.tap({20, 20});
}

void JumperBot::play() {
  blunder();
  dodge(game.onScreen());
}

void LaneBot::dodge(const std::vector<NodeView>& views) {
  for (const NodeView& ball : views) {
    if (!ball.showsPicture("ball0")) continue;
    // A stone counts once its left edge is 70 units or less ahead of the ball; one level with the
    // ball or behind it has a distance of 0 or less and is past dodging.
    const auto isDue = [&](const NodeView& stone) {
      const float distance = stone.box.left() - ball.box.right();
      const bool inLane = std::abs(stone.box.bottom() - ball.box.bottom()) < 10;
      return stone.kind == "color" && inLane && distance > 0 && distance <= 70;
    };
    if (std::ranges::any_of(views, isDue)) game.tap(ball.position);
  }
}

void SwapBot::dodge(const std::vector<NodeView>& views) {
  const auto kid = std::ranges::find(views, Size{30, 30}, &NodeView::size);
  if (kid == views.end()) return;
  const auto isRight = [](const NodeView& view) { return view.box.center().x > kWidth / 2; };

  // The stones that fall side by side and arrive next.
  float level = kHeight;
  bool mineBlocked = false;
  bool otherBlocked = false;
  for (const NodeView& stone : views) {
    const bool isStone = stone.kind == "color" && stone.size.width >= 40 && stone.size.height <= 60;
    if (!isStone || stone.box.top() < kid->box.bottom() || stone.box.bottom() > level) continue;
    level = stone.box.bottom();
    (isRight(stone) == isRight(*kid) ? mineBlocked : otherBlocked) = true;
  }

  // With both sides blocked a change of side gains nothing, so it waits until the stones are
  // within 56 units and taps its own side; with the other side free it taps that one at once.
  const bool hops = otherBlocked;
  if (!mineBlocked || (hops && level - kid->box.top() > 56)) return;
  game.tap({isRight(*kid) == hops ? kWidth - 20 : 20, 20});
}

void BigJumpBot::dodge(const std::vector<NodeView>& views) {
  // The fewer the lanes, the faster the squares, and the further apart the jump must start.
  constexpr std::array<float, 3> kTakeOff{320, 224, 160};
  const auto lanes = std::ranges::count_if(views, [](const NodeView& view) { return view.picture == "groundS.png"; });
  for (const NodeView& big : views) {
    for (const NodeView& small : views) {
      if (big.size != Size{70, 70} || small.size != Size{40, 40} || big.position.y != small.position.y) continue;
      const float distance = std::abs(big.box.center().x - small.box.center().x);
      // One lane gives 320, two 224 and three 160. The lookup needs one to three grounds in view,
      // as at() throws outside the table.
      if (distance <= kTakeOff.at(static_cast<std::size_t>(lanes - 1))) game.tap(big.box.center());
    }
  }
}

}  // namespace tessaly
