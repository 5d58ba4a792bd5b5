#include "play/boards/stream_board.h"

#include <algorithm>
#include <ranges>

#include "engine/core/random.h"
#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr int kLineTag = 11;

/// So wide that it crosses the window from any column.
Node& addLongLine(Node& parent, float y) {
  Node& line = addRowLine(parent, -kWidth, y, kWidth);
  line.setScale({10, 1});
  line.setZ(1);
  return line;
}

}  // namespace

StreamBoard::Rules StreamBoard::gridRules(int columns, float startSpeed, float speedStep) {
  const auto n = static_cast<float>(columns);
  const float tolerance = columns == 2 ? 0 : 100 - 5 * n;
  return {.columns = columns,
          .speed = {startSpeed, speedStep, 52 - 3 * n},
          .hitTolerance = {tolerance, tolerance},
          .startFontSize = (16 - n) * 4};
}

StreamBoard::StreamBoard(Context& context, const Rules& rules, Picture skin, const TileLook& look, RowMaker makeRow)
    : Layer(context),
      rules_(rules),
      cell_{kWidth / static_cast<float>(rules.columns), kHeight / static_cast<float>(rules.columns)},
      skin_(std::move(skin)),
      look_(look),
      makeRow_(std::move(makeRow)),
      speed_(rules.speed.start) {
  setRotation(rules.rotation);
}

void StreamBoard::CreateTiles() {
  if (rules_.columnLines) addColumnLines(*this, columns(), cell_.width, rules_.gridDepth);
  while (rowsMade_ < startingRows()) {
    ++rowsMade_;
    const Node& leader = makeRow_(rowsMade_, static_cast<float>(rowsMade_) * cell_.height);
    if (rowsMade_ > 1) continue;
    startLabel_ = &addStartLabel(*this, leader.position() + cell_.center(), {.size = rules_.startFontSize});
    startLabel_->setRotation(-rules_.rotation);
  }
  const Size bar{kWidth, cell_.height};
  startBar_ = rules_.startBarIsLive ? &addBlock({.z = 1, .tag = rules_.tappedTag}, kStartBarYellow, bar)
                                    : &add<ColorLayer>({.z = 1}, kStartBarYellow, bar);
  look_.startBar(*startBar_);
}

void StreamBoard::setColumns(int columns) {
  rules_.columns = columns;
  cell_ = {kWidth / static_cast<float>(columns), kHeight / static_cast<float>(columns)};
}

float StreamBoard::drawColumnX() const {
  const int filled = rules_.filledColumns > 0 ? rules_.filledColumns : columns();
  return static_cast<float>(random().getRandomNumber(0, filled)) * cell_.width;
}

ColorLayer& StreamBoard::addBlock(const Placement& placement, Rgb color, Size size) {
  return *tiles_.emplace_back(&add<ColorLayer>(placement, color, size));
}

ColorLayer& StreamBoard::addTile(Vec2 at, Rgb color, int z) {
  ColorLayer& tile =
      addBlock({.at = at, .z = z, .tag = static_cast<int>(TileState::Untapped)}, look_.color().value_or(color), cell_);
  look_.face(tile, skin_, -rules_.rotation);
  return tile;
}

Node& StreamBoard::addRow(int row, float y, std::span<const Rgb> colors) {
  struct Place {
    float x;
    std::size_t color;
  };
  std::vector<Place> places;
  while (places.size() < colors.size()) {
    const float x = drawColumnX();
    if (std::ranges::count(places, x, &Place::x) == 0) places.push_back({x, places.size()});
  }
  if (row <= startingRows()) std::ranges::sort(places, {}, &Place::x);

  Node* leader = nullptr;
  for (const auto& [x, color] : places) {
    const bool leads = color == 0;
    Node& tile = addTile({x, y}, colors[color], leads ? 1 : kFollowerDepth);
    if (leads) leader = &tile;
  }
  addTileLine(*leader);
  return *leader;
}

void StreamBoard::addTileLine(Node& tile) { addLongLine(tile, 0).setTag(kLineTag); }

Node* StreamBoard::lineOf(const Node& tile) { return tile.childByTag(kLineTag); }

Node& StreamBoard::steadyLineOf(Node& tile) {
  if (Node* line = tile.childByTag(kLineTag)) line->remove();
  return addLongLine(*this, tile.y());
}

void StreamBoard::markTapped(ColorLayer& tile) const {
  tile.setTag(rules_.tappedTag);
  look_.tap(tile);
}

// The start bar reaches one cell wide, so it is safe to touch only over its first cell.
Size StreamBoard::extentOf(const Node& tile) const {
  return &tile == startBar_ ? Size{cell_.width, tile.height()} : tile.size();
}

bool StreamBoard::reaches(const Node& tile, Vec2 at, Vec2 tolerance) const {
  const Size size = extentOf(tile);
  return tile.x() - tolerance.x < at.x && at.x < tile.x() + size.width + tolerance.x && tile.y() - tolerance.y < at.y &&
         at.y < tile.y() + size.height + tolerance.y;
}

bool StreamBoard::touch(Vec2 at, const std::function<Reach(ColorLayer&)>& onTile) {
  bool reached = false;
  for (ColorLayer* tile : tiles_) {
    if (!reaches(*tile, at, rules_.hitTolerance)) continue;
    reached = true;
    if (onTile(*tile) == Reach::Stop) break;
  }
  return reached;
}

Rect StreamBoard::cellAt(Vec2 at) const {
  return rowCellAt(at).value_or(Rect{{columnEdgeAt(at.x, columns(), cell_.width), cell_.height}, cell_});
}

// The last row that holds `at` counts, should two.
std::optional<Rect> StreamBoard::rowCellAt(Vec2 at) const {
  const auto row = std::ranges::find_if(tiles_ | std::views::reverse, [&](const Node* tile) {
    return tile->y() < at.y && at.y < tile->y() + tile->height();
  });
  if (row == std::ranges::end(tiles_ | std::views::reverse)) return std::nullopt;
  const Size size = extentOf(**row);
  const int columns = static_cast<int>((kWidth + 5) / size.width);
  return Rect{{columnEdgeAt(at.x, columns, size.width), (*row)->y()}, size};
}

void StreamBoard::advance(const std::function<Fate(ColorLayer&)>& onLeft) {
  for (Node* tile : tiles_) tile->shift({0, -speed_});
  const SpeedLaw& law = rules_.speed;
  if (law.stopsAtCap ? speed_ < law.cap : speed_ <= law.cap) speed_ += law.step;

  // By index, because rows come and go on the way. The tile that moves into the place of one that has gone waits for
  // the next tick.
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    ColorLayer& tile = *tiles_[i];
    const Fate fate = tile.y() <= -tile.height() ? onLeft(tile) : Fate::Keep;
    if (fate == Fate::Keep) continue;
    if (fate == Fate::Renew) makeRow_(++rowsMade_, newRowY(tile));
    std::erase(tiles_, &tile);
    tile.remove();
  }

  if (rules_.startBarIsLive || !startBar_->isVisible()) return;
  if (startBar_->y() >= -startBar_->height()) {
    startBar_->shift({0, -speed_});
  } else {
    startBar_->setVisible(false);
  }
}

float StreamBoard::newRowY(const Node& leaving) const {
  if (rules_.stacksOnTop) return tiles_.back()->y() + tiles_.back()->height();
  return leaving.y() + static_cast<float>(startingRows() + 1) * leaving.height();
}

void StreamBoard::showMiss(Node& tile) const {
  const Vec2 wayBack{0, rules_.missLiftsByHeight ? tile.height() : -tile.y()};
  for (Node* each : tiles_) each->run(moveBy(0.15s, wayBack, kSineOut));
  blinkFatal(tile);
}

}  // namespace tessaly
