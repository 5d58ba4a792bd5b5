/*
 * Decides on one tap a tick from a single snapshot of the node tree. play() gathers the tiles with
 * all that hangs below them, then tries the start label, a bonus row's mark, a coin and the lowest
 * due tile in that order of claim. On a board with a pad, tapStart() learns once how the pad maps
 * to the board, and touchFor() uses that for the later taps.
 */
#include "bots/rule_bot.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaly {
namespace {

constexpr Rgb kErrorRed{229, 50, 50};

// A cell of N columns is the window scaled by 1/N, so the ratio of its sides is the window's. A
// zero width gives infinity or NaN, which fails the comparison.
bool isCell(const NodeView& view) {
  return view.kind == "color" && view.size.width <= kWidth / 2 &&
         std::abs(view.size.height / view.size.width - kHeight / kWidth) < 0.01f;
}

/// A tile and all that lies on it.
struct Tile {
  const NodeView* view;
  std::vector<const NodeView*> on;

  bool wears(std::string_view nameStart) const {
    return std::ranges::any_of(on, [&](const NodeView* each) { return each->showsPicture(nameStart); });
  }
  /// Its row lies under a cover that has not faded far enough to see through.
  bool isCovered() const {
    return std::ranges::any_of(on, [](const NodeView* each) {
      return each->kind == "color" && each->size.width >= kWidth && each->size.height > 10 && each->opacity > 128;
    });
  }
};

}  // namespace

// The tiles point into `tree`, so it must not change once they are gathered.
struct RuleBot::Look {
  std::vector<NodeView> tree;
  std::vector<Tile> tiles;
  std::optional<NodeView> start;
  bool hasPad = false;
};

void RuleBot::play() {
  Look look{.tree = game.tree()};
  const std::vector<NodeView>& tree = look.tree;
  look.start = game.find(game.context().language == Language::Chinese ? "开始" : "Start");
  for (int i = 0; i < std::ssize(tree); ++i) {
    const NodeView& view = tree[i];
    if (view.kind == "color" && view.size == Size{4, kHeight}) look.hasPad = true;
    // Climbs the parents to see whether the node hangs below the latest tile. This needs a tile's
    // descendants to follow it in the tree before the next tile.
    if (!look.tiles.empty() && view.parent >= 0) {
      int ancestor = view.parent;
      while (ancestor >= 0 && &tree[ancestor] != look.tiles.back().view) ancestor = tree[ancestor].parent;
      if (ancestor >= 0) {
        look.tiles.back().on.push_back(&view);
        continue;
      }
    }
    if (isCell(view) && view.isOnScreen()) look.tiles.push_back({&view, {}});
  }
  if (tapStart(look) || pickMark(look)) return;

  std::optional<Vec2> coin;
  std::optional<Vec2> next;
  for (const Tile& tile : look.tiles) {
    const NodeView& view = *tile.view;
    const Vec2 middle = view.box.center();
    // High on the tile, where the tapped one below cannot take the touch even with a wide tolerance.
    const Vec2 aim{middle.x, view.box.bottom() + 0.8f * view.box.size.height};
    if (tile.wears("coin") && middle.y > 100 && middle.y < 900 && !coin) coin = aim;
    const bool isUntapped = tile.wears("tileSkin") || (view.opacity == 255 && view.color != kErrorRed);
    // The test of `next` keeps the first tile found while the loop goes on looking for a coin.
    if (!isUntapped || tile.wears("sp") || tile.wears("surprise") || tile.isCovered() || next) continue;
    if (middle.y > 0 && middle.y < 0.55f * kHeight) next = aim;
  }
  // A coin while no tile is close to leaving.
  if (coin && (!next || next->y > 400)) return game.tap(touchFor(look, *coin));
  if (next) game.tap(touchFor(look, *next));
}

bool RuleBot::tapStart(const Look& look) {
  if (!look.start) return false;
  // Settled once: if the lowest tile's middle plus half a window meets the label, the pad is a
  // shifted copy, otherwise a mirror. Without tiles it stays unset and touchFor() assumes the
  // shift.
  if (look.hasPad && !isMirrored_) {
    const auto first =
        std::ranges::min_element(look.tiles, {}, [](const Tile& tile) { return tile.view->box.bottom(); });
    if (first != look.tiles.end())
      isMirrored_ = std::abs(first->view->box.center().x + kWidth / 2 - look.start->box.center().x) > 1;
  }
  game.tap(look.start->box.center());
  return true;
}

// The four marks of a bonus row, while none of them has been picked.
bool RuleBot::pickMark(const Look& look) {
  const std::vector<NodeView>& tree = look.tree;
  std::vector<int> marks;
  for (int i = 0; i < std::ssize(tree); ++i) {
    if (tree[i].showsPicture("surprise.png") && tree[i].scale == Scale{1} && tree[i].isOnScreen()) marks.push_back(i);
  }
  if (marks.size() != 4) return false;
  for (const int mark : marks) {
    const Vec2 middle = tree[mark].box.center();
    const bool hidesBomb = std::ranges::any_of(
        tree, [&](const NodeView& view) { return view.parent == mark && view.showsPicture("sp_bomb"); });
    if (hidesBomb || middle.y < 300 || middle.y > 900) continue;
    game.tap(middle);
    return true;
  }
  return false;
}

Vec2 RuleBot::touchFor(const Look& look, Vec2 at) const {
  if (!look.hasPad) return at;
  return {isMirrored_.value_or(false) ? kWidth - at.x : at.x + kWidth / 2, at.y};
}

void RuleBot::blunder() {
  if (const auto start = game.find(game.context().language == Language::Chinese ? "开始" : "Start"))
    game.tap(start->box.center());
}

}  // namespace tessaly
