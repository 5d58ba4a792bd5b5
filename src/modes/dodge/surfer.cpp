/*
 * Runs the one-player planet game on the frame's taps and ticks. The first tap starts the run,
 * draws a batch at once and repeats the draw every 4 s. Each tap, the first included, also asks
 * the planet to knock a block back, and the score rises only through the callback handed over with
 * that request. Each tick moves the ball, turns the orbit and then looks for a collision, which
 * stops the draws and brings the result a second later.
 */
#include "modes/dodge/surfer.h"

#include <array>

#include "engine/nodes/label.h"
#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/frame/camera_shock.h"
#include "play/frame/plus_label.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr auto kCaptions = std::to_array<Text>(
    {{"CLASSIC", "经典"}, {"MODE2", "模式2"}, {"MODE3", "模式3"}, {"MODE4", "模式4"}, {"MODE5", "模式6"}});
constexpr Text kOtherCaption{"MODE6", "模式6"};

constexpr Vec2 kPlanetPlace = kCenter + Vec2{0, 30};
/// Two rounds of the ball: 4 s a round, which is also the time between batches.
constexpr float kOrbitStep = 1.50003f;
constexpr float kColourRounds = 720;

}  // namespace

// kCaptions has five entries, so isIn guards pick: a sub-mode outside them takes kOtherCaption.
ModeTraits Mode65::traits() const {
  return {
      .title = {"Surfer Mode", "环球模式"},
      .caption = Caption{subMode_.isIn(kCaptions) ? subMode_.pick(kCaptions) : kOtherCaption},
      .playCounter = "surfer_classic",
      .best = Record::highestScore(subMode_.key("bestNumMode65")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode65"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode65"), 10},
                   .title = {"TESSALY", "环球旅行"},
                   .hint = {"Tap to Avoid the blocks.", "勇往直前，超越自我吧！"}},
      .exits = {.returnPage = MenuPage::Third},
      .panelDepth = 18,
      .newBestDepth = 22,
  };
}

void Mode65::CreateTiles() {
  add<Clouds>({.z = kBackgroundDepth}, 60);
  planet_ = &add<Planet>({.at = kPlanetPlace, .z = 1}, Planet::Rules{}, random().getRandomNumber(0, 4));
  colorManage.getTileColors();
  planet_->tint(colorManage.tileColor());
  scoreLabel_ = &addScoreLabel(*this, 10);
  addPlate(*this);
  fingers_.addFinger(*this, localPicture(context(), "helpFinger_surfer"), {.at = Vec2{kWidth / 2, kHeight / 4}});
  everyTick(&Mode65::step);
}

bool Mode65::onTouchBegan(const Touch& /*touch*/) {
  if (startRun()) {
    fingers_.fadeAway();
    selectBox();
    every(4s, &Mode65::selectBox);
  }
  if (planet_->knockBack([this] { rushScore(); })) musicManage.playMusic();
  return true;
}

void Mode65::selectBox() { planet_->drawBatch(); }

void Mode65::step() {
  if (!hasStarted() || hasEnded()) return;
  planet_->ball().step();
  orbitAngle_ += kOrbitStep;
  // The angle is never wrapped, so the count of past changes tells when the next one is due. At
  // 1.50003 a tick, tick 480 brings the angle to about 720.01, the quotient becomes 1 and passes
  // 0, and the colour changes once.
  if (static_cast<int>(orbitAngle_ / kColourRounds) > colourChanges_) {
    ++colourChanges_;
    colorManage.choose(ColorMode::Fixed, kRandomColorNum);
    planet_->tint(colorManage.tileColor());
  }
  planet_->orbit(orbitAngle_);
  ballCollision();
}

void Mode65::ballCollision() {
  if (Planet::Block* block = planet_->blockAtBall()) {
    // Only the call that ends the run goes on, so the shock, the sound and the result come once.
    if (!endRun()) return;
    planet_->ball().run(blink(1s, 8));
    block->sprite->stopAllActions();
    BiankuangCameraShock(*this);
    musicManage.overSound();
    unschedule(&Mode65::selectBox);
    after(1s, &Mode65::GameOver);
    return;
  }
  // Reached only when no block is at the ball, so a block wins over a coin in the same tick.
  if (const std::optional<Vec2> coin = planet_->takeCoin()) {
    musicManage.play(Effect::getScoreSound);
    addPlusLabel(*this, *coin, 1);
  }
}

void Mode65::rushScore() {
  ++score_;
  scoreLabel_->setText(std::to_string(score_));
  scoreLabel_->run(labelPop());
  planet_->showScore(score_);
}

void Mode65::GameOver() { showResult({.color = {41, 195, 175}, .score = score_, .diamonds = score_}); }

}  // namespace tessaly
