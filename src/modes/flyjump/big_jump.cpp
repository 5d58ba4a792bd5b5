/*
 * Runs squares that cross in one to three lanes, from the first touch to the result panel. The
 * sub-mode picks the row of the level table and is also the number of lanes. Once the run is
 * going, every tick steps the board and acts on the outcome it gives back: a crossing adds a
 * point, a collision sets a timer for the end. With the help on screen, the first touch starts the
 * run; without it, the opening does.
 */
#include "modes/flyjump/big_jump.h"

#include <array>

namespace tessaly {
namespace {

struct Level {
  Text caption;
  const char* playCounter;
  float scrollSpeed;
  int buildsWithHelp;
};

// The more lanes there are to watch, the slower they slide: 10, 7 and 5.
constexpr auto kLevels = std::to_array<Level>({
    {{"SINGLE", "独行"}, "bigjump_single", 10, 1},
    {{"DOUBLE", "双飞"}, "bigjump_double", 7, 0},
    {{"TRIPLE", "三飞"}, "bigjump_triple", 5, 0},
});

}  // namespace

ModeTraits Mode37::traits() const {
  const Level& level = subMode_.pick(kLevels);
  return {
      .title = {"BigJump Mode", "一大跳模式"},
      .caption = Caption{level.caption},
      .playCounter = level.playCounter,
      .best = Record::highestScore(subMode_.key("bestNumMode37")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode37"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode37"), level.buildsWithHelp},
                   .title = {"The bigger guy should Jump!", "大块儿跳过小块儿！"},
                   .hint = {"Tap left, Left Jump, Tap Right, Right Jump", "点左边，左边跳；点右边，右边跳"},
                   .hintSize = {30, 36}},
      .thanks = Thanks{.key = subMode_.key("isThanksMode37"), .size = {33, 36}},
      .exits = {.returnPage = MenuPage::Second},
      .touch = TouchMode::AllAtOnce,
  };
}

float Mode37::slideSpeed() const { return subMode_.pick(kLevels).scrollSpeed; }

// The board has to come first, because the finger hints take their height from its lowest line.
void Mode37::CreateTiles() {
  // The squares and their ground lie under what the mode lays over them; the bursts above, on the mode itself.
  board_ = &add<CrossingSquares>({.z = 4}, laneCount(), slideSpeed(), colorManage, *this);
  scorePlate_.emplace(*this);
  if (!isHelpShown()) return;

  constexpr Size kHalf{kWidth / 2, kHeight};
  hints_.add(add<ColorLayer>({.z = 8}, Rgba{138, 204, 255, 120}, kHalf));
  hints_.add(add<ColorLayer>({.at = Vec2{kHalf.width, 0}, .z = 8}, Rgba{255, 219, 133, 120}, kHalf));
  hints_.addFinger(*this, "helpFinger_BigJumpL.png", {.at = Vec2{kWidth / 4, board_->lowestLine() + 62}});
  hints_.addFinger(*this, "helpFinger_BigJumpR.png", {.at = Vec2{3 * kWidth / 4, board_->lowestLine() + 62}});
}

// While the help shows, the squares wait for the first touch.
void Mode37::opening() {
  RealStart();
  if (!isHelpShown()) play();
}

void Mode37::onTouches(TouchPhase phase, std::span<const Touch> touches) {
  if (phase != TouchPhase::Began) return;
  for (const Touch& touch : touches) {
    // The music moves on only when the touch made a square jump.
    if (board_->jumpAt(touch.at)) musicManage.playMusic();
  }
  // Without the help the run was already started by the opening, so the touch has nothing more to
  // do.
  if (!isHelpShown()) return;
  hints_.fadeAway();
  play();
}

void Mode37::play() {
  startRun();
  everyTick(&Mode37::AutoMoved);
}

// This goes on ticking after a collision, so the squares slide on until the panel opens. The check
// for a waiting end keeps a second collision in that time from sounding or setting the timer
// again.
void Mode37::AutoMoved() {
  const CrossingSquares::Outcome outcome = board_->step();
  if (outcome == CrossingSquares::Outcome::Crossed) {
    scorePlate_->show(++score_);
    scorePlate_->pop();
  } else if (outcome == CrossingSquares::Outcome::Collided && !isScheduled(&Mode37::Over)) {
    musicManage.play(Effect::breakSound2);
    after(board_->timeToClear(), &Mode37::Over);
  }
}

// The ticks stop here and not at the collision. Each point is worth one diamond.
void Mode37::Over() {
  endRun();
  unschedule(&Mode37::AutoMoved);
  showResult({.color = panelColor(), .score = score_, .diamonds = score_});
}

}  // namespace tessaly
