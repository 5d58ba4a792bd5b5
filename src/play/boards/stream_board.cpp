/*
 * Runs tiles down or leftwards and keeps them in `tiles_`, where advance moves them and touch
 * finds them. CreateTiles has to come before play, since it makes the first rows, the start label
 * and the start bar. The game's makeRow_ fills the rows through the board's own adding methods,
 * which append to `tiles_`, so its order is the order of making. When a tile has left, advance
 * asks its callback what becomes of it, and makes a new row only for Renew.
 */
#include "play/boards/stream_board.h"

#include <algorithm>
#include <numeric>
#include <ranges>

#include "engine/core/random.h"
#include "engine/scene/actions.h"

namespace tessaly {
namespace {

/// Finds a tile's line whatever its tag.
constexpr std::string_view kLineName = "rowLine";

/// So wide that it crosses the window from any column.
Node& addLongLine(Node& parent, float y) {
  // Stretched ten times about its middle, it reaches from 5.5 widths left of the tile to 4.5
  // widths right of it.
  Node& line = addRowLine(parent, -kWidth, y, kWidth);
  line.setScale({10, 1});
  line.setZ(1);
  return line;
}

/// So tall that it crosses the window from any lane.
Node& addTallLine(Node& parent, float x) {
  Node& line = addColumnLine(parent, x, -kHeight, kHeight);
  line.setScale({1, 10});
  line.setZ(1);
  return line;
}

}  // namespace

StreamBoard::Rules StreamBoard::gridRules(int columns, float startSpeed, float speedStep) {
  const auto n = static_cast<float>(columns);
  // Four columns give a tolerance of 80, a cap of 40 and a font of 48. Two columns get no
  // tolerance at all.
  const float tolerance = columns == 2 ? 0 : 100 - 5 * n;
  return {.columns = columns,
          .speed = {startSpeed, speedStep, 52 - 3 * n},
          .hitTolerance = {tolerance, tolerance},
          .startFontSize = (16 - n) * 4};
}

// No tiles yet: the pointers to the start label and the start bar stay null until CreateTiles.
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
  const bool runsDown = rules_.axis == Axis::Down;
  if (rules_.columnLines && runsDown) addColumnLines(*this, columns(), cell_.width, rules_.gridDepth);
  if (rules_.columnLines && !runsDown) addLaneLines(*this, columns(), cell_.height, rules_.gridDepth);
  // Row 1 stands one pitch beyond the start bar, which takes the place of row 0. Four columns make
  // six rows by default.
  while (rowsMade_ < startingRows()) {
    ++rowsMade_;
    const Node& leader = makeRow(rowsMade_, static_cast<float>(rowsMade_ + rules_.lift) * pitch());
    if (rowsMade_ > 1) continue;
    startLabel_ = &addStartLabel(*this, leader.position() + cell_.center(),
                                 {.text = rules_.startText, .size = rules_.startFontSize});
    // Turned back by the board's own rotation, so that the text stays upright.
    startLabel_->setRotation(-rules_.rotation);
  }
  const Size bar = runsDown ? Size{kWidth, cell_.height} : Size{cell_.width, kHeight};
  const float lift = static_cast<float>(rules_.lift) * pitch();
  const Placement place{.at = runsDown ? Vec2{0, lift} : Vec2{lift, 0}, .z = 1};
  // A live bar joins `tiles_`, so it moves, takes touches and is offered to onLeft like a tile.
  // The other kind stays out of the list, and advance moves it separately.
  startBar_ = rules_.startBarIsLive ? &addBlock({.at = place.at, .z = 1, .tag = rules_.tappedTag}, kStartBarYellow, bar)
                                    : &add<ColorLayer>(place, kStartBarYellow, bar);
  look_.startBar(*startBar_);
}

// Unless the rules fix startingRows, that number changes too, and with it the distance at which
// newRowAt places rows.
void StreamBoard::setColumns(int columns) {
  rules_.columns = columns;
  cell_ = {kWidth / static_cast<float>(columns), kHeight / static_cast<float>(columns)};
}

int StreamBoard::drawColumn() const {
  return random().getRandomNumber(0, rules_.filledColumns > 0 ? rules_.filledColumns : columns());
}

float StreamBoard::drawColumnX() const { return static_cast<float>(drawColumn()) * cell_.width; }

Vec2 StreamBoard::drawPlace(float along) const { return placeOf(drawColumn(), along); }

Vec2 StreamBoard::placeOf(int column, float along) const {
  const auto across = static_cast<float>(column);
  return rules_.axis == Axis::Down ? Vec2{across * cell_.width, along} : Vec2{along, across * cell_.height};
}

ColorLayer& StreamBoard::addBlock(const Placement& placement, Rgb color, Size size) {
  return *tiles_.emplace_back(&add<ColorLayer>(placement, color, size));
}

Node& StreamBoard::makeRow(int row, float y) {
  Node& leader = makeRow_(row, y);
  // The line is laid here or in addLeader, never in both: here it comes after everything the game
  // put on the tile, there before the face.
  if (laysLineLast(row)) addLine(leader, rowLine(row));
  return leader;
}

ColorLayer& StreamBoard::addBareTile(Vec2 at, Rgb color, int z) {
  return addBlock({.at = at, .z = z, .tag = static_cast<int>(TileState::Untapped)}, look_.color().value_or(color),
                  cell_);
}

ColorLayer& StreamBoard::addTile(Vec2 at, Rgb color, int z) {
  ColorLayer& tile = addBareTile(at, color, z);
  reface(tile);
  return tile;
}

ColorLayer& StreamBoard::addLeader(int row, Vec2 at, Rgb color, int z) {
  ColorLayer& tile = addBareTile(at, color, z);
  if (!laysLineLast(row)) addLine(tile, rowLine(row));
  reface(tile);
  return tile;
}

Node& StreamBoard::addRow(int row, float y, std::span<const Rgb> colors) {
  std::vector<int> columns;
  // Draws again until all columns differ, so there must be no more colours than columns that may
  // be filled.
  while (columns.size() < colors.size()) {
    const int column = drawColumn();
    if (std::ranges::count(columns, column) == 0) columns.push_back(column);
  }
  return addRow(row, y, colors, columns);
}

Node& StreamBoard::addRow(int row, float y, std::span<const Rgb> colors, std::span<const int> columns) {
  std::vector<std::size_t> order(colors.size());
  std::iota(order.begin(), order.end(), 0);
  // Touches are offered in the order of making. With columns {2, 0} in a starting row, the second
  // colour's tile is made first and so is asked first; in later rows the leader is.
  if (row <= startingRows()) std::ranges::sort(order, {}, [&](std::size_t color) { return columns[color]; });

  Node* leader = nullptr;
  for (const std::size_t color : order) {
    const Vec2 at = placeOf(columns[color], y);
    Node& tile = color == 0 ? addLeader(row, at, colors[color]) : addTile(at, colors[color], kFollowerDepth);
    if (color == 0) leader = &tile;
  }
  // The leader is the first colour's tile wherever it came in the order, so there must be at least
  // one colour.
  return *leader;
}

Node* StreamBoard::lineOf(const Node& tile) { return tile.childByName(kLineName); }

void StreamBoard::addLine(Node& tile, const RowLine& line) const {
  Node& made = rules_.axis == Axis::Down ? addLongLine(tile, 0) : addTallLine(tile, 0);
  made.setTag(line.tag);
  made.setName(kLineName);
}

// The new line is a child of the board and not in `tiles_`, so advance neither moves nor removes
// it.
Node& StreamBoard::steadyLineOf(Node& tile, const SteadyLine& look) {
  if (Node* line = lineOf(tile)) line->remove();
  const bool runsDown = rules_.axis == Axis::Down;
  const Vec2 at = runsDown ? Vec2{look.left, tile.y()} : Vec2{tile.x(), -kHeight};
  const Size size = runsDown ? Size{kWidth, look.width} : Size{look.width, kHeight};
  return add<ColorLayer>({.at = at, .z = look.z, .scale = runsDown ? Scale{10, 1} : Scale{1, 10}}, look.color, size);
}

void StreamBoard::markTapped(ColorLayer& tile) const {
  tile.setTag(rules_.tappedTag);
  look_.tap(tile);
}

// The start bar reaches one cell across, so it is safe to touch only over its first cell.
Size StreamBoard::extentOf(const Node& tile) const { return &tile == startBar_ ? cell_ : tile.size(); }

bool StreamBoard::reaches(const Node& tile, Vec2 at, Vec2 tolerance) const {
  const Size size = extentOf(tile);
  // The comparisons are strict: without tolerance, a touch exactly on the border of two tiles is
  // in neither.
  return tile.x() - tolerance.x < at.x && at.x < tile.x() + size.width + tolerance.x && tile.y() - tolerance.y < at.y &&
         at.y < tile.y() + size.height + tolerance.y;
}

bool StreamBoard::touch(Vec2 at, const std::function<Reach(ColorLayer&)>& onTile) {
  bool reached = false;
  // The callback must not add or remove tiles, as that would upset the loop over the list. The
  // result is true even if the callback did nothing with the tile.
  for (ColorLayer* tile : tiles_) {
    if (!reaches(*tile, at, rules_.hitTolerance)) continue;
    reached = true;
    if (onTile(*tile) == Reach::Stop) break;
  }
  return reached;
}

Rect StreamBoard::cellAt(Vec2 at) const {
  // Every row is taken to be one pitch long here; rowCellAt goes by each tile's own length. With
  // no row under the touch, the cell falls back to x = 0, or to one cell above the bottom.
  const auto row = std::ranges::find_if(tiles_, [&](const Node* tile) {
    const float start = along(tile->position());
    return start < along(at) && along(at) < start + pitch();
  });
  if (rules_.axis == Axis::Left) {
    return {{row == tiles_.end() ? 0 : (*row)->x(), columnEdgeAt(at.y, columns(), cell_.height)}, cell_};
  }
  return {{columnEdgeAt(at.x, columns(), cell_.width), row == tiles_.end() ? cell_.height : (*row)->y()}, cell_};
}

// The last row that holds `at` counts, should two.
std::optional<Rect> StreamBoard::rowCellAt(Vec2 at) const {
  const auto reversed = tiles_ | std::views::reverse;
  const auto row = std::ranges::find_if(reversed, [&](const Node* tile) {
    const float start = along(tile->position());
    return start < along(at) && along(at) < start + lengthOf(*tile);
  });
  if (row == std::ranges::end(reversed)) return std::nullopt;
  const Node& tile = **row;
  const Size size = extentOf(tile);
  if (rules_.axis == Axis::Left) {
    // The 5 makes up for rounding: a lane meant as a third of the height might otherwise divide to
    // just under 3 and be cut to 2.
    const int lanes = static_cast<int>((kHeight + 5) / size.height);
    return Rect{{tile.x(), columnEdgeAt(at.y, lanes, size.height)}, size};
  }
  const int columns = static_cast<int>((kWidth + 5) / size.width);
  return Rect{{columnEdgeAt(at.x, columns, size.width), tile.y()}, size};
}

StreamBoard::SpeedTurn StreamBoard::advance(const std::function<Fate(ColorLayer&)>& onLeft) {
  // The tiles move at the speed of the last tick; the new speed counts from the next one.
  for (Node* tile : tiles_) tile->shift(alongBy(-speed_));
  const SpeedTurn turn = accelerate();

  // By index, because rows come and go on the way. The tile that moves into the place of one that has gone waits for
  // the next tick.
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    ColorLayer& tile = *tiles_[i];
    // By default a tile has left once it lies wholly beyond the edge: one 240 long at -240.
    const float edge = -rules_.leftBeyond.value_or(lengthOf(tile));
    const Fate fate = along(tile.position()) <= edge ? onLeft(tile) : Fate::Keep;
    // A kept tile stays in the list and, while it lies beyond the edge, is offered to onLeft again
    // every tick.
    if (fate == Fate::Keep) continue;
    // Made before the old tile goes, because newRowAt needs its position. `tile` refers to the
    // node, not to the slot in the list, so it outlasts the list's growth.
    if (fate == Fate::Renew) makeRow(++rowsMade_, newRowAt(tile));
    std::erase(tiles_, &tile);
    tile.remove();
  }

  if (!rules_.startBarIsLive && startBar_->isVisible()) {
    if (along(startBar_->position()) >= -lengthOf(*startBar_)) {
      startBar_->shift(alongBy(-speed_));
    } else {
      startBar_->setVisible(false);
    }
  }
  return turn;
}

float StreamBoard::newRowAt(const Node& leaving) const {
  // The leaving tile is still in the list, so there is always a last one.
  if (rules_.stacksOnTop) return along(tiles_.back()->position()) + lengthOf(*tiles_.back());
  // With four columns a tile leaving at -1.02 pitches gives 5.98: the overshoot is carried over,
  // so rows keep their spacing at any speed. The one extra row stands for the start bar.
  return along(leaving.position()) + static_cast<float>(startingRows() + 1) * pitch();
}

StreamBoard::SpeedTurn StreamBoard::accelerate() {
  const SpeedLaw& law = rules_.speed;
  if (!law.floor) {
    // Without stopsAtCap a speed exactly at the cap still grows once more: with a cap of 40 and a
    // step of 0.005 it ends just above 40.
    if (law.stopsAtCap ? speed_ < law.cap : speed_ <= law.cap) speed_ += law.step;
    return SpeedTurn::None;
  }
  SpeedTurn turn = SpeedTurn::None;
  // A swinging speed falls first, as isSlowing_ starts out true. The turn is reported in the tick
  // in which it happens, and the step below already goes the new way.
  if (isSlowing_ && speed_ <= *law.floor) {
    isSlowing_ = false;
    turn = SpeedTurn::Up;
  }
  if (!isSlowing_ && speed_ >= law.cap) {
    isSlowing_ = true;
    turn = SpeedTurn::Down;
  }
  speed_ += isSlowing_ ? -law.step : law.step;
  return turn;
}

void StreamBoard::showMiss(Node& tile) const {
  // A tile missed at -250 sends everything 250 back, which puts it on the edge. All the tiles take
  // the same move, so the rows keep their distances.
  const Vec2 wayBack = alongBy(rules_.missLiftsByLength ? lengthOf(tile) : -along(tile.position()));
  for (Node* each : tiles_) each->run(moveBy(0.15s, wayBack, kSineOut));
  blinkFatal(tile);
}

}  // namespace tessaly
