/*
 * Keeps a ring of tiles and steps the whole board down a row for each tile tapped. touch asks
 * judge, which changes nothing, and calls step only for a tap. tilesDone_ counts the taps and also
 * names the lowest tile still to be tapped, so tile(tilesDone_) is the one that judge looks at.
 * Recycled boards bring passed tiles back at the top; boards built whole have all their rows from
 * the start.
 */
#include "play/boards/step_board.h"

#include "engine/core/random.h"
#include "engine/scene/actions.h"

namespace tessaly {
namespace {

constexpr int kRowsInView = 4;
constexpr int kRecycledRows = 6;
constexpr Seconds kMoveDuration = 0.15s;
constexpr Rgb kFinishBlue{0, 112, 238};

}  // namespace

StepBoard::StepBoard(Context& context, const Rules& rules, Picture skin, std::function<Rgb()> nextColor,
                     const TileLook& look)
    : Layer(context, {static_cast<float>(rules.columns) * rules.cell.width, kRowsInView * rules.cell.height}),
      rules_(rules),
      skin_(std::move(skin)),
      nextColor_(std::move(nextColor)),
      look_(look) {
  addColumnLines(*this, rules.columns, rules.cell.width);
  for (int row = 1; row < kRowsInView; ++row) addRowLine(*this, 0, rowY(row), width());

  // A board built whole needs a target: value() throws without one.
  const int rows = rules.rows == Rows::BuiltWhole ? rules.target.value() : kRecycledRows;
  for (int row = 1; row <= rows; ++row) {
    renew(*tiles_.emplace_back(&add<ColorLayer>({.z = 1}, kBlack, rules.cell)), rowY(row));
  }
  startLabel_ = &addStartLabel(*this, tile(0).center(), rules.startLabel);
  look_.startBar(addBar(rules.startBar, 0));
  if (rules.rows == Rows::BuiltWhole) addBar(kFinishBlue, rows + 1);
}

// The index wraps round the ring: with six tiles, row 7 is tile 1 again.
ColorLayer& StepBoard::tile(int index) const { return *tiles_[static_cast<std::size_t>(index) % tiles_.size()]; }

void StepBoard::uncover(ColorLayer& tile) const {
  tile.removeAllChildren();
  tile.setTag(tagOf(TileState::Untapped));
  look_.face(tile, skin_, 0);
  Node* face = TileLook::faceOf(tile);
  if (face && rules_.skinCover) {
    face->setScale({rules_.skinCover->width / kStandardCell.width, rules_.skinCover->height / kStandardCell.height});
  }
}

float StepBoard::drawColumnX() const {
  return static_cast<float>(random().getRandomNumber(0, rules_.columns)) * rules_.cell.width;
}

void StepBoard::renew(ColorLayer& tile, float y) {
  tile.setPosition({drawColumnX(), y});
  // Called even where the look has a colour of its own, so the sequence of colours moves on by one
  // for each tile laid.
  const Rgb color = nextColor_();
  tile.setColor(look_.color().value_or(color));
  tile.setOpacity(255);
  uncover(tile);
}

ColorLayer& StepBoard::addBar(Rgb color, int row) {
  auto& bar = add<ColorLayer>({.at = Vec2{0, rowY(row)}, .z = 1}, color, Size{width(), rules_.cell.height});
  bars_.push_back(&bar);
  return bar;
}

StepBoard::Verdict StepBoard::touch(Vec2 onScreen) {
  const Vec2 at = toLocal(onScreen);
  const Verdict verdict = judge(at);
  if (verdict == Verdict::Tapped) step(at);
  if (verdict == Verdict::Wrong) {
    addErrorTile(*this, {{columnEdgeAt(at.x, rules_.columns, rules_.cell.width), rowY(1)}, rules_.cell});
  }
  return verdict;
}

StepBoard::Verdict StepBoard::judge(Vec2 at) const {
  const ColorLayer& lowest = tile(tilesDone_);
  // The next tile takes touches as soon as its slide down from the second row has begun, so quick
  // taps need not wait for it to land.
  if (at.y > rowY(3) || is(lowest, TileState::Tapped) || lowest.y() >= rowY(2)) return Verdict::Nothing;

  const float slack = rules_.hitTolerance;
  if (at.x <= lowest.x() - slack || at.x >= lowest.x() + lowest.width() + slack) {
    // Beside the tile only the inner part of the row loses, since a touch near its upper or lower
    // edge may have been meant for another row.
    const bool inBand = rowY(1) + rules_.wrongBand < at.y && at.y < rowY(2) - rules_.wrongBand;
    return inBand ? Verdict::Wrong : Verdict::Nothing;
  }

  const bool isPlain = is(lowest, TileState::Untapped);
  if (rowY(1) - slack < at.y && at.y < rowY(2) + slack) return isPlain ? Verdict::Tapped : Verdict::Covered;

  // A plain tile at rest reaches further: down to the bottom edge, and up through a plain tile right above it.
  // Moves land exactly, so equality is what "at rest" means.
  if (!isPlain || lowest.y() != rowY(1)) return Verdict::Nothing;
  // Only touches beyond the slack, above or below, get this far.
  const ColorLayer& next = tile(tilesDone_ + 1);
  const bool isStacked = is(next, TileState::Untapped) && next.position() == Vec2{lowest.x(), rowY(2)};
  return at.y < rowY(1) || isStacked ? Verdict::Tapped : Verdict::Nothing;
}

void StepBoard::step(Vec2 touch) {
  // The index is used before it is raised; from here on tilesDone_ means the next tile.
  ColorLayer& tapped = tile(tilesDone_++);
  tapped.setTag(tagOf(TileState::Tapped));
  look_.tapAt(tapped, touch);
  // The children go after the look is applied, so tapAt still finds the face, and whatever it hung
  // on the tile goes too.
  tapped.removeAllChildren();
  if (tilesDone_ == 1) startLabel_->remove();

  if (rules_.rows == Rows::Recycled) {
    // With two tiles to go, the finish bar takes the place of new rows.
    if (rules_.target && tilesDone_ == *rules_.target - 2) addBar(kFinishBlue, kRowsInView);
    // With a target of 50, the 48th tap finds tiles 48 and 49, counted from 0, in rows 2 and 3,
    // right below the bar in row 4.
    if (!rules_.target || tilesDone_ < *rules_.target - 2) {
      for (ColorLayer* each : tiles_) {
        // Six rows are added to the present height instead of setting a fixed one, so a tile
        // caught in mid-slide keeps its distance from the others, which are sliding too.
        if (is(*each, TileState::Tapped) && each->y() <= rowY(-1)) renew(*each, each->y() + rowY(kRecycledRows));
      }
    }
  }

  for (Node* each : tiles_) each->run(moveBy(kMoveDuration, {0, -rules_.cell.height}));
  for (Node* each : bars_) each->run(moveBy(kMoveDuration, {0, -rules_.cell.height}));
}

}  // namespace tessaly
