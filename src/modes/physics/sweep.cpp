/*
 * Runs a matching game: a target board of three rows sinks towards the player's board, whose tiles
 * are swiped sideways until both agree. The touch that starts the run schedules the sinking, the
 * checks and the level clock. gameLogic then either clears the level, through HideCurrentLevel and
 * StartNextLevel, or ends it when the boards meet. A tile's column is kept twice: its x is what
 * matches compares, while playerColumns_ changes as soon as a swipe is taken and guards the edges.
 * setTilePosX brings the two back in step for each new pattern.
 */
#include "modes/physics/sweep.h"

#include <array>

#include "engine/scene/actions.h"
#include "play/boards/obstacles.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

constexpr float kPlayerY = 110;
constexpr float kSwipeStep = 5;
constexpr int kTileDepth = 1;
constexpr int kGridDepth = 10;

struct Pace {
  float below;
  int points;
};
constexpr auto kPaces = std::to_array<Pace>({{0.5f, 100}, {1, 50}, {2, 30}, {3, 20}, {4, 15}, {5, 10}});
constexpr int kSlowPoints = 5;
constexpr int kFirstLevelPoints = 5;

int pointsFor(float seconds) {
  for (const Pace& pace : kPaces) {
    if (seconds < pace.below) return pace.points;
  }
  return kSlowPoints;
}

}  // namespace

ModeTraits Mode27::traits() const {
  return {
      .title = {"Sweep Mode", "滑你妹模式"},
      .caption = Caption{{"SAME", "一致"}},
      .playCounter = "sweep_same",
      .best = Record::highestScore("bestNumMode27"),
      .help = Help{.beginnerKey = "beginnerMode27",
                   .shown = Help::FirstBuilds{"playNumberMode27", 8},
                   .title = {"Tessaly", "泰萨丽"},
                   .titleSize = 56,
                   .hint = {"Sweep tiles Below, Make them the same as above.",
                            "左右移动下方图案中块儿，使其与上方完全一致"},
                   .hintSize = {30, 29},
                   .secondHint = Text{"NOTICE: Tiles can only Move Horizontal.", "注意：只能左右移动！"},
                   .secondHintSize = Localized<float>{34, 40},
                   .secondHintColor = kRed,
                   .height = 250,
                   .lines = {50, -15, -70}},
      .exits = {.returnPage = MenuPage::First},
  };
}

bool Mode27::matches(const Rows& player, const Rows& target) const {
  for (std::size_t row = 0; row < player.size(); ++row) {
    // The comparison is exact, so a tile still sliding between columns does not match and a level
    // is cleared only when it has arrived.
    if (player[row]->x() != target[row]->x()) return false;
  }
  return true;
}

void Mode27::CreateTiles() {
  scorePlate_.emplace(*this);
  targetBoard_ = &addBoard(kHeight - 3 * side_ - 10, false);
  playerBoard_ = &addBoard(kPlayerY, true);

  colorManage.getTileColors();
  if (colorManage.tilesColorMode() == ColorMode::Family) colorManage.getTileColors();
  for (auto [board, tiles] : {std::pair{targetBoard_, &targetTiles_}, {playerBoard_, &playerTiles_}}) {
    for (std::size_t row = 0; row < tiles->size(); ++row) {
      (*tiles)[row] = &board->add<ColorLayer>({.at = Vec2{0, static_cast<float>(2 - row) * side_}, .z = kTileDepth},
                                              colorManage.tileColor(), Size{side_, side_});
    }
  }
  setTilePosX();

  for (const float x : {60.0f, kWidth - 60}) {
    // The comparison serves as an index, 0 for the left mark and 1 for the right. The failure
    // marks wait one screen height above their place until gameOver brings them down.
    failMarks_[x > kWidth / 2] = &add<Sprite>({.at = Vec2{x, 2 * kHeight - 130}, .z = 8}, "redSp.png");
    successMarks_[x > kWidth / 2] = &add<Sprite>({.at = Vec2{x, kHeight - 130}, .z = 9, .opacity = 0}, "GreenSp.png");
  }
  pointsLabel_ = &add<Label>({.at = kCenter, .z = 12, .color = kGreen, .opacity = 0}, "+10", arialBold(80));
  fingers_.addFinger(*this, localPicture(context(), "helpFinger4"), {.at = kCenter + Vec2{0, 100}});
  fingers_.addFinger(*this, localPicture(context(), matchHint()), {.at = kCenter});
}

ColorLayer& Mode27::addBoard(float y, bool isPlayer) {
  auto& board = add<ColorLayer>({.at = Vec2{kWidth / 2 - 1.5f * side_, y}, .z = 1}, kWhite, Size{3 * side_, 3 * side_});
  const float width = gridWidth();
  const float offset = static_cast<float>(static_cast<int>(ColorManage::tileBorderWidth) / 2);
  for (int k = 0; k < 4; ++k) {
    const float at = static_cast<float>(k) * side_ - offset;
    // Only the two inner horizontal lines of the player's board are red, which sets apart the rows
    // that slide.
    const bool marksRow = isPlayer && (k == 1 || k == 2);
    board.add<ColorLayer>({.at = Vec2{0, at}, .z = kGridDepth}, marksRow ? Rgba{kRed} : gridColor(),
                          Size{3 * side_, marksRow ? 2 : width});
    board.add<ColorLayer>({.at = Vec2{at, 0}, .z = kGridDepth}, gridColor(), Size{width, 3 * side_});
  }
  return board;
}

// No pattern starts solved.
void Mode27::setTilePosX() {
  // Both patterns are drawn again until they differ, as equal ones would be cleared at the first
  // check.
  do {
    for (Rows* tiles : {&targetTiles_, &playerTiles_}) {
      for (ColorLayer* tile : *tiles) tile->setX(static_cast<float>(random().getRandomNumber(0, 3)) * side_);
    }
  } while (matches(playerTiles_, targetTiles_));
  for (std::size_t row = 0; row < playerTiles_.size(); ++row) {
    playerColumns_[row] = static_cast<int>(playerTiles_[row]->x() / side_);
  }
}

bool Mode27::onTouchBegan(const Touch& touch) {
  const Vec2 at = toLocal(touch.at);
  const float left = kWidth / 2 - 1.5f * side_;
  if (at.x >= left && at.x <= left + 3 * side_) {
    for (int row = 1; row <= 3; ++row) {
      // Rows count from 1 at the top, so row 1 begins two sides above kPlayerY. In selectedRow_, 0
      // means that no row is chosen.
      const float bottom = kPlayerY + static_cast<float>(3 - row) * side_;
      if (at.y > bottom && at.y < bottom + side_) selectedRow_ = row;
    }
  }
  musicManage.playMusic();
  // The checks begin with the run, so the first pattern can be studied without sinking or losing
  // time.
  if (startRun()) {
    everyTick(&Mode27::AutoMoved);
    everyTick(&Mode27::gameLogic);
    fingers_.fadeAway();
    resetTimed();
  }
  return true;
}

// A swipe is judged by the step of one move, and moves the selected row one column at most.
void Mode27::onTouchMoved(const Touch& touch) {
  const float step = touch.at.x - touch.previous.x;
  if (step > kSwipeStep) {
    if (selectedRow_ != 0 && playerColumns_[selectedRow_ - 1] < 2) slide(selectedRow_ - 1, 1);
    // Cleared even when the tile is at the edge, so the rest of the same stroke does nothing and
    // another touch must choose a row.
    selectedRow_ = 0;
  } else if (step < -kSwipeStep) {
    if (selectedRow_ != 0 && playerColumns_[selectedRow_ - 1] > 0) slide(selectedRow_ - 1, -1);
    selectedRow_ = 0;
  }
}

void Mode27::slide(int row, int by) {
  // The column changes at once although the tile needs 0.15 seconds, so a quick second swipe is
  // checked against where the tile is going.
  playerColumns_[row] += by;
  playerTiles_[row]->run(moveBy(0.15s, {static_cast<float>(by) * side_, 0}, kSineIn));
}

void Mode27::AutoMoved() { targetBoard_->shift({0, -sinkSpeed_}); }

// A match comes before the boards meeting.
void Mode27::gameLogic() {
  if (matches(playerTiles_, targetTiles_)) {
    // Touches stay off until the next level, so no slide can disturb the matched rows or run into
    // the new pattern.
    setTouchMode(TouchMode::Off);
    // Stopping Timed holds levelTime_ for the scoring. The target goes on sinking, but without
    // gameLogic a meeting of the boards no longer ends the run.
    unschedule(&Mode27::gameLogic, &Mode27::Timed);
    after(0.2s, &Mode27::HideCurrentLevel);
    return;
  }
  if (meet(*targetBoard_, *playerBoard_)) gameOver();
}

void Mode27::resetTimed() {
  levelTime_ = 0;
  everyTick(&Mode27::Timed);
}

void Mode27::HideCurrentLevel() {
  fadeBoards(false);
  after(0.3s, &Mode27::StartNextLevel);
  // The first clear earns 5 however fast it was. A later one in 1.2 seconds falls below the limit
  // of 2 and earns 30.
  const int points = ++levelsCleared_ == 1 ? kFirstLevelPoints : pointsFor(levelTime_);
  pointsLabel_->setText("+" + std::to_string(points));
  pointsLabel_->setOpacity(255);
  pointsLabel_->setPosition(kCenter);
  pointsLabel_->run(together(moveBy(0.6s, {0, 60}), fadeOut(0.6s)));
  for (Sprite* mark : successMarks_) {
    mark->setOpacity(255);
    mark->run(fadeOut(0.6s));
  }
  scorePlate_->show(score_ += points);
}

void Mode27::StartNextLevel() {
  // The new pattern is set once the fade-out has had its 0.3 seconds, so the tiles are not seen to
  // jump.
  setTilePosX();
  targetBoard_->setPosition({kWidth / 2 - 1.5f * side_, kHeight - 3 * side_ - 10});
  playerBoard_->setPosition({kWidth / 2 - 1.5f * side_, kPlayerY});
  // The gain is per tick and lasts for the run: twenty levels add a whole unit.
  sinkSpeed_ += 0.05f;
  setTouchMode(TouchMode::OneByOne);
  everyTick(&Mode27::gameLogic);
  fadeBoards(true);
  // The clock starts when the fade-in is over, though touches and checks are already on.
  after(0.3s, &Mode27::resetTimed);
}

void Mode27::fadeBoards(bool in) {
  for (ColorLayer* board : {targetBoard_, playerBoard_}) board->run(in ? fadeIn(0.3s) : fadeOut(0.3s));
  for (const Rows* tiles : {&targetTiles_, &playerTiles_}) {
    // Tiles are faded one by one beside their boards, so both loops need the same duration.
    for (ColorLayer* tile : *tiles) tile->run(in ? fadeIn(0.3s) : fadeOut(0.3s));
  }
}

void Mode27::gameOver() {
  endRun();
  // All three ticks stop, which holds the boards where they met and keeps gameLogic from calling
  // this again.
  unschedule(&Mode27::AutoMoved, &Mode27::gameLogic, &Mode27::Timed);
  for (Sprite* mark : failMarks_) {
    mark->shift({0, -kHeight});
    mark->run(blink(0.6s, 8));
  }
  musicManage.overSound();
  after(0.8s, &Mode27::Win);
}

void Mode27::Win() {
  // The division drops the remainder: a score of 135 gives 2 diamonds and one below 50 gives none.
  showResult({.color = kFailureRed, .score = score_, .diamonds = score_ / 50, .ink = kBlack, .bestInk = kWhite});
}

}  // namespace tessaly
