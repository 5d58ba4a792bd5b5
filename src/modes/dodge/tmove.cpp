/*
 * Box71 holds the rules of the board and Mode71 wraps it with score, sounds and result, hearing of
 * events through four callbacks. A swipe changes the ball's cell at once and the picture follows;
 * if the coin lies in the new cell, it is collected when that move ends. Each tick counts towards
 * the next black ball and measures the distance from each black ball to the ball. A hit stops the
 * ticks, ends the run through one callback and, after a blink, asks for the result through
 * another.
 */
#include "modes/dodge/tmove.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/nodes/label.h"
#include "engine/nodes/particles.h"
#include "engine/scene/actions.h"
#include "play/frame/camera_shock.h"
#include "play/frame/readouts.h"
#include "services/house_style.h"

namespace tessaly {
namespace {

// The board's picture sets the grid; the balls are drawn in 0.6 of a cell.
constexpr float kBoardSize = 330;
constexpr float kCellSize = kBoardSize / 3;
constexpr float kBallSize = 0.6f * kCellSize;
constexpr float kEnemySize = kBallSize;
constexpr float kBallPicture = 72;
constexpr float kEnemyPicture = 80;
constexpr float kSwipeLength = 30;
constexpr int kMoveTag = 71;
constexpr int kPopInTag = 72;
constexpr std::string_view kSheet = "boardPieces.plist";

struct Level {
  Text caption;
  int diamondDivisor;
};
// The order must agree with Mode71::CreateTiles, which takes sub-mode 2 as Hard.
constexpr auto kLevels = std::to_array<Level>({{{"EASY", "筑基"}, 4}, {{"HARD", "化神"}, 3}});

/// After 10 and after 20 coins: every so many seconds, at such a speed, and in pairs from 10 coins on in HARD.
struct Milestone {
  float interval;
  float speed;
};
// EASY's row comes first, as resume expects. HARD's interval of 1.6 s sends two balls, which is
// one every 0.8 s on average, the same as EASY's first milestone.
constexpr std::array<std::array<Milestone, 2>, 2> kMilestones{
    {{{{0.8f, 300}, {0.6f, 320}}}, {{{1.6f, 300}, {1.6f, 350}}}}};

}  // namespace

Box71::Box71(Context& context, Level level, Vec2 centre, Callbacks callbacks)
    : Node(context),
      level_(level),
      callbacks_(std::move(callbacks)),
      centre_(centre),
      ball_(add<Sprite>({.at = cellCentre(1, 1), .scale = kBallSize / kBallPicture},
                        "sBall0" + std::to_string(context.random.next() % 4 + 1) + ".png")),
      coin_(add<Sprite>({.scale = 0.7f}, "coin.png")) {
  // The node's origin is the board's lower left corner, so cells and lanes are reckoned from there
  // and not from the window.
  setPosition(centre - Vec2{kBoardSize / 2, kBoardSize / 2});
  add<Sprite>({.at = Vec2{kBoardSize / 2, kBoardSize / 2}, .z = -1, .color = kBlack, .opacity = 80},
              PictureName{"fangkuai_yuan10.png", kSheet});
  // coin_ is declared before ballCol_ and ballRow_ and so is initialised before them. Its cell is
  // therefore drawn here in the body, where both already hold 1.
  coin_.setPosition(getRandGridPos());
  coin_.run(bob(0.5s, {0, 5}));
  spawnInterval_ = level == Level::Easy ? 1.5f : 1.2f;
  everyTick(&Box71::step);
}

Vec2 Box71::cellCentre(int col, int row) const {
  return {kCellSize * (static_cast<float>(col) + 0.5f), kCellSize * (static_cast<float>(row) + 0.5f)};
}

// Draws any cell but the ball's. The row is drawn again only when the column is the ball's, so
// with even draws the two free cells of that column come up 1 time in 6 each and the other six 1
// time in 9. The ball's cell must be up to date before the call.
Vec2 Box71::getRandGridPos() {
  coinCol_ = random().next() % 3;
  if (coinCol_ != ballCol_) {
    coinRow_ = random().next() % 3;
  } else {
    do {
      coinRow_ = random().next() % 3;
    } while (coinRow_ == ballRow_);
  }
  return cellCentre(coinCol_, coinRow_);
}

void Box71::changeBallPostion(Vec2 swipe) {
  // moveMode_ stays set until the finger lifts, which is what limits a touch to one cell.
  if (moveMode_ || swipe.length() <= kSwipeLength) return;
  int col = ballCol_;
  int row = ballRow_;
  if (std::abs(swipe.x) > std::abs(swipe.y)) {
    col += swipe.x > 0 ? 1 : -1;
  } else {
    row += swipe.y > 0 ? 1 : -1;
  }
  col = std::clamp(col, 0, 2);
  row = std::clamp(row, 0, 2);
  // A swipe against the edge is clamped back to the same cell and leaves before moveMode_ is set,
  // so the same touch can still turn another way. It also keeps a ball at rest from getting a way
  // of zero length, by which the overshoot below divides.
  if (col == ballCol_ && row == ballRow_) return;

  ballCol_ = col;
  ballRow_ = row;
  moveMode_ = true;
  callbacks_.move();
  const Vec2 target = cellCentre(col, row);
  const Vec2 way = target - ball_.position();
  // The ball runs past the cell's centre by the gap between its rim and the cell's edge, (110 -
  // 66) / 2 = 22, then settles back.
  const Vec2 overshoot = way * ((kCellSize - kBallSize) / 2 / way.length());
  std::vector<ActionPtr> steps = listOf(moveTo(0.03s, target + overshoot), moveTo(0.01s, target));
  // The coin is taken as the last step of the move, so a hit that stops the move on its way also
  // drops the coin.
  if (col == coinCol_ && row == coinRow_) steps.push_back(call([this] { OnDiamondScore(); }));
  ball_.run(sequence(std::move(steps)), kMoveTag);
}

void Box71::OnDiamondScore() {
  constexpr Rgb kCoinBlue{0, 145, 229};
  // The burst is placed before the coin moves on, while the coin still marks the cell where it was
  // taken.
  add<Particles>({.at = coin_.position(), .z = 8, .scale = 0.3f}, "tileparticleWhite.plist")
      .setColors(kCoinBlue, kCoinBlue);
  callbacks_.coin();
  coin_.setPosition(getRandGridPos());
  // An earlier pop-in may still be running; it is stopped by its tag so that it doesn't fight the
  // new one, and the bobbing goes on.
  coin_.stopAction(kPopInTag);
  coin_.setScale(0.2f);
  coin_.setOpacity(0);
  coin_.run(together(fadeIn(0.5s), scaleTo(0.5s, 0.7f)), kPopInTag);
  ++coinCount_;
}

void Box71::step() {
  constexpr float kTick = 1.0f / 60;
  if (spawning_) {
    spawnTimer_ += kTick;
    if (spawnTimer_ > spawnInterval_) {
      spawnTimer_ = 0;
      spawn();
    }
    // Coins 10 and 20 each stop the spawning for a little over 0.2 s; balls already on their way
    // keep moving. At 20 nextPause_ becomes 30, which fails the first test, so there is no third
    // pause.
    if (nextPause_ <= 29 && coinCount_ == nextPause_) {
      spawning_ = false;
      nextPause_ += 10;
      spawnTimer_ = 0;
      return;
    }
  } else {
    spawnTimer_ += kTick;
    if (spawnTimer_ > 0.2f) resume();
  }

  for (Sprite* enemy : enemies_) {
    // Both are 66 across, so they touch when their centres are 66 apart.
    if ((enemy->position() - ball_.position()).length() <= (kBallSize + kEnemySize) / 2) return hit(*enemy);
  }
}

// nextPause_ has already moved on by 10 here: 20 gives index 0 and 30 gives index 1. Any other
// value would read outside the two milestones.
void Box71::resume() {
  const Milestone& milestone =
      kMilestones[level_ == Level::Easy ? 0 : 1][static_cast<std::size_t>((nextPause_ - 10) / 10 - 1)];
  spawnInterval_ = milestone.interval;
  enemySpeed_ = milestone.speed;
  pairs_ = level_ == Level::Hard;
  spawning_ = true;
  spawnTimer_ = 0;
}

// The ends lie one ball's width beyond the window's edges, turned into board coordinates, so a
// ball appears and leaves out of sight. The length is the window's height plus both margins.
Box71::Lane Box71::column(int k, bool down) const {
  const float x = kCellSize * (static_cast<float>(k) + 0.5f);
  const Vec2 top{x, kHeight - centre_.y + kBoardSize / 2 + kEnemySize};
  const Vec2 bottom{x, kBoardSize / 2 - centre_.y - kEnemySize};
  return down ? Lane{top, bottom, kHeight + 2 * kEnemySize} : Lane{bottom, top, kHeight + 2 * kEnemySize};
}

Box71::Lane Box71::row(int k, bool right) const {
  const float y = kCellSize * (static_cast<float>(k) + 0.5f);
  const Vec2 left{kBoardSize / 2 - centre_.x - kEnemySize, y};
  const Vec2 rightEnd{kWidth - centre_.x + kBoardSize / 2 + kEnemySize, y};
  return right ? Lane{left, rightEnd, kWidth + 2 * kEnemySize} : Lane{rightEnd, left, kWidth + 2 * kEnemySize};
}

void Box71::spawn() {
  if (!pairs_ || coinCount_ <= 9) {
    const int way = random().next() % 4;
    const int k = random().next() % 3;
    // 0 is down, 1 up, 2 right and 3 left.
    const Lane lane = way < 2 ? column(k, way == 0) : row(k, way == 2);
    send(addEnemy(), lane, Seconds(lane.length / enemySpeed_));
    return;
  }
  Sprite& first = addEnemy();
  Sprite& second = addEnemy();
  const bool alongRows = random().next() % 2 == 1;
  const int t = random().next() % 3;
  const int u = random().next() % 3;
  // The pair goes opposite ways along the same axis, so both lanes are equally long and one time
  // serves both. t and u may be equal, and then the two meet in one lane.
  const Lane there = alongRows ? row(t, true) : column(t, true);
  const Lane back = alongRows ? row(u, false) : column(u, false);
  const Seconds time(there.length / enemySpeed_);
  send(first, there, time);
  send(second, back, time);
}

Sprite& Box71::addEnemy() {
  Sprite& enemy = add<Sprite>({.z = 10, .scale = kEnemySize / kEnemyPicture, .color = kBlack}, "ball63.png");
  enemies_.push_back(&enemy);
  return enemy;
}

void Box71::send(Sprite& enemy, const Lane& lane, Seconds time) {
  enemy.setPosition(lane.from);
  enemy.run(sequence(moveTo(time, lane.to), call([this, &enemy] {
                       // The pointer leaves the list before the node goes, so step never measures
                       // a removed ball.
                       std::erase(enemies_, &enemy);
                       enemy.remove();
                     })));
}

void Box71::hit(Sprite& enemy) {
  ball_.stopAction(kMoveTag);
  callbacks_.hit();
  // This also cancels the ball's removal at the lane's end, so it stays on the board to blink and
  // its end callback can run.
  enemy.stopAllActions();
  enemy.run(sequence(blink(0.4s, 5), call([this] { callbacks_.end(); })));
  spawning_ = false;
  unschedule(&Box71::step);
}

ModeTraits Mode71::traits() const {
  return {
      .title = {"Tmove Mode", "微步模式"},
      .caption = Caption{.text = subMode_.pick(kLevels).caption, .size = {43, 42}},
      .best = Record::highestScore(subMode_.key("bestNumMode71")),
      .help = Help{.beginnerKey = subMode_.key("beginnerMode71"),
                   .shown = Help::FirstBuilds{subMode_.key("playNumberMode71"), 5},
                   .title = {"TESSALY", "泰萨丽合集4"},
                   .hint = {"Sweep to move. Avoid the black guy.", "朝不同方向滑动来躲避黑球"}},
      .exits = {.returnPage = MenuPage::Third, .retry = {0.3s, true}, .shareAlsoRates = true},
      .takesSwipes = true,
      .panelDepth = 18,
      .newBestDepth = 22,
      .banner = ModeTraits::Banner::Untouched,
      .interstitial = ModeTraits::Interstitial::Counted,
  };
}

void Mode71::CreateTiles() {
  scoreLabel_ = &addScoreLabel(*this, 10);
  addPlate(*this);
  Sprite& finger = fingers_.addFinger(*this, "helpFinger_Tmove.png", {.at = kCenter - Vec2{0, 280}});
  fingers_.add(add<Label>({.at = finger.position(), .z = 9}, tr({"SWEEP", "滑动"}),
                          isChinese() ? headline(context(), 36) : arialBold(32)));
  const Box71::Level level = subMode_.value() == 2 ? Box71::Level::Hard : Box71::Level::Easy;
  board_ = &add<Box71>({.z = 10}, level, kCenter,
                       Box71::Callbacks{.coin =
                                            [this] {
                                              musicManage.play(Effect::getScoreSound);
                                              scoreLabel_->setText(std::to_string(++score_));
                                            },
                                        .end = [this] { GameOver(); },
                                        .hit =
                                            [this] {
                                              endRun();
                                              CameraShockBig(*this, 5);
                                              musicManage.overSound();
                                            },
                                        .move = [this] { musicManage.playMusic(); }});
}

bool Mode71::onTouchBegan(const Touch& /*touch*/) {
  if (startRun()) fingers_.fadeAway();
  return true;
}

void Mode71::onTouchMoved(const Touch& touch) { board_->changeBallPostion(touch.at - touch.start); }

void Mode71::onTouchEnded(const Touch& /*touch*/) { board_->setMoveMode(false); }

void Mode71::GameOver() {
  // The division drops the remainder: 11 coins pay 2 diamonds in EASY and 3 in HARD.
  showResult({.color = {175, 86, 216}, .score = score_, .diamonds = score_ / subMode_.pick(kLevels).diamondDivisor});
}

}  // namespace tessaly
