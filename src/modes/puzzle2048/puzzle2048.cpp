/*
 * Runs a number board by swipes and watches it for the end. Touch moves store the last two points,
 * and lifting the finger turns the step between them into a direction for the board, whose score
 * is then shown. From one second after the start a check runs every tick; once the board is over
 * it ends the run, and the result follows half a second later. Derived modes change the goal text,
 * the score's place and whether the dialog pauses the game.
 */
#include "modes/puzzle2048/puzzle2048.h"

#include <cmath>

#include "play/frame/back_dialog.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr Rgb kPanelColor{236, 196, 0};
constexpr Rgb kBackOrange{237, 153, 91};
constexpr Rgb kGoalOrange{255, 133, 25};
// Whole diamonds only: a score of 390 earns one.
constexpr int kPointsPerDiamond = 200;
/// A swipe is read from its last step alone, which must be longer than this along its main axis.
constexpr float kSwipeStep = 5;

}  // namespace

ModeTraits Mode49::traits() const {
  return {
      .title = {"2048S Mode", "2048S 模式"},
      .caption = Caption{.text = {"CLASSIC", "经典"}},
      .playCounter = "2048s_classic",
      .best = Record::highestScore("bestNumMode49"),
      .help = Help{.beginnerKey = "beginnerMode49", .shown = Help::Never{}},
      .exits = {.returnPage = MenuPage::Second},
      .takesSwipes = true,
  };
}

void Mode49::CreateTiles() {
  board_ = &add<NumberBoard>({.at = kCenter + Vec2{0, 40}, .z = -1, .opacity = 150}, musicManage);

  constexpr Size kBackSize{578, kHeight / 9};
  backBar_ = &add<ColorLayer>({.at = Vec2{kWidth / 2 - kBackSize.width / 2, 120}, .z = 2}, kBackOrange, kBackSize);
  auto& back = add<Label>({.at = backBar_->center(), .z = 3}, tr({"Back", "返回"}), headline(context(), 50));
  back.add<Sprite>({.at = Vec2{-20, back.height() / 2}, .z = 1, .scale = 0.8f}, "button_back.png");

  add<Label>({.at = board_->position() + Vec2{0, board_->height() / 2 + 27}, .z = 3, .color = kGoalOrange}, tr(goal()),
             arialBold(36));
  scorePlate_.emplace(*this, ScorePlate::Look{.at = scorePlace(), .color = kGreen, .plate = "numBg.png"});

  after(0.4s, &Mode49::CreateNums);
  // Starts 0.6 s after the first numbers are due, so the check does not look at the board before
  // they are placed.
  after(1s, &Mode49::UpateWinOrLose);
}

bool Mode49::onTouchBegan(const Touch& touch) {
  const Vec2 at = toLocal(touch.at);
  // A touch on the bar returns before startRun, so asking for the menu does not start a run.
  if (backBar_->boundingBox().contains(at)) {
    BacktoMainDialog();
    return true;
  }
  // Without this a plain tap would repeat the last swipe; with both points at zero its step is
  // zero and nothing moves.
  touchPrevious_ = touchCurrent_ = {};
  startRun();
  return true;
}

void Mode49::onTouchMoved(const Touch& touch) {
  touchPrevious_ = toLocal(touch.previous);
  touchCurrent_ = toLocal(touch.at);
}

void Mode49::onTouchEnded(const Touch& /*touch*/) {
  using enum NumberBoard::Direction;
  // The longer axis wins: (-8, 3) swipes left, (4, 1) is too short, and an exact diagonal such as
  // (8, 8) moves nothing.
  const Vec2 step = touchCurrent_ - touchPrevious_;
  if (std::abs(step.x) > std::abs(step.y)) {
    if (step.x < -kSwipeStep) swipe(Left);
    if (step.x > kSwipeStep) swipe(Right);
  } else if (std::abs(step.y) > std::abs(step.x)) {
    if (step.y > kSwipeStep) swipe(Up);
    if (step.y < -kSwipeStep) swipe(Down);
  }
}

void Mode49::swipe(NumberBoard::Direction direction) {
  board_->move(direction);
  scorePlate_->show(board_->score());
  scorePlate_->pop();
  musicManage.playMusic();
}

void Mode49::WinOrLose() {
  // endRun is reached only when the board is over, and its result keeps the panel from being
  // scheduled for a run that it did not end.
  if (!board_->isOver() || !endRun()) return;
  after(0.5s, &Mode49::Win);
}

void Mode49::onRunEnded() { unschedule(&Mode49::WinOrLose); }

void Mode49::BacktoMainDialog() {
  setTouchMode(TouchMode::Off);
  add<BackDialog>({.z = BackDialog::kDepth}, BackDialog::Rules{.pausesGame = pausesForDialog(),
                                                               .onYes = [this] { leaveForMenu(); },
                                                               .onNo =
                                                                   [this] {
                                                                     // The run may have ended behind the open dialog, as
                                                                     // the tick check goes on if the game is not paused;
                                                                     // touches then stay off.
                                                                     if (!hasEnded()) setTouchMode(TouchMode::OneByOne);
                                                                   }});
}

void Mode49::Win() {
  const int score = board_->score();
  showResult({.color = kPanelColor, .score = score, .diamonds = score / kPointsPerDiamond});
}

}  // namespace tessaly
