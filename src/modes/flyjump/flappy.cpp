/*
 * Builds the capped pillars and the scoring that the other Flappys inherit. A derived mode changes
 * the gap, the movement or what happens at a passed pillar, and leaves the order of the tests to
 * the scoring here.
 */
#include "modes/flyjump/flappy.h"

namespace tessaly {

ModeTraits Mode17::flappyTraits(const std::string& name, std::string playCounter, Localized<std::string> caption) {
  return {
      .title = {"Flappy Mode", "贱鸟模式"},
      .caption = Caption{std::move(caption)},
      .playCounter = std::move(playCounter),
      .best = Record::highestScore("bestNum" + name),
      .help = Help{.beginnerKey = "beginner" + name,
                   .title = {"Tap to stay in the air!", "点击屏幕，飞起来吧!"},
                   .hint = {"Are you ready, are you all ready?", "不要碰到任何一根管子哦"},
                   .hintSize = {35, 38}},
      .panelDepth = kPanelDepth,
      .newBestDepth = kNewBestDepth,
  };
}

PillarScroller::Pair Mode17::CreateZhuzi(const PillarScroller::Gap& gap) {
  constexpr Size kCap{118, 54};
  const Rgb drawn = colorManage.nextTileColor();
  // The dress's own colour wins over the drawn one, yet the draw is made either way.
  const PillarScroller::Pair pair =
      pillars.addPair(*this, gap, {108, kPillarHeight}, looks().tiles->color().value_or(drawn));
  // The caps are 10 wider than the 108 of a pillar and stand out 5 on each side, at the two ends
  // that face the gap.
  pair.upper.addCap({{-5, 0}, kCap});
  pair.lower.addCap({{-5, kPillarHeight - kCap.height}, kCap});
  return pair;
}

void Mode17::Score() {
  for (Node* pillar : pillars) {
    // A pillar counts from its middle on, 54 past its left edge. The hit is tested after that, so
    // touching its rear half can still end the run once the point is taken.
    if (ball->x() > pillar->x() + pillar->width() / 2) {
      passPillar(*pillar);
      if (takePoint(*pillar)) {
        onPoint(*pillar);
        addScore(1);
        musicManage.play(Effect::coinSound);
      }
    }
    if (meet(*pillar, *ball)) GameOver();
    keepUnderCeiling();
  }
}

Dress Mode17::dress() const {
  return {.panelPicture = [](ResultPanel& panel, Ending /*ending*/) { panel.addBackdrop("flappyBg.png"); }};
}

void Mode17::GameOver2() { showResult({.color = {0, 135, 147}, .score = score, .diamonds = score}); }

}  // namespace tessaly
