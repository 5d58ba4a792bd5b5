/*
 * Runs a grid stream in which some tiles also slide sideways. onTileMade marks those tiles and
 * raises the shared speed; Moving passes each marked tile through slide on every tick of the run.
 * The sign of sideSpeed_ is the common direction, so one tile's bounce turns the others too.
 */
#include "modes/ncolumnrules/moving.h"

#include <algorithm>

#include "engine/scene/actions.h"
#include "play/families/grid_rules.h"

namespace tessaly {
namespace {

constexpr int kSlidingDepth = 8;
constexpr float kSpeedGrowth = 1;

}  // namespace

ModeTraits Mode42::traits() const {
  const int n = columns_.value();
  return {
      .title = {"Moving Mode", "活塞模式"},
      .caption = n == 4   ? gridCaption({"NORMAL", "正常"})
                 : n == 7 ? gridCaption({"HARD", "抓狂"})
                          : gridCaption(n),
      .playCounter = n == 4   ? "moving_normal"
                     : n == 7 ? "moving_hard"
                              : "",
      .best = Record::highestScore(columns_.key("bestNumMode42")),
      .help = gridHelp(columns_.key("beginnerMode42")),
      .exits = {.returnPage = MenuPage::Second, .retry = Exits::kInstantRetry},
  };
}

StreamBoard::Rules Mode42::boardRules() const {
  const int n = columns_.value();
  return StreamBoard::gridRules(n, static_cast<float>(27 - 2 * n), 0.005f);
}

// The top row of the board slides, and then one row in every N + 1.
void Mode42::onTileMade(ColorLayer& tile, int row) {
  const int firstRows = board().startingRows();
  const bool isNew = row > firstRows;
  if (row < firstRows || (isNew && (row - firstRows) % (board().columns() + 1) != 0)) return;
  StreamBoard::setState(tile, TileState::Marked);
  tile.setZ(kSlidingDepth);
  // Grows the size and keeps the direction: 12 becomes 13, and -12 becomes -13.
  if (isNew) sideSpeed_ += sideSpeed_ >= 0 ? kSpeedGrowth : -kSpeedGrowth;
}

float Mode42::slide(float x, float& speed, float rightmost) {
  // Taken before the step, so a tile still outside is clamped and does not turn the shared speed
  // again. With rightmost 480, a tile at 475 with speed 12 goes to 487 and turns the speed to -12;
  // if another tile turns it back to 12 first, the next step gives 499, clamped to 480 with no
  // turn.
  const bool wasOutside = x < 0 || x > rightmost;
  x += speed;
  if (wasOutside) return std::clamp(x, 0.0f, rightmost);
  if (x > rightmost || x < 0) speed = -speed;
  return x;
}

void Mode42::Moving() {
  const float rightmost = kWidth - board().cell().width;
  for (ColorLayer* tile : board().tiles()) {
    // The speed goes by reference, so a bounce already counts for the tiles later in this pass.
    if (StreamBoard::is(*tile, TileState::Marked)) tile->setX(slide(tile->x(), sideSpeed_, rightmost));
  }
}

// Over the sliding tiles.
Node& Mode42::markEmptyTouch(Vec2 at) {
  const Rect cell = board().cellAt(at);
  auto& errorTile = board().add<ColorLayer>({.at = cell.origin, .z = kSlidingDepth + 1}, kErrorRed, cell.size);
  errorTile.run(blink(1.2s, 8));
  return errorTile;
}

}  // namespace tessaly
