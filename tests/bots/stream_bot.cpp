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
    if (view.showsPicture("color0")) wanted.push_back(kColors.at(static_cast<std::size_t>(view.picture->at(6) - '1')));
  }
  return wanted;
}

}  // namespace

bool SeenTile::wears(std::string_view nameStart) const {
  return std::ranges::any_of(pictures, [&](const std::string& picture) { return picture.starts_with(nameStart); });
}

std::vector<SeenTile> seenTiles(const Game& game) { return tilesIn(game.tree()); }

void StreamBot::play() {
  if (const auto start = startLabel(game)) return game.tap(start->box.center());

  const std::vector<NodeView> tree = game.tree();
  const std::vector<Rgb> wanted = wantedColors(tree);
  for (const SeenTile& tile : tilesIn(tree)) {
    const NodeView& view = tile.view;
    const bool isUntapped =
        tile.wears("tileSkin") || (view.opacity == 255 && view.color != kErrorRed && !tile.wears("sp_bomb"));
    const bool isHarmful = tile.wears("particle_fire") || tile.wears("hardcore_sub") ||
                           (!wanted.empty() && std::ranges::count(wanted, view.color) == 0);
    // One that fades, or whose sign may flip, cannot wait.
    const bool isUrgent = view.opacity < 255 || tile.wears("hardcore_add");
    const Vec2 middle = view.box.center();
    if (isUntapped && !isHarmful && middle.y > 0 && middle.y < (isUrgent ? kHeight : 0.55f * kHeight))
      return game.tap(middle);
  }
}

void StreamBot::blunder() {
  if (const auto start = startLabel(game)) game.tap(start->box.center());
}

std::optional<Vec2> StreamBot::emptyPlace() const {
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
