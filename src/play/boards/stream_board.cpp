#include "play/boards/stream_board.h"

#include <algorithm>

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
  addColumnLines(*this, columns(), cell_.width, rules_.gridDepth);
  while (rowsMade_ < startingRows()) {
    ++rowsMade_;
    const Node& leader = makeRow_(rowsMade_, static_cast<float>(rowsMade_) * cell_.height);
    if (rowsMade_ > 1) continue;
    startLabel_ = &addStartLabel(*this, leader.position() + cell_.center(), {.size = rules_.startFontSize});
    startLabel_->setRotation(-rules_.rotation);
  }
  look_.startBar(addBlock({.z = 1, .tag = rules_.tappedTag}, kStartBarYellow, {kWidth, cell_.height}));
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

Node& StreamBoard::steadyLineOf(Node& tile) {
  if (Node* line = tile.childByTag(kLineTag)) line->remove();
  return addLongLine(*this, tile.y());
}

void StreamBoard::markTapped(ColorLayer& tile) const {
  tile.setTag(rules_.tappedTag);
  look_.tap(tile);
}

// Everything reaches one cell wide, so the start bar is safe to touch only over its first cell.
bool StreamBoard::reaches(const Node& tile, Vec2 at, Vec2 tolerance) const {
  return tile.x() - tolerance.x < at.x && at.x < tile.x() + cell_.width + tolerance.x &&
         tile.y() - tolerance.y < at.y && at.y < tile.y() + cell_.height + tolerance.y;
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
  const auto row = std::ranges::find_if(
      tiles_, [&](const Node* tile) { return tile->y() < at.y && at.y < tile->y() + cell_.height; });
  return {{columnEdgeAt(at.x, columns(), cell_.width), row == tiles_.end() ? cell_.height : (*row)->y()}, cell_};
}

void StreamBoard::advance(const std::function<Fate(ColorLayer&)>& onLeft) {
  for (Node* tile : tiles_) tile->shift({0, -speed_});
  const SpeedLaw& law = rules_.speed;
  if (law.stopsAtCap ? speed_ < law.cap : speed_ <= law.cap) speed_ += law.step;

  // By index, because rows come and go on the way.
  for (std::size_t i = 0; i < tiles_.size();) {
    ColorLayer& tile = *tiles_[i];
    const Fate fate = tile.y() <= -cell_.height ? onLeft(tile) : Fate::Keep;
    if (fate == Fate::Keep) {
      ++i;
      continue;
    }
    if (fate == Fate::Renew) makeRow_(++rowsMade_, tile.y() + static_cast<float>(startingRows() + 1) * cell_.height);
    std::erase(tiles_, &tile);
    tile.remove();
  }
}

void StreamBoard::showMiss(Node& tile) const {
  const Vec2 wayBack{0, -tile.y()};
  for (Node* each : tiles_) each->run(moveBy(0.15s, wayBack, kSineOut));
  blinkFatal(tile);
}

}  // namespace tessaly
