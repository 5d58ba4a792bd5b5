#include "collections/mix/flappy_mix.h"

#include "collections/mix/mix_frame.h"

namespace tessaly {
namespace {

/// What both Flappy mixes keep of Flappy: no caption, no count of plays, a hint that never shows.
ModeTraits flappyMixTraits(ModeTraits traits) {
  traits.caption.reset();
  traits.playCounter.clear();
  traits.help->shown = Help::Never{};
  traits.exits = kMixExits;
  traits.payout = Payout::Badge;
  return traits;
}

}  // namespace

ModeTraits MixMode4::traits() const { return flappyMixTraits(flappyTraits("MixMode4", {}, {})); }

// The night covers the window and no more, over the ground and the score; the crash lifts it.
Parts MixMode4::parts() const {
  Darkness::Rules night = mixDarkness(5s, 15);
  night.overhangs = false;
  return {night, kMixDarknessWarning};
}

Dress MixMode4::dress() const { return mixDress(ScreenId::Mix4); }

void MixMode4::GameOver2() { showResult({.color = drawMixColor(context()), .score = score, .diamonds = score}); }

ModeTraits MixMode5::traits() const {
  ModeTraits traits = flappyMixTraits(flappyTraits("MixMode5", {}, {}));
  traits.thanks = Thanks{.key = "isThanksMixMode5", .delay = 0.4s, .drop = 0.45f, .rise = 0.45f};
  return traits;
}

Dress MixMode5::dress() const { return mixDress(ScreenId::Mix5); }

// The ball passes in front of the ground, and the hand points at it from what will be its upper right.
PillarMode::Scenery MixMode5::scenery() const {
  return {.cloudOpacity = std::nullopt, .groundDepth = 6, .fingerOffset = {110, 40}, .fingerTurn = 180};
}

// The score stands where it would in a game the right way up, and reads upright.
void MixMode5::CreateTiles() {
  Mode17::CreateTiles();
  for (Node* readout : std::initializer_list<Node*>{&scoreLabel(), &scorePlate()}) {
    readout->setPosition(Vec2{kWidth, kHeight} - readout->position());
    readout->setRotation(180);
  }
  turn(180);
}

// The panel, and whatever the services show over it, stand upright.
void MixMode5::GameOver2() {
  turn(0);
  showResult({.color = drawMixColor(context()), .score = score, .diamonds = score});
}

void MixMode5::turn(float angle) {
  setRotation(angle);
  musicManage.setRotation(angle);
  colorManage.setRotation(angle);
}

}  // namespace tessaly
