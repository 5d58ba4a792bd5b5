/*
 * Plays a stream from what the node tree shows in a tick. While the start label stands, play()
 * just taps it; afterwards it reads wanted colours and tiles from one tree, lets watchFlow() learn
 * the direction and taps the first tile that is due. The direction and the last positions are kept
 * between ticks, so play() must run every tick for a tile's move to stay short enough to match.
 */
#include "bots/stream_bot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaly {
namespace {

constexpr Rgb kErrorRed{229, 50, 50};

bool isCell(const NodeView& view) {
  return view.kind == "color" && view.size.width <= kWidth / 2 &&
         std::abs(view.size.height / view.size.width - kHeight / kWidth) < 0.01f;
}

std::optional<NodeView> startLabel(const Game& game) {
  return game.find(game.context().language == Language::Chinese ? "开始" : "Start");
}

std::vector<SeenTile> tilesIn(const std::vector<NodeView>& tree) {
  std::vector<SeenTile> tiles;
  int tileIndex = -1;
  for (int i = 0; const NodeView& view : tree) {
    // Parents come before their children, so a node below the tile at index 12 has a parent of 12
    // or more; a parent of 3 means that the tile's branch has ended.
    if (view.parent < tileIndex) tileIndex = -1;
    if (isCell(view) && view.isOnScreen()) {
      tileIndex = i;
      tiles.push_back({view});
    } else if (tileIndex >= 0 && view.picture) {
      tiles.back().pictures.push_back(*view.picture);
    }
    ++i;
  }
  return tiles;
}

/// Empty where any colour goes.
std::vector<Rgb> wantedColors(const std::vector<NodeView>& tree) {
  constexpr std::array kColors{Rgb{255, 41, 77}, Rgb{255, 112, 0}, Rgb{0, 203, 31}, Rgb{0, 139, 235},
                               Rgb{212, 10, 236}};
  std::vector<Rgb> wanted;
  for (const NodeView& view : tree) {
    // Index 6 is the digit after "color0": '3' - '1' gives 2, the green. A digit outside 1 to 5
    // makes at() throw.
    if (view.showsPicture("color0")) wanted.push_back(kColors.at(static_cast<std::size_t>(view.picture->at(6) - '1')));
  }
  return wanted;
}

}  // namespace

bool SeenTile::wears(std::string_view nameStart) const {
  return std::ranges::any_of(pictures, [&](const std::string& picture) { return picture.starts_with(nameStart); });
}

std::vector<SeenTile> seenTiles(const Game& game) { return tilesIn(game.tree()); }

// Each tile is matched with the nearest one of a tick ago; the middle of their moves is the flow.
void StreamBot::watchFlow(const std::vector<SeenTile>& tiles) {
  constexpr float kFarthestMove = 60;
  std::vector<float> dx;
  std::vector<float> dy;
  std::vector<Vec2> seen;
  for (const SeenTile& tile : tiles) {
    const Vec2 now = tile.view.box.center();
    seen.push_back(now);
    // On the first tick nothing was seen before, so no move is recorded.
    const auto nearest = std::ranges::min_element(lastSeen_, {}, [&](Vec2 then) { return (now - then).length(); });
    if (nearest == lastSeen_.end() || (now - *nearest).length() > kFarthestMove) continue;
    dx.push_back(now.x - nearest->x);
    dy.push_back(now.y - nearest->y);
  }
  lastSeen_ = std::move(seen);
  // One match could be a chance pairing, so the old direction stands. The positions are already
  // stored for the next tick.
  if (dx.size() < 2) return;
  const auto middle = [](std::vector<float>& values) {
    // The median shrugs off a wrong match: of the moves -8, -8 and 40 it takes -8.
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
  };
  const Vec2 move{middle(dx), middle(dy)};
  // Tiles at rest say nothing about the direction, so the last one is kept.
  if (std::max(std::abs(move.x), std::abs(move.y)) < 0.5f) return;
  onwards_ =
      std::abs(move.x) > std::abs(move.y) ? Vec2{std::copysign(1.0f, move.x), 0} : Vec2{0, std::copysign(1.0f, move.y)};
}

void StreamBot::play() {
  if (const auto start = startLabel(game)) return game.tap(start->box.center());

  const std::vector<NodeView> tree = game.tree();
  const std::vector<Rgb> wanted = wantedColors(tree);
  const std::vector<SeenTile> tiles = tilesIn(tree);
  watchFlow(tiles);
  // Halfway, and a little before: 0.55 of the window's height on the way down.
  const float way = std::abs(onwards_.x) * kWidth + std::abs(onwards_.y) * kHeight;
  const auto isHalfway = [&](Vec2 middle) {
    const Vec2 fromCenter = middle - kCenter;
    return fromCenter.x * onwards_.x + fromCenter.y * onwards_.y > -0.05f * way;
  };
  for (const SeenTile& tile : tiles) {
    const NodeView& view = tile.view;
    const bool isUntapped =
        tile.wears("tileSkin") || (view.opacity == 255 && view.color != kErrorRed && !tile.wears("sp_bomb"));
    // With no wanted colours shown, colour rules nothing out.
    const bool isHarmful = tile.wears("particle_fire") || tile.wears("hardcore_sub") ||
                           (!wanted.empty() && std::ranges::count(wanted, view.color) == 0);
    // One that fades, or whose sign may flip, cannot wait.
    const bool isUrgent = view.opacity < 255 || tile.wears("hardcore_add");
    const Vec2 middle = view.box.center();
    const bool isInWindow = middle.x > 0 && middle.x < kWidth && middle.y > 0 && middle.y < kHeight;
    if (isUntapped && !isHarmful && isInWindow && (isUrgent || isHalfway(middle))) return game.tap(middle);
  }
}

void StreamBot::blunder() {
  if (const auto start = startLabel(game)) game.tap(start->box.center());
}

std::optional<Vec2> StreamBot::emptyPlace() const {
  // Each probe is a square of 202 about the point, so a place is given only if no tile comes
  // within 101 of it on both axes.
  constexpr float kWidestTolerance = 101;
  const std::vector<SeenTile> tiles = seenTiles(game);
  for (float y = 400; y < 750; y += 20) {
    for (float x = 5; x < kWidth; x += 10) {
      const Rect around{{x - kWidestTolerance, y - kWidestTolerance}, {2 * kWidestTolerance, 2 * kWidestTolerance}};
      if (std::ranges::none_of(tiles, [&](const SeenTile& tile) { return tile.view.box.intersects(around); }))
        return Vec2{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace tessaly
