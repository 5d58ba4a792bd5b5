/*
 * Runs a three-lane dodging game in which two red tiles keep sinking towards a tile the player
 * swipes sideways. CreateTiles lays out the scene, and the touch that starts the run schedules
 * AutoMoved and Tick. AutoMoved works in a fixed order: it scrolls the verges, counts passed
 * tiles, tests for a hit, sinks the tiles and replaces those below the screen. A swipe only starts
 * a slide of the runner, whose current x is what both the hit test and the next swipe read. A hit
 * stops both ticks and leads through crash to Win.
 */
#include "modes/physics/running.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr float kMargin = 70;
constexpr float kLaneWidth = (kWidth - 2 * kMargin) / 3;
constexpr float kTileHeight = (kHeight - 100) / 4;
constexpr float kRunnerY = 110;
constexpr Size kTileSize{kLaneWidth, kTileHeight};
// Two tiles must overlap by more than this on both axes to count as a hit, so a brush of edges is
// forgiven.
constexpr float kHitMargin = 100;
constexpr float kMaxSpeed = 33;
constexpr float kSpeedStep = 0.002f;
constexpr float kSwipeStep = 10;
constexpr Seconds kLaneChange = 0.08s;

constexpr float laneX(int lane) { return kMargin + static_cast<float>(lane) * kLaneWidth; }

}  // namespace

ModeTraits Mode16::traits() const {
  return {
      .title = {"Running Mode", "跑酷模式"},
      .playCounter = "running",
      .best = Record::highestScore("bestNumMode16"),
      .help = Help{.beginnerKey = "beginnerMode16",
                   .shown = Help::FirstBuilds{"playNumberMode16", 10},
                   .title = {"Tap to Start", "轻触屏幕开始游戏"},
                   .titleSize = 40,
                   .hint = {"SWEEP to avoid the Red Tiles!", "左右滑动来躲避危险的红块儿!"},
                   .hintSize = 45,
                   .fadeOut = 0.3s},
      // Its player mended the scoring rather than proposing the game.
      .thanks = Thanks{.key = "isThanksMode16",
                       .size = {31, 36},
                       .line = {"Thanks to a player for fixing our scoring!", "感谢一位玩家帮我们修正计分!"}},
      .exits = {.returnPage = MenuPage::First},
      .background = {220, 220, 220},
  };
}

void Mode16::CreateTiles() {
  runner_ = &add<ColorLayer>({.at = Vec2{laneX(1), kRunnerY}, .z = 1}, colorManage.tileColor(), kTileSize);
  // The first tile takes an outer lane, never the middle one where the runner waits. The second
  // follows four tile heights behind it.
  addRedTile(random().getRandomNumber(0, 2) == 0 ? 0 : 2, 100 + 2 * kTileHeight);
  addRedTile(random().getRandomNumber(0, 3), 100 + 6 * kTileHeight);

  verges_ = {&add<Sprite>({.at = Vec2{0, 0}, .z = 6, .anchor = anchor::kBottomLeft}, "groudL.png"),
             &add<Sprite>({.at = Vec2{kWidth, 0}, .z = 6, .anchor = anchor::kBottomRight}, "groudR.png")};
  // Each verge carries a copy of its picture on top of itself, so the view stays filled until
  // AutoMoved puts the pair back to 0.
  for (Sprite* verge : verges_)
    verge->add<Sprite>({.at = Vec2{0, verge->height()}, .anchor = anchor::kBottomLeft}, verge->picture());
  constexpr Rgba kLine{kBlack, ColorManage::tileBorderAlpha};
  for (const int lane : {1, 2}) {
    add<ColorLayer>({.at = Vec2{laneX(lane), 0}, .z = 6}, kLine, Size{ColorManage::tileBorderWidth, 14 * kHeight});
  }
  scorePlate_.emplace(*this);
  const float middle = kRunnerY + kTileHeight / 2;
  arrows_ = {&add<Sprite>({.at = Vec2{laneX(1) - 90, middle}, .z = 33, .scale = 0.85f}, "jiantouL.png"),
             &add<Sprite>({.at = Vec2{laneX(2) + 90, middle}, .z = 33, .scale = 0.85f}, "jiantouR.png")};
}

void Mode16::addRedTile(int lane, float y) {
  tiles_.push_back(&add<ColorLayer>({.at = Vec2{laneX(lane), y}, .z = 1, .tag = static_cast<int>(RedTile::Coming)},
                                    kRed, kTileSize));
}

bool Mode16::onTouchBegan(const Touch& /*touch*/) {
  if (!startRun()) return true;
  everyTick(&Mode16::AutoMoved);
  everyTick(&Mode16::Tick);
  for (Sprite* arrow : arrows_) arrow->run(fadeOut(0.3s));
  return true;
}

// A lane change takes one quick stroke, and the next one a lifted finger.
void Mode16::onTouchMoved(const Touch& touch) {
  const float step = touch.at.x - touch.previous.x;
  if (std::abs(step) < kSwipeStep) return;
  if (moveReady_ && released_) {
    // The lane is judged from where the runner is now, not from a stored number: a stroke to the
    // right from anywhere left of lane 1 goes to lane 1. In an outer lane, a stroke outwards
    // changes nothing.
    const float x = runner_->x();
    if (step > 0) {
      if (x < laneX(1)) {
        moveTo(1);
      } else if (x < laneX(2)) {
        moveTo(2);
      }
    } else if (x > laneX(1)) {
      moveTo(1);
    } else if (x > laneX(0)) {
      moveTo(0);
    }
  }
  after(kLaneChange, &Mode16::setMoveFlagTrue);
}

void Mode16::onTouchEnded(const Touch& /*touch*/) { released_ = true; }

void Mode16::moveTo(int lane) {
  moveReady_ = false;
  released_ = false;
  // The qualified name is needed, as plain moveTo would find the member function here.
  runner_->run(tessaly::moveTo(kLaneChange, {laneX(lane), kRunnerY}));
  musicManage.playMusic();
}

void Mode16::Tick() { runner_->setX(std::clamp(runner_->x(), laneX(0), laneX(2))); }

void Mode16::AutoMoved() {
  for (Sprite* verge : verges_) {
    verge->shift({0, -speed_});
    if (verge->y() <= -verge->height()) verge->setY(0);
  }
  for (ColorLayer* tile : tiles_) {
    // The tag lets a tile score once only, on the first tick that finds it below the runner.
    if (tile->y() < runner_->y() && tile->tag() == static_cast<int>(RedTile::Coming)) {
      tile->setTag(static_cast<int>(RedTile::Passed));
      scorePlate_->show(++score_);
    }
    const int dx = static_cast<int>(tile->x() - runner_->x());
    const int dy = static_cast<int>(tile->y() - runner_->y());
    // Passed tiles are tested too, so swerving into one still alongside ends the run. The return
    // skips the sinking below, which leaves the tiles where they met.
    if (std::abs(dx) < kLaneWidth - kHitMargin && std::abs(dy) < kTileHeight - kHitMargin) return crash(*tile);
  }
  for (ColorLayer* tile : tiles_) tile->shift({0, -speed_});
  // From 15 the speed needs about 9000 ticks to reach 33.
  if (speed_ < kMaxSpeed) speed_ += kSpeedStep;

  // Collected first, because addRedTile appends to tiles_ and would upset a loop over it.
  std::vector<ColorLayer*> spent;
  for (ColorLayer* tile : tiles_) {
    if (tile->y() <= -kTileHeight) spent.push_back(tile);
  }
  for (ColorLayer* tile : spent) {
    // Counting from the old tile's own y keeps any overshoot, so the two tiles stay four heights
    // apart.
    addRedTile(random().getRandomNumber(0, 3), tile->y() + 8 * kTileHeight);
    std::erase(tiles_, tile);
    tile->remove();
  }
}

void Mode16::crash(ColorLayer& tile) {
  if (!endRun()) return;
  musicManage.overSound();
  unschedule(&Mode16::AutoMoved, &Mode16::Tick);
  tile.run(blink(1.2s, 8));
  // Leaves time for the blinking to end before the result appears.
  after(1.3s, &Mode16::Win);
}

void Mode16::Win() { showResult({.color = {103, 82, 76}, .score = score_, .diamonds = score_ / 3}); }

}  // namespace tessaly
