/*
 * Runs two planets side by side under one clock, one for each end of the window. Index 0 is the
 * bottom player and 1 the top one in planets_, scores_ and kEndToEnd alike, and a touch is turned
 * into that index by its height. Batches, orbit angle and colour changes are shared, while knocks
 * and scores are separate. The first block found at a ball ends the run for both, and loser_
 * carries the outcome over the one-second wait to the result panels.
 */
#include "modes/dodge/surfer_versus.h"

#include "engine/scene/actions.h"
#include "play/boards/clouds.h"
#include "play/frame/camera_shock.h"
#include "play/frame/seats.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr float kPlanetScale = 0.7f;
constexpr float kOrbitStep = 1.50003f;
constexpr float kColourRounds = 720;

/// Both players' batches reseed from the same second, so they share their draws; the top player's slots are the
/// remainders of those draws, and so differ from the bottom player's.
constexpr std::array kSlotDraws{Planet::SlotDraw::Scaled, Planet::SlotDraw::Remainder};

/// A touch on the middle line belongs to the top player.
std::size_t playerAt(Vec2 at) { return at.y < kHalfWindow.height ? 0 : 1; }

}  // namespace

ModeTraits Mode65B::traits() const {
  return {
      .playCounter = "surfer_vs",
      .best = Record::highestScore(subMode_.key("bestNumMode65B")),
      // Counted, but never shown: the players have their own hints.
      .help = Help{.beginnerKey = subMode_.key("beginnerMode65B"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode65B"), 0},
                   .title = {"TESSALY", "环球旅行"},
                   .hint = {"Tap to Avoid the blocks.", "勇往直前，超越自我吧！"}},
      .exits = {.returnPage = MenuPage::Third},
      .touch = TouchMode::AllAtOnce,
      .banner = ModeTraits::Banner::Hidden,
      .payout = Payout::None,
  };
}

void Mode65B::CreateTiles() {
  add<Clouds>({.z = kBackgroundDepth}, 60);
  const int ball = random().getRandomNumber(0, 4);
  for (std::size_t player = 0; player < kEndToEnd.size(); ++player) {
    const Seat& seat = kEndToEnd[player];
    // Rules differ from the one-player game: no coins are laid, so ballCollision looks for blocks
    // alone. The seat's turn makes the planet face its own player.
    planets_[player] = &add<Planet>({.at = seat.half.center(), .z = 1, .scale = kPlanetScale, .rotation = seat.turn},
                                    Planet::Rules{.laysCoins = false, .slotDraw = kSlotDraws[player]},
                                    (ball + static_cast<int>(player)) % 4);
    Sprite& finger =
        fingers_.addFinger(*this, localPicture(context(), "helpFinger_surfer"), {.scale = 0.8f, .rotation = seat.turn});
    // Half the scaled picture plus 20, so the picture's outer edge stays 20 from the window's
    // edge: a height of 100 gives 0.8 * 50 + 20 = 60.
    const float fromEdge = 0.8f * finger.height() / 2 + 20;
    finger.setPosition({kWidth / 2, player == 0 ? fromEdge : kHeight - fromEdge});
  }
  add<ColorLayer>({.at = Vec2{0, kHalfWindow.height}, .z = 55}, Rgb{49, 152, 21}, Size{kWidth, 10});
  changeColor();
  everyTick(&Mode65B::step);
}

void Mode65B::changeColor() {
  for (Planet* planet : planets_) {
    // Chosen anew for each planet, so the two need not get the same colour.
    colorManage.choose(ColorMode::Fixed, kRandomColorNum);
    planet->tint(colorManage.tileColor());
  }
}

void Mode65B::onTouches(TouchPhase phase, std::span<const Touch> touches) {
  if (phase != TouchPhase::Began) return;
  // Asked once for the whole set of touches: if both players tap together, one start serves both,
  // and the loop below still handles each tap.
  if (startRun()) {
    fingers_.fadeAway();
    selectBox();
    every(4s, &Mode65B::selectBox);
  }
  for (const Touch& touch : touches) {
    const std::size_t player = playerAt(touch.at);
    Planet& planet = *planets_[player];
    // player is copied and planet refers to the Planet itself, not to a loop variable, so the
    // callback stays valid after this pass of the loop. The score is raised before it is shown, so
    // the first knock shows 1.
    const bool knocked = planet.knockBack([this, player, &planet] { planet.showScore(++scores_[player]); });
    if (knocked) musicManage.playMusic();
  }
}

void Mode65B::selectBox() {
  for (Planet* planet : planets_) planet->drawBatch();
}

void Mode65B::step() {
  if (!hasStarted() || hasEnded()) return;
  orbitAngle_ += kOrbitStep;
  if (static_cast<int>(orbitAngle_ / kColourRounds) > colourChanges_) {
    ++colourChanges_;
    changeColor();
  }
  // Both balls move before either is checked, so the two players are judged at the same angle.
  for (Planet* planet : planets_) {
    planet->ball().step();
    planet->orbit(orbitAngle_);
  }
  ballCollision();
}

void Mode65B::ballCollision() {
  // The bottom player is looked at first, and loses a tie.
  for (std::size_t player = 0; player < planets_.size(); ++player) {
    if (planets_[player]->blockAtBall()) return winOrLose(player);
  }
}

void Mode65B::winOrLose(std::size_t loser) {
  if (!endRun()) return;
  unschedule(&Mode65B::selectBox);
  BiankuangCameraShock(*this);
  musicManage.overSound();
  for (Planet* planet : planets_) planet->freeze();
  planets_[loser]->ball().run(blink(1s, 8));
  // showPanels runs a second later and takes no argument, so the loser is kept in a field.
  loser_ = loser;
  after(1s, &Mode65B::showPanels);
}

void Mode65B::showPanels() {
  // Each half panel counts as a result, as the rating prompt and the interstitials see it.
  ResultButtons& buttons = concludeGame(scores_[0], 2);
  // loser_ is 0 or 1, so 1 - loser_ is the other player. The loser's panel opens first, and both
  // panels take their buttons from the same ResultButtons.
  for (const std::size_t player : {loser_, 1 - loser_}) {
    hideAds();
    const Seat& seat = kEndToEnd[player];
    const bool won = player != loser_;
    ResultPanel& panel =
        openPanel(won ? kWinBlue : kFailureRed, {.at = seat.half.origin, .z = 10, .rotation = seat.turn}, kHalfWindow,
                  ResultPanel::Growth::Smooth);
    panel.add<Sprite>({.at = end_panel::kPicturePlace, .z = 2, .scale = 0.75f},
                      localPicture(context(), won ? "win" : "lose"));
    buttons.addTo(panel, end_panel::kButtons);
  }
}

}  // namespace tessaly
